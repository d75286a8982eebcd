// The main window's subclass procedure: docking, the notification-area messages, menu hints and
// the procedure chain.

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/qt/detail/form_impl.h"
#include "window_services_test.h"

namespace {

// Packs two 16-bit halves into one message parameter, the low one in the lower bits: Long(10, 20)
// is 20 * 65536 + 10 = 1310730. The shift is done unsigned, so a high half of 0xFFFF does not
// overflow.
int32_t Long(int low, int high) {
    return int32_t(uint32_t(high & 0xFFFF) << 16 | uint32_t(low & 0xFFFF));
}

// Asks the Qt window itself, so the tests see what the toolkit was told and not what the form
// remembers.
bool IsTopmost(Form& form) {
    return forms_detail::ImplOf(form).window->windowFlags() & Qt::WindowStaysOnTopHint;
}

// The Qt menu of the hidden popup: the one holding the five options, "ヘルプ" and "終了".
QMenu* PopupOf(アルベドめいん& main) {
    for (QMenu* menu : forms_detail::ImplOf(main).window->findChildren<QMenu*>()) {
        const auto actions = menu->actions();
        // The popup is recognised by its contents: five options, a separator and two commands make
        // eight actions, the last being 終了. Adding an item to that menu means changing the number
        // here. The size is tested first, so back() is not called on an empty menu.
        if (actions.size() == 8 && actions.back()->text() == QStringLiteral("終了")) {
            return menu;
        }
    }
    return nullptr;
}

struct Message {
    int32_t hWnd, uMsg, wParam, lParam;
    // Memberwise equality lets a whole list of messages be compared in one check, order and
    // parameters included.
    bool operator==(const Message&) const = default;
};
std::vector<Message> g_passed;
// The procedure Recorder hands messages on to. A test stores the real previous procedure here
// before it puts Recorder in its place, and empties g_passed as well, since both outlive the test.
int32_t g_next = 0;

// Stands in for the toolkit's procedure behind MainWindowProc.
int32_t Recorder(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    g_passed.push_back({hWnd, uMsg, wParam, lParam});
    CallWindowProcA(g_next, hWnd, uMsg, wParam, lParam);
    // The toolkit's own result is dropped for one that depends on the message, so a test can tell
    // that MainWindowProc returned exactly what the procedure behind it gave.
    return 7000 + uMsg;
}

}  // namespace

TEST(WordsOf, SplitIntoSignExtendedHalves) {
    struct Case {
        uint32_t value;
        int32_t low, high;
    };
    // Each half is read as a signed 16-bit number: in 0x1FFFF the low half 0xFFFF gives -1 and the
    // high half 1, while 0x7FFF8000 gives the two ends of the range, -32768 and 32767.
    for (const Case& c : {Case{0x1FFFF, -1, 1}, Case{0x2000FFFF, -1, 8192}, Case{0xFFFF0000, 0, -1},
                          Case{0x7FFF8000, -32768, 32767}, Case{0x00000064, 100, 0}}) {
        EXPECT_EQ(LoWordOf(int32_t(c.value)), c.low) << std::hex << c.value;
        EXPECT_EQ(HiWordOf(int32_t(c.value)), c.high) << std::hex << c.value;
    }
}

