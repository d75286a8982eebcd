/*
 * Runs the Win32-style calls (procedure chains, window placing, tray icons, pixels, animated
 * outlines) on test forms and checks both the returned numbers and the Qt widgets underneath. The
 * tests act on the fixture's Win, with Other as a second window where two must be told apart, and
 * look below the calls through ImplOf and WidgetOf. Byte records for the tray calls come from one
 * helper. What the offscreen platform lacks, such as a notification area or a running animation,
 * is switched on through recording and holds for the calls that follow.
 */
#include <QElapsedTimer>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QWindow>

#include <cstring>

#include "platform/forms/detail/notify_record.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/status_notifier_item.h"
#include "test_forms.h"

namespace {

// Filled by the two hook procedures in the order they are entered. It is global because a window
// procedure is a plain function and cannot capture a test's locals, so a test clears it before it
// counts.
std::vector<std::string> g_calls;
// What SetWindowLongA returned when each hook went in: the procedure it replaced, to which the
// hook must forward.
int32_t g_first = 0, g_second = 0;

// Logs before it forwards, so the list shows the way in, and adds 1 on the way out. With the 10
// that the other hook adds, the result tells which of the two took part: 0 neither, 11 both.
int32_t First(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    g_calls.push_back("first " + std::to_string(uMsg));
    return CallWindowProcA(g_first, hWnd, uMsg, wParam, lParam) + 1;
}

int32_t Second(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    g_calls.push_back("second " + std::to_string(uMsg));
    return CallWindowProcA(g_second, hWnd, uMsg, wParam, lParam) + 10;
}

// The record as the program lays it out: 96 bytes, the tip in code page 932.
std::vector<unsigned char> Record(int32_t hwnd, int32_t flags, const char* tipCp932) {
    // Zeros first, so the 8 bytes behind the tip (24 + 64 = 88, up to 96) have a known value.
    std::vector<unsigned char> r(96, 0);
    // Six 32-bit fields fill bytes 0 to 23, which is why the tip starts at byte 24: size, window,
    // icon id, flags, callback message, icon handle.
    const int32_t fields[] = {96, hwnd, 1, flags, 1025, 77};
    std::memcpy(r.data(), fields, sizeof fields);
    // Spaces fill the tip field behind the text, so a reader that does not stop at the NUL returns
    // a padded tip and fails. A tip of up to 63 bytes fits the field with its NUL.
    std::memset(r.data() + 24, ' ', 64);
    std::memcpy(r.data() + 24, tipCp932, std::strlen(tipCp932) + 1);
    return r;
}

}  // namespace

// Installs two hooks one over the other and follows a sent message and two real window changes
// through them, then takes both out with a single call.
TEST_F(FormsTest, ProcedureChainPassesEveryMessageAndReturnsThePreviousResult) {
    TestForm& f = *Win;
    g_calls.clear();
    // The number must stay the same for the same function, since the checks below compare returned
    // procedures with it.
    EXPECT_EQ(AddressOf(First), AddressOf(First));
    g_first = SetWindowLongA(f.hWnd(), GWL_WNDPROC, AddressOf(First));
    // Second goes in last and so is entered first: Second, then First, then the window's own
    // procedure.
    g_second = SetWindowLongA(f.hWnd(), GWL_WNDPROC, AddressOf(Second));
    EXPECT_EQ(g_second, AddressOf(First));
    EXPECT_NE(g_first, 0);
    // The window's own procedure gives 0, First makes it 1 and Second 11.
    EXPECT_EQ(SendMessageA(f.hWnd(), 1025, 1, WM_LBUTTONDOWN), 11);
    // 300 units are 20 pixels at 15 to the pixel, so the window really moves.
    f.SetTop(f.Top() + 300);      // WM_MOVE
    f.SetWidth(f.Width() + 300);  // WM_SIZE, whose tail raises Resize
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second 1025", "first 1025", "second 3", "first 3",
                                                 "second 5", "first 5"}));
    // The event is raised only if the message got through both hooks to the window's own
    // procedure.
    EXPECT_EQ(g_log.back(), "Resize");
    // Restoring the previous procedure takes the others out of the chain.
    EXPECT_EQ(SetWindowLongA(f.hWnd(), GWL_WNDPROC, g_first), AddressOf(Second));
    g_calls.clear();
    // The bare result, with neither 1 nor 10 added.
    EXPECT_EQ(SendMessageA(f.hWnd(), 1025, 1, 0), 0);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(SetWindowLongA(f.hWnd(), -16, g_first), 0);  // other indexes are not kept
    EXPECT_EQ(SetWindowLongA(12345, GWL_WNDPROC, g_first), 0);
}

