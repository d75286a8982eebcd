// The toolkit's controls over the system's own: text boxes with their exact line ends, check and
// option buttons, list boxes, frames, picture boxes and dropped files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "hdrop.h"
#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/drop_target.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using forms_detail::ToTwips;

namespace {

using Log = std::vector<std::string>;

// Handles what is already queued and returns once the queue is empty, without waiting for more.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The one form the tests share. Its handlers write to log and drops, so a test can check which
// events came and in what order. They are set in the constructor's body, after the controls have
// been built with their starting values.
class Controls : public Form {
  public:
    Controls() : Form({.Caption = u"controls", .ClientWidth = 7200, .ClientHeight = 4800}) {
        Chk.Click = [this] { log.push_back("Chk " + std::to_string(Chk.Value())); };
        Opt.Click = [this](int Index) { log.push_back("Opt " + std::to_string(Index)); };
        Other.Click = [this](int Index) { log.push_back("Other " + std::to_string(Index)); };
        Lst.Click = [this] { log.push_back("Lst " + std::to_string(Lst.ListIndex())); };
        Lst.DblClick = [this] { log.push_back("Lst double " + std::to_string(Lst.ListIndex())); };
        // Files has no value when the drop held something other than files. X and Y are twips from
        // the text box's corner.
        Txt.OLEDragDrop = [this](const std::optional<std::vector<std::filesystem::path>>& Files,
                                 int, int, int X, int Y) {
            drops.push_back(Files);
            dropAt = {X, Y};
        };
    }
    TextBox Txt{this,
                {.Left = 120,
                 .Top = 120,
                 .Width = 3000,
                 .Height = 1200,
                 .TabIndex = 0,
                 .MultiLine = true,
                 .ScrollBars = vbVertical,
                 .HideSelection = false,
                 .OLEDropMode = vbOLEDropManual}};
    CheckBox Chk{this,
                 {.Caption = u"常駐させる",
                  .Left = 120,
                  .Top = 1500,
                  .Width = 1800,
                  .Height = 375,
                  .TabIndex = 1}};
    // Must stay declared before Opt, which takes it as its container: members are built in the
    // order of their declaration.
    Frame Frame1{this,
                 {.Caption = u"設定", .Left = 3300, .Top = 120, .Width = 2100, .Height = 1500}};
    OptionButtonArray Opt{&Frame1,
                          {{.Caption = u"日本語→アルベド語",
                            .Left = 150,
                            .Top = 300,
                            .Width = 1800,
                            .Height = 345,
                            .TabIndex = 2,
                            .Value = vbTrue},
                           {.Caption = u"アルベド語→日本語",
                            .Left = 150,
                            .Top = 690,
                            .Width = 1800,
                            .Height = 345,
                            .TabIndex = 3}}};
    // Another container's group: its own selection.
    OptionButtonArray Other{
        this,
        {{.Caption = u"A", .Left = 5600, .Top = 120, .Width = 900, .Height = 345, .Value = vbTrue},
         {.Caption = u"B", .Left = 5600, .Top = 500, .Width = 900, .Height = 345}}};
    ListBox Lst{this, {.Left = 120, .Top = 2000, .Width = 3000, .Height = 900, .TabIndex = 4}};
    // AutoSize replaces the 1000 by 1000 given here with the picture's size, and without a border
    // nothing is added to it.
    PictureBox Pic{this,
                   {.Left = 3300,
                    .Top = 2000,
                    .Width = 1000,
                    .Height = 1000,
                    .BorderStyle = vbBSNone,
                    .AutoSize = true,
                    .Picture = vbProgramIcon}};
    Log log;
    std::vector<std::optional<std::vector<std::filesystem::path>>> drops;
    // SetUp does not reset this, so it means something only after a drop in the same test.
    POINT dropAt{};
};

// Goes through EnumChildWindows as its LPARAM: the control to look for on the way in, its window
// on the way out.
struct Search {
    const Control* control;
    HWND found = nullptr;
};

// EnumChildWindows also visits the children of children, so the option buttons inside the frame
// are found. Windows without ControlEvents are passed over, and FALSE ends the search at the first
// match.
BOOL CALLBACK FindControl(HWND hwnd, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    const ControlEvents* events = ControlEvents::Of(hwnd);
    if (events && events->control() == search->control) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The system's window of a control.
HWND WindowOf(Form& form, const Control& control) {
    Search search{&control};
    EnumChildWindows(forms_detail::FromHandle<HWND>(form.hWnd()), FindControl,
                     reinterpret_cast<LPARAM>(&search));
    // Null if no window belongs to the control.
    return search.found;
}

// What the system's window holds, to set beside Text(), which is the toolkit's own answer.
std::u16string Shown(HWND hwnd) {
    std::u16string text(size_t(GetWindowTextLengthW(hwnd)), u'\0');
    // The count includes the terminating zero, which lands on the string's own terminator just
    // past size(). The cast holds because wchar_t is 16 bits wide on Windows.
    GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), int(text.size() + 1));
    return text;
}