TEST_F(WindowServicesTest, EveryTrayMessageIsRecordedInLblState) {
    // The right button's messages 516 and 517 are left out because they open the menu; the next
    // tests cover them. Numbers without a text of their own, zero and negative ones included, are
    // shown as decimals.
    const std::vector<std::pair<int32_t, std::u16string>> cases = {
        {512, u"WM_MOUSEMOVE(マウスが移動しました)"},
        {514, u"WM_LBUTTONUP(左ボタンが放された)"},
        {515, u"WM_LBUTTONDBLCLK(左ボタンがダブルクリックされた)"},
        {518, u"WM_RBUTTONDBLCLK(右ボタンがダブルクリックされた)"},
        {519, u"WM_MBUTTONDOWN(中央ボタンが押された)"},
        {520, u"WM_MBUTTONUP(中央ボタンが放された)"},
        {521, u"WM_MBUTTONDBLCLK(中央ボタンがダブルクリックされた)"},
        {513, u"WM_LBUTTONDOWN(左ボタンが押された)"},
        {1024, u"その他のメッセージ 1024"},
        {0, u"その他のメッセージ 0"},
        {-5, u"その他のメッセージ -5"},
    };
    for (const auto& [mouse, caption] : cases) {
        SendTray(mouse);
        EXPECT_EQ(Main().lblState.Caption(), caption) << mouse;
    }
    EXPECT_FALSE(Main().lblState.Visible());
}

// 516 and 517 come as the system posts them, one after the other: the first pops the menu up
// and the second, arriving while it is open, does not open it again.
TEST_F(WindowServicesTest, RightClickPopsTheHiddenMenuUpOnce) {
    Main().Show();
    QMenu* popup = PopupOf(Main());
    ASSERT_TRUE(popup);
    int shown = 0;
    QStringList items;
    std::u16string captionWhileOpen;
    QObject::connect(popup, &QMenu::aboutToShow, popup, [&] {
        ++shown;
        // The caption is read while the menu is opening, which shows that the message is recorded
        // before the menu comes up and not after it closes.
        captionWhileOpen = Main().lblState.Caption();
        for (QAction* action : popup->actions()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // The close is put off until the menu's own loop runs. Without it the menu would stay open
        // and the message that opened it would not return.
        QTimer::singleShot(0, popup, [popup] { popup->close(); });
    });
    int sent = 0;
    for (int32_t mouse : {WM_RBUTTONDOWN, WM_RBUTTONUP}) {
        // Both messages are queued before either is handled, so the second is delivered by the
        // loop of the menu that the first one opened.
        QMetaObject::invokeMethod(
            qApp,
            [this, mouse, &sent] {
                SendTray(mouse);
                ++sent;
            },
            Qt::QueuedConnection);
    }
    // The counter rises only after SendTray returns, so reaching two means that both messages are
    // fully handled and the menu is closed.
    QTRY_COMPARE(sent, 2);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(captionWhileOpen, u"WM_RBUTTONDOWN(右ボタンが押された)");
    EXPECT_EQ(items,
              QStringList({"アニメーション不要", "常に手前に表示", "常駐させる",
                           "カタカナ変換もする", "サイズと位置の保持", "-", "ヘルプ", "終了"}));
    // The button-up does all the button-down does, its caption included.
    EXPECT_EQ(Main().lblState.Caption(), u"WM_RBUTTONDOWN(右ボタンが押された)");
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(WindowServicesTest, ButtonUpAloneAlsoPopsTheMenuUp) {
    Main().Show();
    QMenu* popup = PopupOf(Main());
    ASSERT_TRUE(popup);
    int shown = 0;
    QObject::connect(popup, &QMenu::aboutToShow, popup, [&] {
        ++shown;
        QTimer::singleShot(0, popup, [popup] { popup->close(); });
    });
    // Sent directly and not queued: the call returns once the timer above has closed the menu, so
    // the checks can follow at once.
    SendTray(WM_RBUTTONUP);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Main().lblState.Caption(), u"WM_RBUTTONDOWN(右ボタンが押された)");
}

// A left button pressed on the icon restores the main window and brings it to the top without
// changing whether it is topmost; the result window is brought up only when it is visible.
TEST_F(WindowServicesTest, LeftButtonRestoresAMinimisedMainWindow) {
    for (bool subShown : {true, false}) {
        SCOPED_TRACE(subShown ? "result window shown" : "result window hidden");
        Main().Show();
        // The main window is made topmost beforehand, so that the check after the click can notice
        // a restore that drops the flag.
        SetTopmost(Main(), 1);
        FormSub& sub = *Forms::FormSub;
        sub.SetVisible(subShown);
        Main().SetWindowState(vbMinimized);
        ASSERT_EQ(Main().WindowState(), vbMinimized);

        SendTray(WM_LBUTTONDOWN);
        EXPECT_EQ(Main().WindowState(), vbNormal);
        EXPECT_TRUE(Main().Visible());
        EXPECT_TRUE(IsTopmost(Main()));
        EXPECT_EQ(sub.Visible(), subShown);
        EXPECT_FALSE(IsTopmost(sub));
        // Undone so that the second round starts from the same state as the first.
        SetTopmost(Main(), 0);
    }
}

TEST_F(WindowServicesTest, LeftButtonShowsAHiddenMainWindowAndLoadsNoResultWindow) {
    // The first showing's Resize lays out the result window, so the main window has been shown.
    Main().Show();
    Main().Hide();
    Forms::FormSub.Unload();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Main().Visible());
    SendTray(WM_LBUTTONDOWN);
    EXPECT_TRUE(Main().Visible());
    // Asks the holder only: reaching through it to the form would load the very window that must
    // stay unloaded.
    EXPECT_FALSE(Forms::FormSub.IsLoaded());
}