// The message must carry the corner of the client area, not of the window: the frame's margins and
// the menu bar lie between the two.
TEST_F(FormsTest, WmMoveCarriesTheClientAreasPlace) {
    TestForm& f = *Win;
    std::vector<int32_t> lParams;
    RecordMoves(f, lParams);
    f.Move(1500, 3000, f.Width(), f.Height());
    // Left and top change in one Move, and that gives one message, not one for each.
    ASSERT_EQ(lParams.size(), 1u);
    const int bar = forms_detail::ImplOf(f).bar->height();
    const QMargins frame = forms_detail::ImplOf(f).Margins();
    // The low word is x and the high word y. For x, 1500 units are 100 pixels, to which the left
    // margin of the frame is added.
    EXPECT_EQ(lParams[0] & 0xFFFF, forms_detail::ToPixels(1500) + frame.left());
    EXPECT_EQ(lParams[0] >> 16, forms_detail::ToPixels(3000) + frame.top() + bar);
}

TEST_F(FormsTest, SetWindowPosShowsAndSetsTheTopmostFlagOnTheWindow) {
    TestForm& f = *Win;
    f.Move(600, 900, 7000, 3000);
    // The window must start hidden, or the first call would not prove that SWP_SHOWWINDOW shows
    // it.
    ASSERT_FALSE(f.Visible());
    QWindow* before = nullptr;
    // Topmost comes first and again last, so the flag is set on a window being shown, taken off,
    // and set again on one already visible.
    for (int32_t mode : {HWND_TOPMOST, HWND_TOP, HWND_NOTOPMOST, HWND_TOPMOST}) {
        EXPECT_EQ(
            SetWindowPos(f.hWnd(), mode, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE), 1);
        EXPECT_TRUE(f.Visible());
        QWindow* window = WidgetOf(f)->windowHandle();
        ASSERT_TRUE(window);
        if (before) {
            EXPECT_EQ(window, before);  // never made anew
        }
        before = window;
        const bool topmost = window->flags() & Qt::WindowStaysOnTopHint;
        // HWND_TOPMOST must set the flag and HWND_NOTOPMOST clear it; for HWND_TOP the expected
        // value is the flag itself, so either state is accepted.
        EXPECT_EQ(topmost, mode == HWND_TOPMOST || (mode == HWND_TOP && topmost)) << mode;
        // The widget keeps flags of its own beside those of its native window, and the two must
        // agree.
        EXPECT_EQ(bool(WidgetOf(f)->windowFlags() & Qt::WindowStaysOnTopHint), topmost);
    }
    EXPECT_TRUE(before->flags() & Qt::WindowStaysOnTopHint);
    // SWP_NOMOVE and SWP_NOSIZE make the four zeros in the calls count for nothing: the window is
    // still where Move put it, with the size it had.
    EXPECT_EQ(WidgetOf(f)->frameGeometry(),
              QRect(forms_detail::ToPixels(600), forms_detail::ToPixels(900),
                    forms_detail::ToPixels(7000), forms_detail::ToPixels(3000)));
    EXPECT_EQ(SetWindowPos(99999, HWND_TOP, 0, 0, 0, 0, 0x43), 0);
}