// Sends characters straight to the window, whether or not it has the focus, and each is handled
// before the next. \r stands for Enter and \b for Backspace; no WM_KEYDOWN comes with them, so
// keys such as Delete need one of their own.
void Type(HWND hwnd, std::u16string_view keys) {
    for (char16_t c : keys) {
        SendMessageW(hwnd, WM_CHAR, WPARAM(c), 1);
    }
}

// One window for all the tests, each starting from its layout's state: under Wine a window
// takes a while to come and go.
class ControlsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        shared = new Controls;
        shared->Show();
        // Lets the messages from showing the window run before the first test.
        Pump();
    }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }
    void SetUp() override {
        // Unlocked first, in case the test before failed while the box was locked.
        form.Txt.SetLocked(false);
        form.Txt.SetText(u"");
        form.Chk.SetValue(0);
        form.Opt(0).SetValue(vbTrue);
        form.Other(0).SetValue(vbTrue);
        form.Lst.Clear();
        // After the values above, since setting them can raise Click; cleared earlier, the log
        // would start with entries the test did not cause.
        form.log.clear();
        form.drops.clear();
        edit = WindowOf(form, form.Txt);
        ASSERT_TRUE(edit);
    }
    static inline Controls* shared = nullptr;
    // The fixture is built anew for each test, after SetUpTestSuite, so shared already points to
    // the form when this is bound.
    Controls& form = *shared;
    HWND edit = nullptr;
};

}  // namespace

TEST_F(ControlsTest, TextReadsBackExactlyAsSetWhateverItsSize) {
    const std::u16string texts[] = {
        u"",         u"あいう", u"a\r\nb",  u"a\rb",  u"a\nb", u"\r\n\r\n",
        u"\r\r\n\n", u"x\n\r",  u"😀\r\n漢", u"end\r", u"\n",   std::u16string(1, u'\0') + u"nul",
    };
    // Only Text() is compared here: the last text begins with a NUL, where a zero-terminated
    // window text would end.
    for (const std::u16string& text : texts) {
        form.Txt.SetText(text);
        EXPECT_EQ(form.Txt.Text(), text);
    }
    form.Txt.SetText(u"a\r\nb\rc\nd");
    EXPECT_EQ(Shown(edit), u"a\r\nb\rc\nd");
    // More than the 30000 characters a control takes unless told otherwise.
    std::u16string big;
    // Each turn adds 98 + 2 units, so 600 turns make exactly 60000.
    while (big.size() < 60000) {
        big += std::u16string(98, u'あ') + u"\r\n";
    }
    form.Txt.SetText(big);
    EXPECT_EQ(Shown(edit).size(), big.size());
    // Puts the caret at the start. A box already at its limit would refuse the typed character,
    // and the length would not grow by one.
    SendMessageW(edit, EM_SETSEL, 0, 0);
    Type(edit, u"x");
    EXPECT_EQ(form.Txt.Text().size(), big.size() + 1);
}

