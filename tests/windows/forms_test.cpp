// The forms toolkit over the system's windows: measures, the order of events, unloading, menus,
// timers and keys, as the program relies on them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/windows/detail/command_tail.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using forms_detail::ToPixels;
using forms_detail::ToTwips;

namespace {

using Log = std::vector<std::string>;
// Handlers append to this as they run, so comparing it with an expected list checks both which
// events came and their order.
Log g_log;

// What the outermost loop does between messages.
void Pump() {
    MSG msg;
    // PeekMessageW does not wait, so the loop ends as soon as the queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Runs after the last message has been dispatched, when no window procedure called from this
    // loop is still running.
    forms_detail::DestroyBuried();
}

// Tests the condition before pumping, so one that already holds returns at once. Gives false after
// the timeout.
template <class Condition>
bool PumpUntil(Condition done, DWORD timeoutMs = 3000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        // Sleeps until input arrives, but at most 10 ms, so the condition and the timeout are
        // still looked at when no message comes.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    return true;
}

// Finds the first direct child of the window class, or null if there is none. That is unambiguous
// for the sample form, which has one button and one label. Class names match without regard to
// case.
HWND Child(const Form& form, const wchar_t* windowClass) {
    return FindWindowExW(forms_detail::FromHandle<HWND>(form.hWnd()), nullptr, windowClass,
                         nullptr);
}

// The form most tests share. Its handlers write their names to the log, and the order in which its
// menus are declared fixes the ids that the menu tests expect.
class frmSample : public Form {
  public:
    frmSample() : Form({.Caption = u"見本", .ClientWidth = 4800, .ClientHeight = 1800}) {
        Load = [] { g_log.push_back("Load"); };
        Resize = [] { g_log.push_back("Resize"); };
        Activate = [] { g_log.push_back("Activate"); };
        QueryUnload = [this](int& Cancel, int UnloadMode) {
            g_log.push_back("QueryUnload " + std::to_string(UnloadMode));
            // A nonzero Cancel refuses the unload, so a test sets keep to hold the window open.
            Cancel = keep ? 1 : 0;
        };
        Unload = [](int&) { g_log.push_back("Unload"); };
        CmdEnd.Click = [] { g_log.push_back("CmdEnd_Click"); };
        mnuEnd.Click = [] { g_log.push_back("mnuEnd_Click"); };
        mnuPop1.Click = [] { g_log.push_back("mnuPop1_Click"); };
        Timer1.Timer = [this] { ++ticks; };
    }
    CommandButton CmdEnd{this,
                         {.Caption = u"終了",
                          .Left = 3000,
                          .Top = 90,
                          .Width = 1245,
                          .Height = 375,
                          .TabIndex = 0,
                          .Cancel = true}};
    // The lone CR in the caption is there for the line end test, which expects the control to hold
    // CR LF.
    Label StatusLbl{this,
                    {.Caption = u"一行目\r二行目",
                     .Left = 0,
                     .Top = 600,
                     .Width = 4800,
                     .Height = 450,
                     .BackStyle = vbTransparent}};
    Line Line1{this, {.X1 = 0, .Y1 = 1200, .X2 = 4800, .Y2 = 1200}};
    // Starts disabled, so no ticks come during tests that do not ask for them.
    FormTimer Timer1{this, {.Enabled = false, .Interval = 20}};
    Menu mnuFile{this, {.Caption = u"ファイル"}};     // 1
    Menu mnuEnd{&mnuFile, {.Caption = u"終了"}};      // 2
    Menu mnuFile2{this, {.Visible = false}};          // 3
    Menu mnuPop1{&mnuFile2, {.Caption = u"一つ目"}};  // 4
    Menu mnuPop2{&mnuFile2, {.Caption = u"二つ目"}};  // 5
    bool keep = false;
    int ticks = 0;
};

// Reaching the form through * or -> loads it when it is not loaded. That is why a test that starts
// with Sample->Show() finds Load first in its log, and why others clear the log after taking the
// reference.
FormHandle<frmSample> Sample;

class FormsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override {
        // The check comes first because -> on an unloaded form would load it again. keep is reset
        // because QueryUnload would otherwise cancel and leave the form to the next test.
        if (Sample.IsLoaded()) {
            Sample->keep = false;
            Sample.Unload();
        }
        Pump();
    }
};