// It activates a window it shows; on a window already shown it changes only the z-order, and the
// window the user works in stays active.
TEST_F(FormsTest, SetWindowPosActivatesOnlyAWindowItShows) {
    constexpr int32_t kShow = SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE;
    ShowActive(*Win);
    // Other is still hidden here, so this call shows it and must make it active as well.
    EXPECT_EQ(SetWindowPos(Other->hWnd(), HWND_NOTOPMOST, 0, 0, 0, 0, kShow), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Other)));
    ShowActive(*Win);
    for (int32_t mode : {HWND_NOTOPMOST, HWND_TOPMOST, HWND_TOP}) {
        EXPECT_EQ(SetWindowPos(Other->hWnd(), mode, 0, 0, 0, 0, kShow), 1);
    }
    // Activation arrives through events, so the check waits until a late one would have had its
    // effect.
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WidgetOf(*Win));
}

TEST_F(FormsTest, NotifyIconRecordIsReadAndNeedsANotificationArea) {
    TestForm& f = *Win;
    auto add = Record(f.hWnd(), NIF_MESSAGE | NIF_ICON | NIF_TIP,
                      "\x82\xe0\x82\xb6\x82\xa9\x82\xa6\x82\xc1\x82\xb1");  // もじかえっこ
    // Reads the raw bytes back field by field. The flags are 1 + 2 + 4 = 7, and the tip comes out
    // of code page 932 as UTF-16.
    const win32_detail::NotifyRecord r = *win32_detail::ReadNotifyRecord(add.data());
    EXPECT_EQ(r.cbSize, 96);
    EXPECT_EQ(r.hWnd, f.hWnd());
    EXPECT_EQ(r.uID, 1);
    EXPECT_EQ(r.uFlags, 7);
    EXPECT_EQ(r.uCallbackMessage, 1025);
    EXPECT_EQ(r.hIcon, 77);
    EXPECT_EQ(r.tip, u"もじかえっこ");
    // The NUL is the first byte of the field and spaces follow it: the tip is empty, not blank.
    EXPECT_EQ(win32_detail::ReadNotifyRecord(Record(0, 5, "").data())->tip, u"");
    auto tooShort = add;
    // Changes the low byte of the size field from 96 to 40, and a record that gives that size is
    // refused.
    tooShort[0] = 40;
    EXPECT_FALSE(win32_detail::ReadNotifyRecord(tooShort.data()).has_value());
    // The field ends at 64 bytes without a NUL.
    std::memset(add.data() + 24, 'x', 64);
    // With no NUL to stop at, reading must end with the field and not run into the bytes behind
    // it.
    EXPECT_EQ(win32_detail::ReadNotifyRecord(add.data())->tip.size(), 64u);
    // The offscreen platform has no notification area: adding fails, and so does removing.
    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, add.data()), 0);
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, Record(f.hWnd(), 5, "").data()), 0);
    using win32_detail::TrayActivation;
    // A tray activation arrives as one event, while the program waits for mouse messages: the
    // numbers are the button's down and up, or its double click.
    EXPECT_EQ(win32_detail::MouseMessagesFor(TrayActivation::Trigger),
              (std::vector<int32_t>{513, 514}));
    EXPECT_EQ(win32_detail::MouseMessagesFor(TrayActivation::DoubleClick),
              (std::vector<int32_t>{515}));
    EXPECT_EQ(win32_detail::MouseMessagesFor(TrayActivation::Context),
              (std::vector<int32_t>{516, 517}));
    EXPECT_EQ(win32_detail::MouseMessagesFor(TrayActivation::RightDoubleClick),
              (std::vector<int32_t>{518, 517}));
    EXPECT_EQ(win32_detail::MouseMessagesFor(TrayActivation::Middle),
              (std::vector<int32_t>{519, 520}));
}