TEST_F(WindowServicesTest, ResultWindowFollowsTheMainWindowsBottomLeftCorner) {
    FormSub& sub = *Forms::FormSub;
    // The result window gets a size of its own, so the checks can show that docking changes its
    // place and leaves width and height alone.
    sub.Move(0, 0, 6000, 2400);
    const int32_t width = Main().Width();
    const int32_t height = Main().Height();
    for (bool subShown : {false, true}) {
        SCOPED_TRACE(subShown ? "shown" : "hidden");
        sub.SetVisible(subShown);
        // The main window's bottom left corner becomes the result window's top left one: left 1500
        // and top 1200 plus the main window's height. A hidden result window is moved as well and
        // stays hidden.
        Main().Move(1500, 1200, width, height);
        EXPECT_EQ(sub.Left(), 1500);
        EXPECT_EQ(sub.Top(), 1200 + height);
        EXPECT_EQ(sub.Width(), 6000);
        EXPECT_EQ(sub.Height(), 2400);
        EXPECT_EQ(sub.Visible(), subShown);
        EXPECT_EQ(Module2.DockedLeft, 1500);
        EXPECT_EQ(Module2.DockedBottom, 1200 + height);
        Main().Move(3000, 2400, width, height);
        EXPECT_EQ(sub.Left(), 3000);
        EXPECT_EQ(sub.Top(), 2400 + height);
    }
}

TEST_F(WindowServicesTest, MainWindowAtTheTopMovedStraightDownStillDocks) {
    // The second move changes only the bottom edge, from the window's height to 900 more, while
    // the left edge stays at 1500. A change in one of the two coordinates has to be enough for
    // docking.
    Main().Move(1500, 0, Main().Width(), Main().Height());
    FormSub& sub = *Forms::FormSub;
    EXPECT_EQ(sub.Top(), Main().Height());
    Main().Move(1500, 900, Main().Width(), Main().Height());
    EXPECT_EQ(sub.Left(), 1500);
    EXPECT_EQ(sub.Top(), 900 + Main().Height());
}

// A saved size may be as large as 32 bits hold: the bottom edge then stops at the range's end.
TEST_F(WindowServicesTest, ALargestMainWindowDocksAtTheEndOfTheRange) {
    // A top of 900 plus this height does not fit in 32 bits, so a plain sum would overflow. The
    // bottom edge is held at INT32_MAX, and the result window is placed there.
    Main().Move(1500, 900, Main().Width(), INT32_MAX);
    EXPECT_EQ(Module2.DockedBottom, INT32_MAX);
    EXPECT_EQ(Forms::FormSub->Top(), INT32_MAX);
    EXPECT_EQ(Forms::FormSub->Left(), 1500);
}