TEST_F(ControlsTest, SelectionCountsProgramUnits) {
    // Positions are UTF-16 units: CR LF at 2 and 3, the surrogate pair at 6 and 7, the lone CR at
    // 9 and f at 10, 11 units in all.
    form.Txt.SetText(u"ab\r\ncd😀e\rf");
    struct Case {
        int start, length, readStart, readLength;
    } cases[] = {
        {0, 13, 0, 11},  // all of it; a length past the end stops there
        {4, 2, 4, 2},    // "cd" after CR LF
        {2, 2, 2, 2},    // the CR LF itself
        {6, 2, 6, 2},    // the surrogate pair
        {3, 0, 2, 0},    // between CR and LF: the break's start
        {9, 2, 9, 2},    // lone CR and f
    };
    for (const Case& c : cases) {
        // The start goes first, as the length counts from it.
        form.Txt.SetSelStart(c.start);
        form.Txt.SetSelLength(c.length);
        EXPECT_EQ(form.Txt.SelStart(), c.readStart) << c.start;
        EXPECT_EQ(form.Txt.SelLength(), c.readLength) << c.start;
    }
}

TEST_F(ControlsTest, TypingKeepsOtherBreaksAndMakesNewOnesCrLf) {
    form.Txt.SetText(u"a\rb\nc");
    form.Txt.SetFocus();
    form.Txt.SetSelStart(4);  // after the LF
    Type(edit, u"x\r");
    // The caret was at 4; x adds one unit and the new CR LF two, hence 7.
    EXPECT_EQ(form.Txt.Text(), u"a\rb\nx\r\nc");
    EXPECT_EQ(form.Txt.SelStart(), 7);
    // A paste with lone line ends: CR LF in the text and on the screen, the caret after it.
    SendMessageW(edit, EM_REPLACESEL, TRUE, LPARAM(L"1\n2\r3"));
    EXPECT_EQ(form.Txt.Text(), u"a\rb\nx\r\n1\r\n2\r\n3c");
    EXPECT_EQ(Shown(edit), form.Txt.Text());
    EXPECT_EQ(form.Txt.SelStart(), 14);
    // Seven presses take 3, a break, 2, a break, 1, a break and x, ten units in all, and leave the
    // older lone CR and LF.
    Type(edit, u"\b\b\b\b\b\b\b");  // a CR LF goes at one press
    EXPECT_EQ(form.Txt.Text(), u"a\rb\nc");
    // Selects "a", CR, "b" and LF. Delete is sent as a key press, since it makes no character.
    form.Txt.SetSelStart(0);
    form.Txt.SetSelLength(4);
    SendMessageW(edit, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(form.Txt.Text(), u"c");
}

TEST_F(ControlsTest, LockedBoxTakesFocusAndSelectionButNoTyping) {
    form.Txt.SetLocked(true);
    EXPECT_TRUE(form.Txt.Locked());
    // The lock holds back the user's typing only: the program still sets the text.
    form.Txt.SetText(u"結果\n");
    form.Txt.SetFocus();
    EXPECT_EQ(GetFocus(), edit);
    Type(edit, u"x\r");
    EXPECT_EQ(form.Txt.Text(), u"結果\n");
    form.Txt.SetSelStart(1);
    form.Txt.SetSelLength(2);
    EXPECT_EQ(form.Txt.SelStart(), 1);
    EXPECT_EQ(form.Txt.SelLength(), 2);
    form.Txt.SetLocked(false);
    EXPECT_FALSE(form.Txt.Locked());
}

TEST_F(ControlsTest, ManualDropsInsertNothingAndReportTheFiles) {
    form.Txt.SetText(u"");
    // WM_DROPFILES carries the drop's handle in wParam. Its point is in pixels inside the box,
    // which the handler gets as twips.
    SendMessageW(edit, WM_DROPFILES, WPARAM(MakeDrop({L"C:\\a b.txt", L"C:\\履歴"}, {30, 20})), 0);
    ASSERT_EQ(form.drops.size(), 1u);
    EXPECT_EQ(form.drops[0], (std::vector<std::filesystem::path>{L"C:\\a b.txt", L"C:\\履歴"}));
    EXPECT_EQ(form.dropAt.x, ToTwips(30));
    EXPECT_EQ(form.dropAt.y, ToTwips(20));
    EXPECT_EQ(form.Txt.Text(), u"");
    // By this style a window shows that it takes dropped files.
    EXPECT_TRUE(GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

// A drag of any program comes through the system's drag and drop: a drop of files gives their
// names, one of other data (a text) no list, and neither inserts anything.
TEST_F(ControlsTest, DragAndDropOfAnyDataIsTakenAndReported) {
    // Where the system keeps a window's registered target (Wine and Windows alike).
    auto* target = static_cast<IDropTarget*>(GetPropW(edit, L"OleDropTargetInterface"));
    ASSERT_TRUE(target);
    // The clipboard plays the dragging program: OleGetClipboard wraps its contents in a real
    // IDataObject. A failed ASSERT leaves only this lambda, not the test, so the number of drops
    // is asserted again after both calls.
    auto dropClipboard = [&](UINT format, HANDLE data) {
        ASSERT_TRUE(OpenClipboard(edit));
        EmptyClipboard();
        // From here the system owns the memory, so nothing in the test frees it.
        SetClipboardData(format, data);
        CloseClipboard();
        IDataObject* object = nullptr;
        ASSERT_EQ(OleGetClipboard(&object), S_OK);
        // The target takes screen points, so the place inside the box is mapped out first; the
        // handler should get the same 40 and 10 back, in twips.
        POINT at{40, 10};
        ClientToScreen(edit, &at);
        // Both effects are offered and the box must answer with copy alone, because a move would
        // tell the source to remove its data.
        DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
        EXPECT_EQ(target->DragEnter(object, MK_LBUTTON, {at.x, at.y}, &effect), S_OK);
        EXPECT_EQ(effect, DWORD(DROPEFFECT_COPY));
        EXPECT_EQ(target->Drop(object, MK_SHIFT, {at.x, at.y}, &effect), S_OK);
        object->Release();
    };
    const wchar_t text[] = L"dragged text";
    // The clipboard wants movable memory, unlocked before it is handed over. sizeof counts the
    // terminating zero that CF_UNICODETEXT needs: 13 characters, 26 bytes.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(copy), text, sizeof text);
    GlobalUnlock(copy);
    dropClipboard(CF_UNICODETEXT, copy);
    dropClipboard(CF_HDROP, MakeDrop({L"C:\\りゅっく.txt"}));
    ASSERT_EQ(form.drops.size(), 2u);
    EXPECT_FALSE(form.drops[0].has_value());
    EXPECT_EQ(form.drops[1], (std::vector<std::filesystem::path>{L"C:\\りゅっく.txt"}));
    EXPECT_EQ(form.dropAt.x, ToTwips(40));
    EXPECT_EQ(form.dropAt.y, ToTwips(10));
    EXPECT_EQ(form.Txt.Text(), u"");
}

TEST_F(ControlsTest, CheckBoxRaisesClickOnEveryChangeAndShowsOnlyOneChecked) {
    HWND box = WindowOf(form, form.Chk);
    form.Chk.SetValue(1);
    EXPECT_EQ(form.log, Log{"Chk 1"});  // before SetValue returned
    // The value is 1 already, so this raises no Click and leaves no entry in the log.
    form.Chk.SetValue(1);
    form.Chk.SetValue(0);
    form.Chk.SetValue(2);
    // The parentheses keep the macro from splitting the list at its commas, which braces do not
    // prevent.
    EXPECT_EQ(form.log, (Log{"Chk 1", "Chk 0", "Chk 2"}));
    // The value 2 shows as unchecked, and the next click takes it to 1.
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    form.log.clear();
    SendMessageW(box, BM_CLICK, 0, 0);  // as the user's click or Space
    EXPECT_EQ(form.Chk.Value(), 1);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_EQ(form.log, (Log{"Chk 1", "Chk 0"}));
    EXPECT_EQ(form.Chk.Caption(), u"常駐させる");
}

TEST_F(ControlsTest, OptionButtonsOfAContainerKeepExactlyOneSelected) {
    EXPECT_EQ(form.Opt(0).Value(), vbTrue);
    EXPECT_EQ(form.Opt(1).Value(), vbFalse);
    SendMessageW(WindowOf(form, form.Opt(1)), BM_CLICK, 0, 0);
    EXPECT_EQ(form.Opt(0).Value(), vbFalse);
    EXPECT_EQ(form.Opt(1).Value(), vbTrue);
    SendMessageW(WindowOf(form, form.Opt(1)), BM_CLICK, 0, 0);  // already selected
    form.Opt(0).SetValue(vbTrue);
    EXPECT_EQ(form.Opt(1).Value(), vbFalse);
    // Two entries for three actions: the click on the selected button raises nothing, and neither
    // does a button that loses its selection to another.
    EXPECT_EQ(form.log, (Log{"Opt 1", "Opt 0"}));
    // The window's own group is another.
    EXPECT_EQ(form.Other(0).Value(), vbTrue);
    form.Other(1).SetValue(vbTrue);
    EXPECT_EQ(form.Opt(0).Value(), vbTrue);
    EXPECT_EQ(form.Other(0).Value(), vbFalse);
    EXPECT_EQ(form.log, (Log{"Opt 1", "Opt 0", "Other 1"}));
}

// The arrows go round a group, selecting the button they come to.
TEST_F(ControlsTest, ArrowKeysSelectTheNextOptionButtonOfTheGroup) {
    form.Opt(0).SetFocus();
    struct Step {
        WPARAM key;
        int selected;
    } steps[] = {{VK_DOWN, 1}, {VK_DOWN, 0}, {VK_LEFT, 1}, {VK_RIGHT, 0}};
    // With two buttons, Down from 1 and Left from 0 both wrap round. The key goes to whichever
    // button has the focus, since that moves along with the selection.
    for (const Step& step : steps) {
        SendMessageW(GetFocus(), WM_KEYDOWN, step.key, 0);
        EXPECT_EQ(GetFocus(), WindowOf(form, form.Opt(step.selected))) << step.key;
        EXPECT_EQ(form.Opt(step.selected).Value(), vbTrue);
    }
    EXPECT_EQ(form.log, (Log{"Opt 1", "Opt 0", "Opt 1", "Opt 0"}));
    EXPECT_EQ(form.Other(0).Value(), vbTrue);  // another group's
}

// Tab comes to a group of option buttons at its selected one, however it was selected.
TEST_F(ControlsTest, TabComesToTheSelectedOptionButton) {
    // Sends Tab to the control's window even if the focus is elsewhere, and gives back the window
    // that has the focus afterwards.
    auto tabFrom = [&](const Control& control) {
        SendMessageW(WindowOf(form, control), WM_KEYDOWN, VK_TAB, 0);
        return GetFocus();
    };
    form.Chk.SetFocus();
    EXPECT_EQ(tabFrom(form.Chk), WindowOf(form, form.Opt(0)));
    // The group is one stop: Tab goes from Opt(0) to the list box and passes over Opt(1), though
    // that is next by TabIndex.
    EXPECT_EQ(tabFrom(form.Opt(0)), WindowOf(form, form.Lst));
    // Selected by the program while the focus is on the list box, so the group must follow the
    // selection and not the button that last had the focus.
    form.Opt(1).SetValue(vbTrue);
    EXPECT_EQ(tabFrom(form.Chk), WindowOf(form, form.Opt(1)));
}

TEST_F(ControlsTest, FramePlacesItsControlsFromItsCorner) {
    HWND frame = WindowOf(form, form.Frame1);
    HWND option = WindowOf(form, form.Opt(0));
    EXPECT_EQ(GetParent(option), frame);
    RECT r;
    GetWindowRect(option, &r);
    // Two points, the corners of the rectangle, go from the screen to the frame's inside. At 96
    // DPI a pixel is 15 twips, so 150 and 300 are 10 and 20 pixels and come back exactly.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(ToTwips(r.left), 150);
    EXPECT_EQ(ToTwips(r.top), 300);
    EXPECT_EQ(form.Frame1.Caption(), u"設定");
    // Its inside is painted, below its controls too.
    RedrawWindow(frame, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(frame);
    // The second button ends at 690 + 345 = 1035 twips and the frame at 1500, so 1200 lies on the
    // frame's own surface.
    const COLORREF inside =
        GetPixel(dc, forms_detail::ToPixels(1000), forms_detail::ToPixels(1200));
    ReleaseDC(frame, dc);
    EXPECT_EQ(inside, GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlsTest, ListBoxKeepsItsEntriesAndRaisesClickOnEveryChangeOfSelection) {
    HWND list = WindowOf(form, form.Lst);
    // In falling order, so that a list that sorted them would fail below. The line break in the
    // second must come back with the entry.
    for (const char16_t* item : {u"099: z", u"050: y\r\nmore", u"000: x"}) {
        form.Lst.AddItem(item);
    }
    EXPECT_EQ(form.Lst.ListCount(), 3);
    EXPECT_EQ(form.Lst.ListIndex(), -1);
    EXPECT_EQ(form.Lst.List(1), u"050: y\r\nmore");
    // An index past the end or below zero gives an empty text.
    EXPECT_EQ(form.Lst.List(7), u"");
    EXPECT_EQ(form.Lst.List(-1), u"");
    // With nothing selected the first key that moves selects an entry: Down the first.
    SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(form.Lst.ListIndex(), 0);
    form.Lst.SetListIndex(-1);
    // After SetListIndex(-1), which raises Click itself.
    form.log.clear();
    RECT row;
    SendMessageW(list, LB_GETITEMRECT, 1, LPARAM(&row));
    const LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    // The messages of a real double click: press, release, double press, release. The second press
    // finds its row already selected, so it raises DblClk without another Click.
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(list, WM_LBUTTONUP, 0, at);
    SendMessageW(list, WM_KEYDOWN, VK_DOWN, 0);
    form.Lst.SetListIndex(0);
    form.Lst.SetListIndex(0);
    form.Lst.SetListIndex(-1);
    // Down moves from 1 to 2. Of the three SetListIndex calls the second changes nothing and
    // leaves no entry, while taking the selection away counts as a change.
    EXPECT_EQ(form.log, (Log{"Lst 1", "Lst double 1", "Lst 2", "Lst 0", "Lst -1"}));
    form.Lst.Clear();
    EXPECT_EQ(form.Lst.ListCount(), 0);
}

TEST_F(ControlsTest, PictureBoxSizesItselfToTheProgramIcon) {
    // The icon is 32 pixels at 96 DPI and grows with the screen's: at 144 DPI it is 48.
    EXPECT_EQ(form.Pic.Width(), ToTwips(MulDiv(32, forms_detail::LogicalDpi(), 96)));
    EXPECT_EQ(form.Pic.Height(), form.Pic.Width());
    HWND picture = WindowOf(form, form.Pic);
    SendMessageW(picture, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(GetFocus(), picture);  // it takes the focus
}