// Given a notification area, the calls answer as with a real one, and the placed icons are
// listed.
TEST_F(FormsTest, AnAssumedNotificationAreaPlacesListsAndRemovesIcons) {
    using recording::TrayIcon;
    TestForm& f = *Win;
    OtherForm& other = *Other;
    // One call as the listener got it, with the number of icons placed at that moment, which shows
    // whether the call had acted yet.
    struct Heard {
        int32_t message;
        TrayIcon record;
        size_t placedBefore;
    };
    std::vector<Heard> heard;
    recording::OnCall([&](const recording::Call& call) {
        // The get demands a notify call, so no other kind of recorded call may be made while this
        // listener is set.
        const auto& tray = std::get<recording::NotifyIconCall>(call);
        heard.push_back({tray.dwMessage, tray.record, recording::PlacedTrayIcons().size()});
    });
    recording::GiveNotificationArea(true);

    const auto add = Record(f.hWnd(), NIF_MESSAGE | NIF_ICON | NIF_TIP,
                            "\x82\xe0\x82\xb6\x82\xa9\x82\xa6\x82\xc1\x82\xb1");
    // Only NIF_ICON is set, so the record's message 1025 and its tip are ignored: the icon is
    // listed with 0 and an empty tip.
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, Record(other.hWnd(), NIF_ICON, "tip").data()), 1);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, add.data()), 1);
    // Both icons have id 1 and differ by their window alone. The one of f is listed first although
    // it was added second.
    const std::vector<TrayIcon> both{{f.hWnd(), 1, 1025, u"もじかえっこ"},
                                     {other.hWnd(), 1, 0, u""}};
    EXPECT_EQ(recording::PlacedTrayIcons(), both);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, add.data()), 0);                   // already placed
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, Record(12345, 7, "").data()), 0);  // no such window
    auto tooShort = add;
    tooShort[0] = 40;
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, tooShort.data()), 0);
    EXPECT_EQ(recording::PlacedTrayIcons(), both);

    const auto remove = Record(f.hWnd(), NIF_MESSAGE | NIF_TIP, "");
    // The window and the id are enough to find the icon; the empty tip in this record does not
    // matter. A second removal finds nothing and gives 0.
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, remove.data()), 1);
    EXPECT_EQ(Shell_NotifyIconA(NIM_DELETE, remove.data()), 0);
    EXPECT_EQ(recording::PlacedTrayIcons(), std::vector<TrayIcon>{both[1]});
    Other.Unload();  // takes its icons with it
    EXPECT_TRUE(recording::PlacedTrayIcons().empty());
    // The listener holds references to this test's locals and must go before they do. The add
    // below is therefore not in the list.
    recording::OnCall(nullptr);
    recording::GiveNotificationArea(false);
    EXPECT_EQ(Shell_NotifyIconA(NIM_ADD, add.data()), 0);
    EXPECT_TRUE(recording::PlacedTrayIcons().empty());

    // Every call with a readable record, heard before it acts.
    std::vector<std::pair<int32_t, size_t>> calls;
    for (const Heard& h : heard) {
        calls.push_back({h.message, h.placedBefore});
    }
    // The refused adds, the repeated one and the one for no window, are heard with 2 icons in
    // place. The record with the wrong size is not heard at all, which leaves six calls.
    EXPECT_EQ(calls, (std::vector<std::pair<int32_t, size_t>>{{NIM_ADD, 0},
                                                              {NIM_ADD, 1},
                                                              {NIM_ADD, 2},
                                                              {NIM_ADD, 2},
                                                              {NIM_DELETE, 2},
                                                              {NIM_DELETE, 1}}));
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard[1].record, both[0]);
    // A removal is heard with the record passed to it, here with an empty tip, not with that of
    // the placed icon.
    EXPECT_EQ(heard[4].record, (TrayIcon{f.hWnd(), 1, 1025, u""}));
}