TEST_F(WindowServicesTest, DockingLoadsAClosedResultWindowHidden) {
    Forms::FormSub.Unload();
    QCoreApplication::processEvents();
    // Moving the main window docks the result window, and docking loads it if it is gone. Loading
    // must not show it, even though the main window has just moved.
    Main().Move(2250, 1500, Main().Width(), Main().Height());
    ASSERT_TRUE(Forms::FormSub.IsLoaded());
    EXPECT_FALSE(Forms::FormSub->Visible());
    EXPECT_EQ(Forms::FormSub->Left(), 2250);
    EXPECT_EQ(Forms::FormSub->Top(), 1500 + Main().Height());
}

// Only a changed corner moves the result window: a move that keeps it leaves it where it is.
TEST_F(WindowServicesTest, UnchangedCornerLeavesTheResultWindowAlone) {
    Main().Move(1500, 1200, Main().Width(), Main().Height());
    FormSub& sub = *Forms::FormSub;
    // Takes the result window away from its docked place, so that any renewed docking would be
    // seen.
    sub.Move(300, 450, sub.Width(), sub.Height());
    // The corner is still the one kept in DockedLeft and DockedBottom from the move above, so this
    // message must lead to no docking, whatever its parameters say.
    Send(WM_MOVE, 0, 0);
    EXPECT_EQ(sub.Left(), 300);
    EXPECT_EQ(sub.Top(), 450);
}