TEST_F(FormsTest, MeasuresAreTwipsOfTheLogicalDpiAndTheOuterSizeHoldsFrameAndMenuBar) {
    // At 96 DPI a pixel is 1440 / 96 = 15 twips, so 4800 twips are 320 pixels and convert back
    // without loss.
    EXPECT_EQ(ToTwips(ToPixels(4800)), 4800);
    EXPECT_EQ(Screen.TwipsPerPixelX(), 1440 / forms_detail::LogicalDpi());
    EXPECT_EQ(Screen.Width(), ToTwips(GetSystemMetrics(SM_CXSCREEN)));

    frmSample& f = *Sample;
    EXPECT_EQ(f.ScaleWidth(), 4800);
    EXPECT_EQ(f.ScaleHeight(), 1800);
    HWND hwnd = forms_detail::FromHandle<HWND>(f.hWnd());
    RECT outer, client;
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    EXPECT_EQ(client.right, ToPixels(4800));
    EXPECT_EQ(client.bottom, ToPixels(1800));
    EXPECT_EQ(outer.right - outer.left, ToPixels(f.Width()));
    EXPECT_EQ(outer.bottom - outer.top, ToPixels(f.Height()));
    EXPECT_GT(f.Height() - f.ScaleHeight(), f.Width() - f.ScaleWidth());  // title and menu bar

    // Move takes the outer size. At 96 DPI the left edge lands at 300 / 15 = 20 pixels and the
    // width is 6930 / 15 = 462.
    f.Move(300, 450, 6930, 2760);
    EXPECT_EQ(f.Left(), 300);
    EXPECT_EQ(f.Width(), 6930);
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ(outer.left, ToPixels(300));
    EXPECT_EQ(outer.right - outer.left, ToPixels(6930));
}

TEST_F(FormsTest, ASizeSetInLoadRaisesResizeAndTheFirstShowingOneMore) {
    frmSample& f = *Sample;
    g_log.clear();
    // The height set is the outer one. Frame and menu bar keep their size, so the whole 300 twips
    // go to the client area.
    f.SetHeight(f.Height() + 300);
    EXPECT_EQ(g_log, Log{"Resize"});
    EXPECT_EQ(f.ScaleHeight(), 1800 + 300);
    f.Show();
    Pump();
    EXPECT_EQ(g_log, (Log{"Resize", "Resize", "Activate"}));
}

TEST_F(FormsTest, FirstShowingRaisesResizeThenActivate) {
    Sample->Show();
    Pump();
    EXPECT_EQ(g_log, (Log{"Load", "Resize", "Activate"}));
    g_log.clear();
    Sample->SetWidth(Sample->Width() + 150);
    EXPECT_EQ(g_log, Log{"Resize"});  // before the setter returns
}

// Minimising and restoring each raise Resize; a state set while hidden is taken at the showing.
TEST_F(FormsTest, WindowStateIsTheSystemsAndAHiddenWindowTakesItWhenShown) {
    frmSample& f = *Sample;
    f.Show();
    g_log.clear();
    f.SetWindowState(vbMinimized);
    EXPECT_EQ(f.WindowState(), vbMinimized);
    f.SetWindowState(vbNormal);
    EXPECT_EQ(f.WindowState(), vbNormal);
    // Counts Resize alone, because minimising and restoring may log activation as well.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Resize"), 2);
    f.Hide();
    // The state asked for is reported back at once although the window stays hidden; the system's
    // own state is checked after Show.
    f.SetWindowState(vbMinimized);
    EXPECT_EQ(f.WindowState(), vbMinimized);
    EXPECT_FALSE(f.Visible());
    f.Show();
    EXPECT_TRUE(IsIconic(forms_detail::FromHandle<HWND>(f.hWnd())));
}

TEST_F(FormsTest, QueryUnloadCancelKeepsTheWindowAndTheCloseBoxSaysSo) {
    Sample->Show();
    Sample->keep = true;
    g_log.clear();
    // Unloading from code reports mode 1 and the close box mode 0. Both are cancelled, so no
    // Unload entry follows either of them.
    EXPECT_FALSE(Sample.Unload());
    SendMessageW(forms_detail::FromHandle<HWND>(Sample->hWnd()), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Sample.IsLoaded());
    EXPECT_EQ(g_log, (Log{"QueryUnload 1", "QueryUnload 0"}));
    Sample->keep = false;
    g_log.clear();
    EXPECT_TRUE(Sample.Unload());
    EXPECT_FALSE(Sample.IsLoaded());
    EXPECT_EQ(g_log, (Log{"QueryUnload 1", "Unload"}));
}