TEST_F(FormsTest, SetPixelVDrawsOnTheSurfaceAndRepaintsOnce) {
    TestForm& f = *Win;
    f.Show();
    const int32_t hdc = f.hDC();
    EXPECT_EQ(f.hDC(), hdc);
    // Three different channel values, because RGB keeps red in the lowest byte and qRgb in the
    // third: a swap of red and blue would show.
    EXPECT_EQ(SetPixelV(hdc, 3, 4, int32_t(RGB(255, 128, 0))), 1);
    // Points outside the client area and unknown handles give 0 and draw nothing.
    EXPECT_EQ(SetPixelV(hdc, -1, 4, 0), 0);
    EXPECT_EQ(SetPixelV(hdc, 100000, 4, 0), 0);
    EXPECT_EQ(SetPixelV(hdc + 1, 3, 4, 0), 0);
    // The pixel is on the surface at once, while the window's repaint waits for the event loop.
    EXPECT_TRUE(forms_detail::ImplOf(f).repaintPending);
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(3, 4), qRgb(255, 128, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !forms_detail::ImplOf(f).repaintPending; }, 1000));
    // Grabs the widget itself, to see that the repaint brought the pixel from the surface to the
    // window.
    EXPECT_EQ(forms_detail::ImplOf(f).client->grab().toImage().pixel(3, 4), qRgb(255, 128, 0));
}

// SetPixelV keeps the last surface at hand; it follows the client area's size and the window's
// end, and another window's surface still takes its own pixels.
TEST_F(FormsTest, SetPixelVFollowsTheSurfaceItDrewOnLast) {
    TestForm& f = *Win;
    f.Show();
    const int32_t hdc = f.hDC();
    const int32_t other = Other->hDC();
    ASSERT_EQ(SetPixelV(hdc, 1, 1, int32_t(RGB(0, 0, 255))), 1);
    const int width = forms_detail::ImplOf(f).client->width();
    // Just outside the area now; the same point is inside once the window is 100 pixels wider, so
    // a remembered old size would make the later call fail.
    EXPECT_EQ(SetPixelV(hdc, width + 10, 1, 0), 0);
    f.Move(f.Left(), f.Top(), f.Width() + 1500, f.Height());  // 100 pixels wider
    EXPECT_EQ(SetPixelV(hdc, width + 10, 1, int32_t(RGB(0, 255, 0))), 1);
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(width + 10, 1), qRgb(0, 255, 0));
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(1, 1),
              qRgb(0, 0, 255));  // kept through the resize
    EXPECT_EQ(SetPixelV(other, 2, 2, int32_t(RGB(255, 0, 0))), 1);
    EXPECT_EQ(forms_detail::ImplOf(*Other).surface.pixel(2, 2), qRgb(255, 0, 0));
    // The pixel at the place just drawn in the other window still equals its neighbour: the red
    // went to the other surface alone.
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(2, 2),
              forms_detail::ImplOf(f).surface.pixel(3, 3));
    f.SetBackColor(RGB(10, 20, 30));  // a new, empty surface
    // The handle is the same but the surface behind it is new; a pixel drawn on the old one would
    // be missing below.
    EXPECT_EQ(SetPixelV(hdc, 4, 4, int32_t(RGB(255, 255, 255))), 1);
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(5, 5), qRgb(10, 20, 30));
    EXPECT_EQ(forms_detail::ImplOf(f).surface.pixel(4, 4), qRgb(255, 255, 255));
    Win.Unload();
    Settle();
    // hdc is only a number kept from before, so this call must find that nothing stands behind it
    // any more.
    EXPECT_EQ(SetPixelV(hdc, 1, 1, 0), 0);  // the window is gone, its surface with it
}

// The outline's last rectangle, taken as it hides at the end of the animation.
class OutlineWatch : public QObject {
  public:
    // A filter on the application sees the events of widgets the test has no pointer to, such as
    // the outline made inside the call.
    OutlineWatch() { qApp->installEventFilter(this); }
    ~OutlineWatch() override { qApp->removeEventFilter(this); }
    QRect last;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The outline is told from other windows by being top-level and bypassing the window
        // manager. Its geometry is still the last one when the hide event comes.
        if (event->type() == QEvent::Hide && widget && widget->isWindow() &&
            widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint)) {
            last = widget->geometry();
        }
        // False lets the event go on to its widget; the watch only looks.
        return false;
    }
};