TEST_F(WindowServicesTest, MenuHighlightsShowTheirHintsInTheStatusLine) {
    // The bar's handle is told apart from the others, so any different value passes for a menu
    // below it.
    const int32_t submenu = Module2.MainMenuHandle + 1;  // any menu but the bar
    struct Case {
        const char* what;
        int32_t wParam, lParam;
        std::u16string status;  // the caption afterwards, from "前" before each case
    };
    // The low half of wParam is the item and the high half its flags; lParam is the menu. Three
    // outcomes are told apart: an item with a hint sets it, an entry of the bar clears the line,
    // and separators, popup items, the system menu and a closing menu leave "前" in place.
    const std::vector<Case> cases = {
        {"履歴", Long(2, 0), submenu, u"履歴ウィンドウの表示を行います。"},
        {"終了", Long(4, 0), submenu, u"ウィンドウを閉じます。"},
        {"アニメーション不要", Long(6, 0), submenu,
         u"結果ウィンドウ表示のアニメーションの設定を行います。"},
        {"常に手前に表示", Long(7, MF_CHECKED), submenu,
         u"ウィンドウを常に手前に表示する設定を行います。"},
        {"常駐させる", Long(8, 0), submenu, u"常駐する設定を行います。"},
        {"カタカナ変換もする", Long(9, 0), submenu,
         u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。"},
        {"サイズと位置の保持", Long(10, 0), submenu,
         u"前回終了時のメインウィンドウの位置とサイズを保持します。"},
        {"バージョン情報", Long(12, 0), submenu, u"バージョン情報を表示します。"},
        {"separator of ファイル", Long(3, 0), submenu, u"前"},
        {"popup item 終了", Long(21, 0), submenu, u"前"},
        {"ヘルプ in the bar", Long(11, MF_POPUP), Module2.MainMenuHandle, u""},
        {"system menu", Long(6, MF_SYSMENU), submenu, u"前"},
        {"menu closed", Long(0, 0xFFFF), 0, u"前"},
    };
    for (const Case& c : cases) {
        // A known text before each case makes an untouched line distinguishable from one that was
        // cleared.
        Main().StatusLbl.SetCaption(u"前");
        Send(WM_MENUSELECT, c.wParam, c.lParam);
        EXPECT_EQ(Main().StatusLbl.Caption(), c.status) << c.what;
    }
}

TEST_F(WindowServicesTest, HighlightingARealMenuItemShowsItsHint) {
    Main().Show();
    QMenu* settings = forms_detail::ImplOf(Main()).bar->actions().at(1)->menu();
    ASSERT_TRUE(settings);
    // Emits the signal Qt sends when an item is highlighted, so the way from the Qt action to the
    // item number and its hint is tested, which the hand-made messages of the previous test skip.
    Q_EMIT settings->hovered(settings->actions().at(2));  // 常駐させる
    EXPECT_EQ(Main().StatusLbl.Caption(), u"常駐する設定を行います。");
    Q_EMIT forms_detail::ImplOf(Main()).bar->hovered(
        forms_detail::ImplOf(Main()).bar->actions().at(2));  // ヘルプ
    EXPECT_EQ(Main().StatusLbl.Caption(), u"");
}

TEST_F(WindowServicesTest, WithoutAStatusTargetHintsAreSkipped) {
    Module2.StatusTarget = nullptr;
    Main().StatusLbl.SetCaption(u"前");
    g_passed.clear();
    // The real procedure must be saved before Recorder replaces it; the other way round Recorder
    // would pass each message to itself without end.
    g_next = Module2.PrevWndProc;
    Module2.PrevWndProc = AddressOf(Recorder);
    // Without a status label the hint is left out, yet the message still reaches the next
    // procedure and its result comes back.
    EXPECT_EQ(Send(WM_MENUSELECT, Long(8, 0), Module2.MainMenuHandle + 1), 7000 + WM_MENUSELECT);
    EXPECT_EQ(g_passed.size(), 1u);
    EXPECT_EQ(Main().StatusLbl.Caption(), u"前");
    Module2.PrevWndProc = g_next;
}

TEST_F(WindowServicesTest, EveryMessageIsPassedOnWithThePreviousResult) {
    g_passed.clear();
    g_next = Module2.PrevWndProc;
    Module2.PrevWndProc = AddressOf(Recorder);
    const int32_t h = Main().hWnd();
    // The list mixes messages the window procedure acts on with one it does not know, whose
    // parameters are negative, since neither kind may be swallowed or altered.
    const std::vector<Message> messages = {{h, WM_MOVE, 0, Long(10, 20)},
                                           {h, kTrayCallbackMessage, 1, WM_MOUSEMOVE},
                                           {h, WM_MENUSELECT, Long(8, 0), Module2.MainMenuHandle},
                                           {h, WM_MENUSELECT, Long(0, 0xFFFF), 0},
                                           {h, 0x1234, -1, int32_t(0x80000000)}};
    for (const Message& m : messages) {
        EXPECT_EQ(SendMessageA(m.hWnd, m.uMsg, m.wParam, m.lParam), 7000 + m.uMsg) << m.uMsg;
    }
    // Equal lists mean that each message was passed on exactly once, in order and with its
    // parameters unchanged, and that handling them sent no further message down the chain.
    EXPECT_EQ(g_passed, messages);
    Module2.PrevWndProc = g_next;
}

TEST_F(WindowServicesTest, UnhookGivesTheWindowItsProcedureBack) {
    const int32_t previous = Module2.PrevWndProc;
    ASSERT_NE(previous, 0);
    UnhookMainWindow();
    // Unhooking leaves the stored procedure in place and does not reset it to zero.
    EXPECT_EQ(Module2.PrevWndProc, previous);
    // The text is a marker: a window procedure still in the chain would replace it with the one
    // for WM_MOUSEMOVE when the message below arrives.
    Main().lblState.SetCaption(u"Label1");
    SendTray(WM_MOUSEMOVE);
    EXPECT_EQ(Main().lblState.Caption(), u"Label1");
    // What is in place now is the previous procedure; putting it back returns it.
    EXPECT_EQ(SetWindowLongA(Main().hWnd(), GWL_WNDPROC, previous), previous);
}