TEST_F(FormsTest, MenuEntriesAreNumberedInTreeOrderAndTheirIdsAreTheCommands) {
    frmSample& f = *Sample;
    EXPECT_EQ(f.mnuFile.Id(), 1);
    EXPECT_EQ(f.mnuEnd.Id(), 2);
    EXPECT_EQ(f.mnuPop2.Id(), 5);
    HWND hwnd = forms_detail::FromHandle<HWND>(f.hWnd());
    HMENU bar = GetMenu(hwnd);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenuItemCount(bar), 1);  // the hidden menu stays out of the bar
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), 2u);
    // A zero lParam and a zero high word mark a menu choice, as the system sends it. SendMessageW
    // returns after the handler has run, so the click is already logged.
    SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(2, 0), 0);
    EXPECT_EQ(g_log.back(), "mnuEnd_Click");

    // Hiding takes the entry out of the menu and showing puts it back under the same id. The
    // handle in bar was fetched before these changes and is used after them, so the menu has to be
    // altered in place.
    f.mnuEnd.SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(bar, 0)), 0);
    f.mnuEnd.SetVisible(true);
    f.mnuEnd.SetChecked(true);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), 2u);
    EXPECT_TRUE(GetMenuState(GetSubMenu(bar, 0), 2, MF_BYCOMMAND) & MF_CHECKED);
}

// The system's menu loop reports the highlighted entry by its id, and the chosen entry's Click
// comes before PopupMenu returns.
LRESULT CALLBACK Recorder(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (msg == WM_MENUSELECT) {
        g_log.push_back("WM_MENUSELECT " + std::to_string(LOWORD(wParam)) + " " +
                        std::to_string(HIWORD(wParam)));
    }
    // Passes each message on, so the form still handles the menu loop's commands.
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

TEST_F(FormsTest, PopupMenuSelectsByIdAndClicksBeforeItReturns) {
    frmSample& f = *Sample;
    f.Show();
    HWND hwnd = forms_detail::FromHandle<HWND>(f.hWnd());
    SetWindowSubclass(hwnd, Recorder, 1, 0);
    g_log.clear();
    // Posted before the menu opens, because PopupMenu does not return until it closes. The menu's
    // own loop then takes the keys: Down highlights the first entry and Return chooses it.
    PostMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    f.PopupMenu(f.mnuFile2, 2);
    g_log.push_back("returned");
    RemoveWindowSubclass(hwnd, Recorder, 1);
    ASSERT_FALSE(g_log.empty());
    // 4 is the id of mnuPop1 and 128 is MF_HILITE, the flag of a highlighted entry.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "WM_MENUSELECT 4 128"), g_log.end());
    // The entry just before "returned" must be the click, so nothing is left to be delivered after
    // PopupMenu.
    EXPECT_EQ(g_log[g_log.size() - 2], "mnuPop1_Click");
    EXPECT_EQ(g_log.back(), "returned");
}

TEST_F(FormsTest, TimerTicksOnTheSystemsClockUntilDisabled) {
    frmSample& f = *Sample;
    f.Timer1.SetEnabled(true);
    // Asks for at least three ticks, not an exact number, since the system may deliver a 20 ms
    // timer late.
    EXPECT_TRUE(PumpUntil([&] { return f.ticks >= 3; }));
    f.Timer1.SetEnabled(false);
    const int ticks = f.ticks;
    // Waits three intervals and then pumps, so a timer still running would have a message to
    // deliver.
    Sleep(60);
    Pump();
    EXPECT_EQ(f.ticks, ticks);
}

TEST_F(FormsTest, EscAnywhereClicksTheCancelButtonAndKeyCodeZeroKeepsTheCharacter) {
    frmSample& f = *Sample;
    f.Show();
    HWND button = Child(f, L"BUTTON");
    ASSERT_NE(button, nullptr);
    // Sent to the button and not to the form, so the key has to be caught at the control that has
    // it. CmdEnd is clicked because its Cancel property is true.
    SendMessageW(button, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(g_log.back(), "CmdEnd_Click");

    Log keys;
    f.CmdEnd.KeyDown = [&](int& KeyCode, int) {
        keys.push_back("KeyDown " + std::to_string(KeyCode));
        // Zero drops the key itself, yet the KeyPress below must still come.
        KeyCode = 0;
    };
    f.CmdEnd.KeyPress = [&](int& KeyAscii) {
        keys.push_back("KeyPress " + std::to_string(KeyAscii));
        KeyAscii = 0;
    };
    SendMessageW(button, WM_KEYDOWN, 'A', 0);
    // Sent by hand, since a message sent directly does not pass through TranslateMessage, which
    // would make the character.
    SendMessageW(button, WM_CHAR, 'a', 0);
    // DefWindowProc turns WM_IME_CHAR into WM_CHAR, which would raise KeyPress again; the expected
    // list holds one entry for the character, with its whole UTF-16 value.
    SendMessageW(button, WM_IME_CHAR, u'あ', 0);
    EXPECT_EQ(keys, (Log{"KeyDown 65", "KeyPress 97", "KeyPress " + std::to_string(u'あ')}));
}

// A label dragged as a splitter keeps the mouse until the button is up: its MouseMove comes
// from beyond its edges too.
TEST_F(FormsTest, APressedControlFollowsTheMouseUntilTheButtonIsUp) {
    frmSample& f = *Sample;
    f.Show();
    HWND label = Child(f, L"STATIC");
    Log moves;
    f.StatusLbl.MouseMove = [&](int Button, int, int, int Y) {
        moves.push_back(std::to_string(Button) + " " + std::to_string(Y));
    };
    SendMessageW(label, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCapture(), label);
    // 40 pixels above the label. The coordinate travels as 16 bits, 0xFFD8, and has to be read as
    // signed: taken as unsigned it would be 65496. At 96 DPI the handler gets -40 * 15 = -600
    // twips.
    SendMessageW(label, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, -40));
    SendMessageW(label, WM_LBUTTONUP, 0, MAKELPARAM(5, -40));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(moves, Log{"1 " + std::to_string(ToTwips(-40))});
}

TEST_F(FormsTest, LabelBreaksItsLinesAtEveryLineEnd) {
    frmSample& f = *Sample;
    HWND label = Child(f, L"STATIC");
    ASSERT_NE(label, nullptr);
    wchar_t text[64];
    GetWindowTextW(label, text, 64);
    EXPECT_EQ(std::wstring(text), L"一行目\r\n二行目");
    // Mixes a lone LF with a CR LF: the first becomes CR LF in the control and the second is not
    // doubled. Caption still returns the text as it was set.
    f.StatusLbl.SetCaption(u"a\nb\r\nc");
    GetWindowTextW(label, text, 64);
    EXPECT_EQ(std::wstring(text), L"a\r\nb\r\nc");
    EXPECT_EQ(f.StatusLbl.Caption(), u"a\nb\r\nc");
}

}  // namespace