TEST_F(FormsTest, DrawAnimatedRectsEndsOnTheRectangleItsRightAndBottomExcluded) {
    // A real duration, so that an outline is shown and hidden; the watch learns the rectangle from
    // that hide event.
    recording::GiveAnimationDuration(20);
    // A RECT holds left, top, right and bottom, a QRect x, y, width and height: {100, 200, 500,
    // 400} gives 500 - 100 = 400 by 400 - 200 = 200. With the edges exchanged the smaller ones
    // count as left and top: 472 - 10 = 462 by 204 - 20 = 184.
    const struct {
        RECT from, to;
        QRect last;
    } cases[] = {
        {{500, 400, 100, 200}, {100, 200, 500, 400}, QRect(100, 200, 400, 200)},
        {{10, 20, 472, 204}, {472, 204, 10, 20}, QRect(10, 20, 462, 184)},  // edges exchanged
    };
    for (const auto& c : cases) {
        // A new watch for each case, so a rectangle left from the case before cannot pass for this
        // one.
        OutlineWatch watch;
        EXPECT_EQ(DrawAnimatedRects(Win->hWnd(), IDANI_CAPTION, &c.from, &c.to), 1);
        EXPECT_EQ(watch.last, c.last);
    }
}

TEST_F(FormsTest, DrawAnimatedRectsIsSynchronousAndHoldsTimers) {
    TestForm& f = *Win;
    const RECT from{500, 400, 100, 200}, to{100, 200, 500, 400};
    EXPECT_EQ(DrawAnimatedRects(f.hWnd(), IDANI_CAPTION, &from, &to), 1);  // duration 0
    // Without one of the rectangles the call fails and gives 0.
    EXPECT_EQ(DrawAnimatedRects(f.hWnd(), IDANI_CAPTION, nullptr, &to), 0);
    recording::GiveAnimationDuration(120);
    int ticks = 0;
    f.Tmr.Timer = [&] { ++ticks; };
    // Due every millisecond, the timer would tick many times in 120 ms if the call let it.
    f.Tmr.SetInterval(1);
    f.Tmr.SetEnabled(true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(DrawAnimatedRects(f.hWnd(), IDANI_CAPTION, &from, &to), 1);
    // 20 ms less than the duration set, to leave room for timer inaccuracy; a call that returned
    // at once would be far below.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LE(ticks, 1);  // due ticks wait for the end and come once
    // The handler counts in a local of this test, so the timer must be stopped before the test
    // returns.
    f.Tmr.SetEnabled(false);
}

// The host writes an access key "_x" where a menu text has "&x"; an entry that cannot be chosen
// in the popup cannot be chosen there either.
TEST_F(FormsTest, TheExportedTrayMenuWritesAccessKeysTheHostsWay) {
    TestForm& f = *Win;
    // An underscore of the text itself is doubled, so that it is not taken for an access key; "&&"
    // is a plain "&", and an "&" with nothing behind it stays as it is.
    const struct {
        std::u16string caption;
        std::u16string label;
    } cases[] = {
        {u"&File", u"_File"}, {u"a_b", u"a__b"},          {u"A&&B", u"A&B"},
        {u"end&", u"end&"},   {u"終了(&X)", u"終了(_X)"},
    };
    for (const auto& c : cases) {
        f.mnu隠しend.SetCaption(c.caption);
        // Asserted, not just expected, because the next line takes the first entry.
        ASSERT_EQ(win32_detail::ExportedTrayMenu(f.hWnd()).size(), 1u);
        EXPECT_EQ(win32_detail::ExportedTrayMenu(f.hWnd())[0].label, c.label);
    }
    int clicks = 0;
    f.mnu隠しend.Click = [&] { ++clicks; };
    EXPECT_TRUE(win32_detail::ChooseFromExportedTrayMenu(f.hWnd(), 0));
    f.mnu隠しend.SetEnabled(false);
    // The menu is asked for again after each change and must show the present state of the form's
    // own menu.
    EXPECT_FALSE(win32_detail::ExportedTrayMenu(f.hWnd())[0].enabled);
    EXPECT_FALSE(win32_detail::ChooseFromExportedTrayMenu(f.hWnd(), 0));
    // Only the choice made while the entry was enabled reached the handler.
    EXPECT_EQ(clicks, 1);
}