namespace {

// The end of the session unloads every window as vbAppWindows; a window that refuses keeps the
// session going.
TEST_F(FormsTest, SessionEndUnloadsWithAppWindowsAndACancelRefusesIt) {
    Sample->Show();
    // Kept in a variable because the handle is needed after the form is unloaded, when asking
    // Sample for it would load a new one.
    HWND hwnd = forms_detail::FromHandle<HWND>(Sample->hWnd());
    Sample->keep = true;
    g_log.clear();
    EXPECT_EQ(SendMessageW(hwnd, WM_QUERYENDSESSION, 0, 0), FALSE);
    // FALSE says that the session goes on after all, so the form must stay loaded.
    SendMessageW(hwnd, WM_ENDSESSION, FALSE, 0);
    EXPECT_TRUE(Sample.IsLoaded());
    Sample->keep = false;
    // The unloading happens while the query is answered, so the form is gone before WM_ENDSESSION
    // arrives.
    EXPECT_EQ(SendMessageW(hwnd, WM_QUERYENDSESSION, 0, 0), TRUE);
    EXPECT_FALSE(Sample.IsLoaded());
    EXPECT_EQ(g_log, (Log{"QueryUnload 2", "QueryUnload 2", "Unload"}));
    SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
}

// Filled by PressOk while the box is open and read by the test once MsgBox has returned.
std::wstring g_boxTitle, g_boxText;

// Answers the message box from inside its own loop, as a person pressing OK.
void CALLBACK PressOk(HWND, UINT, UINT_PTR id, DWORD) {
    // #32770 is the system's dialog class. Until the box is up nothing is found, and the timer
    // keeps running for another try 20 ms later.
    HWND box = FindWindowW(L"#32770", nullptr);
    if (!box) {
        return;
    }
    // Stopped before the box is answered, so that this timer cannot also answer the next one.
    KillTimer(nullptr, id);
    wchar_t text[256];
    GetWindowTextW(box, text, 256);
    g_boxTitle = text;
    GetDlgItemTextW(box, 0xFFFF, text, 256);  // the prompt's static control
    g_boxText = text;
    SendMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(MsgBoxTest, AnEmptyTitleGivesTheProgramsAndTheAnswerIsOk) {
    // Set before MsgBox, which blocks until it is answered; the box's own message loop runs the
    // callback. With no window given, the system picks the timer's id and hands it to PressOk,
    // which needs it to stop the timer.
    SetTimer(nullptr, 0, 20, PressOk);
    EXPECT_EQ(MsgBox(u"いに書き込みえらー", vbCritical), vbOK);
    EXPECT_EQ(g_boxTitle, L"もじかえっこ");
    EXPECT_EQ(g_boxText, L"いに書き込みえらー");
    SetTimer(nullptr, 0, 20, PressOk);
    EXPECT_EQ(MsgBox(u"本文", vbInformation, u"えらー"), vbOK);
    EXPECT_EQ(g_boxTitle, L"えらー");
}

}  // namespace

namespace {

// A name in quotes ends at the closing quote, another at the first blank. The blanks after it are
// dropped, while those at the end of the tail and the quotes inside it stay. An unclosed quote
// takes the whole line, leaving an empty tail.
TEST(CommandTest, TheCommandIsWhatFollowsTheProgramsName) {
    const struct {
        const wchar_t* line;
        const wchar_t* tail;
    } cases[] = {
        {L"mojikaekko.exe", L""},
        {L"mojikaekko.exe  a b.txt ", L"a b.txt "},
        {L"\"C:\\My Tools\\mojikaekko.exe\" \"C:\\文書\\a.txt\"", L"\"C:\\文書\\a.txt\""},
        {L"\"C:\\My Tools\\mojikaekko.exe\"\tx", L"x"},
        {L"\"unclosed quote", L""},
        {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms_detail::CommandTail(c.line), c.tail) << c.line;
    }
}

TEST(AppTest, PathAndNameAreTheExecutables) {
    wchar_t file[MAX_PATH];
    GetModuleFileNameW(nullptr, file, MAX_PATH);
    EXPECT_EQ(App.Path(), std::filesystem::path(file).parent_path());
    EXPECT_EQ(App.SettingsFolder(), App.Path());
    // This is the name of the test program itself, so building it under another name fails the
    // check.
    EXPECT_EQ(App.EXEName(), u"forms_test");
}

TEST(AppTest, ClipboardTextIsTheSystemsUnicodeText) {
    ASSERT_TRUE(Clipboard.SetText(u"アルベド語\r\nkana"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Reads through the system's calls, to check what other programs would get. The memory belongs
    // to the clipboard, so it is locked and unlocked here but not freed.
    const auto* text = static_cast<const wchar_t*>(GlobalLock(GetClipboardData(CF_UNICODETEXT)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"アルベド語\r\nkana");
    GlobalUnlock(GetClipboardData(CF_UNICODETEXT));
    // One window at a time can have the clipboard open, so it is closed before Clear is called.
    CloseClipboard();
    EXPECT_TRUE(Clipboard.Clear());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

// Colours a child asks its parent for: the layout's, else the text colour that belongs on the
// background; a transparent label's background is its window's.
TEST_F(FormsTest, ControlsTakeTheirColoursFromTheParentsAnswer) {
    frmSample& f = *Sample;
    HWND hwnd = forms_detail::FromHandle<HWND>(f.hWnd());
    // Nothing is drawn on this context; it is there to receive the text colour that the parent
    // sets while answering.
    HDC dc = CreateCompatibleDC(nullptr);
    // The answer has two parts: the returned brush is the background, and the text colour is left
    // in dc.
    const auto ask = [&](HWND child) {
        return reinterpret_cast<HBRUSH>(SendMessageW(hwnd, WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(child)));
    };
    LOGBRUSH brush;
    GetObjectW(ask(Child(f, L"STATIC")), sizeof brush, &brush);
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNFACE));
    // No text colour has been set for the label, so the dark background must bring white text.
    // Once SetForeColor is called below, that colour wins.
    f.SetBackColor(RGB(0, 0, 128));
    GetObjectW(ask(Child(f, L"STATIC")), sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(0, 0, 128));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 255, 255));
    f.StatusLbl.SetForeColor(RGB(255, 0, 0));
    ask(Child(f, L"STATIC"));
    EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
    DeleteDC(dc);
}

TEST_F(FormsTest, ALineIsDrawnOnItsWindow) {
    frmSample& f = *Sample;
    f.Show();
    HWND hwnd = forms_detail::FromHandle<HWND>(f.hWnd());
    // Erases and paints before returning, so the pixels can be read without pumping messages.
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = GetDC(hwnd);
    // Halfway along the line. At 96 DPI this is pixel 160, 80, below the label, which ends at 600
    // + 450 = 1050 twips. Two pixels further down the background must show again.
    EXPECT_EQ(GetPixel(dc, ToPixels(2400), ToPixels(1200)), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(GetPixel(dc, ToPixels(2400), ToPixels(1200) + 2), GetSysColor(COLOR_BTNFACE));
    ReleaseDC(hwnd, dc);
}

// Cmd1 is declared before Cmd0, so the order of creation and the order of TabIndex differ and the
// test can tell which one Tab follows. Cmd2 is disabled and must be passed over.
class frmTabs : public Form {
  public:
    frmTabs() : Form({.ClientWidth = 3000, .ClientHeight = 1500}) {
        for (CommandButton* b : {&Cmd0, &Cmd1, &Cmd2}) {
            // Captures the pointer by value, because the loop variable is gone when the event
            // comes.
            b->GotFocus = [b] { g_log.push_back("GotFocus " + std::to_string(b->TabIndex())); };
            b->LostFocus = [b] { g_log.push_back("LostFocus " + std::to_string(b->TabIndex())); };
        }
    }
    CommandButton Cmd1{this,
                       {.Caption = u"1", .Top = 0, .Width = 900, .Height = 375, .TabIndex = 1}};
    CommandButton Cmd0{this,
                       {.Caption = u"0", .Top = 450, .Width = 900, .Height = 375, .TabIndex = 0}};
    CommandButton Cmd2{this,
                       {.Caption = u"2",
                        .Top = 900,
                        .Width = 900,
                        .Height = 375,
                        .TabIndex = 2,
                        .Enabled = false}};
};

FormHandle<frmTabs> Tabs;

// Tab goes by TabIndex, passing what cannot take the focus; the window's first showing focuses
// the first.
TEST_F(FormsTest, TabMovesTheFocusInTabIndexOrder) {
    Tabs->Show();
    ASSERT_TRUE(PumpUntil([] { return !g_log.empty(); }));
    EXPECT_EQ(g_log, Log{"GotFocus 0"});
    // GetFocus is asked again for each key, as the focus has moved. The first Tab goes from 0 to
    // 1; the second skips the disabled 2 and wraps to 0.
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    SendMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(g_log, (Log{"GotFocus 0", "LostFocus 0", "GotFocus 1", "LostFocus 1", "GotFocus 0"}));
    // Unloaded here because TearDown looks after Sample alone.
    Tabs.Unload();
}

}  // namespace

namespace {

// Under covers 0 to 1500 twips from the top and Over 750 to 2250, so they share the band from 750
// to 1500.
class frmOverlap : public Form {
  public:
    frmOverlap() : Form({.ClientWidth = 3000, .ClientHeight = 3000}) {}
    CommandButton Under{this, {.Caption = u"u", .Width = 1500, .Height = 1500}};
    Label Over{this, {.Caption = u"o", .Top = 750, .Width = 1500, .Height = 1500}};
};

FormHandle<frmOverlap> Overlap;

// A control declared later lies above an earlier one it overlaps, as the layouts are drawn.
TEST_F(FormsTest, ALaterControlLiesAboveAnEarlierOne) {
    Overlap->Show();
    HWND hwnd = forms_detail::FromHandle<HWND>(Overlap->hWnd());
    wchar_t name[32];
    // 1000 twips down lies within both controls. ChildWindowFromPoint gives the topmost child
    // there and counts static controls, which WindowFromPoint would look through.
    GetClassNameW(ChildWindowFromPoint(hwnd, POINT{10, ToPixels(1000)}), name, 32);
    EXPECT_EQ(std::wstring(name), L"Static");
    Overlap.Unload();
}

}  // namespace
