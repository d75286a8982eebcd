// The history window on the offscreen platform, over history files in a fresh program folder.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/frmHistory.h"
#include "forms/アルベドめいん.h"
#include "modules/history_store.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"
#include "temp_folder.h"

namespace {

QWidget* WindowOf(Form& form) {
    return forms_detail::ImplOf(form).window;
}

// Looked up anew on each call, because the tests unload and reopen the window and a kept pointer
// would then point to a destroyed widget.
QListWidget* ListWidget() {
    return WindowOf(*Forms::frmHistory)->findChild<QListWidget*>();
}

QPlainTextEdit* TextWidget() {
    return WindowOf(*Forms::frmHistory)->findChild<QPlainTextEdit*>();
}

QLabel* SplitterWidget() {
    return WindowOf(*Forms::frmHistory)->findChild<QLabel*>();
}

// A widget has no window handle until its native window is made; until then the answer is false.
bool IsTopmost(QWidget* window) {
    return window->windowHandle() &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// The entries from top to bottom, read from the form's own list and not from the widget; going
// through the handle loads the form if it is not loaded.
std::vector<std::u16string> Entries() {
    std::vector<std::u16string> entries;
    for (int i = 0; i < Forms::frmHistory->lst履歴一覧.ListCount(); ++i) {
        entries.push_back(Forms::frmHistory->lst履歴一覧.List(i));
    }
    return entries;
}

// Gives each test its own program folder with an empty history folder, and windows that start
// unloaded. The forms are global to the process, so whatever a test leaves in them would reach the
// next one if TearDown did not unload them.
class HistoryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        recording::GiveAnimationDuration(0);
        // Must come before a form is touched, since the history window looks for its files under
        // this folder when it opens.
        recording::GiveProgramFolder(DecodeUtf8(program_.path()));
        std::filesystem::create_directory(Folder());
        // The toolkit learns the frame of a tool window when the first one shows, and raises
        // no Resize for the frame that it then adds; opening one first gives every test the
        // outer size from the start.
        static const bool framed = [] {
            // Being the initialiser of a static, this runs only in the first test's SetUp. The
            // main window is unloaded as well, because the history window takes its place and its
            // topmost option from it and can have loaded it.
            Forms::frmHistory->Show();
            Forms::frmHistory.Unload();
            Forms::アルベドめいん.Unload();
            QCoreApplication::processEvents();
            return true;
        }();
        (void)framed;
    }
    void TearDown() override {
        Forms::frmHistory.Unload();
        Forms::アルベドめいん.Unload();
        QCoreApplication::processEvents();  // the unloaded windows are destroyed
    }

    std::string Folder() const { return program_ / "History"; }
    std::string File(int number) const { return HistoryFilePath(Folder(), number); }
    void Put(int number, const std::string& bytes) const { PutFile(File(number), bytes); }

    // Opens the window as the menu item does, with the main window in front of it.
    frmHistory& Open() {
        Forms::アルベドめいん->Show();
        Forms::frmHistory->Show();
        // The wait lets the window become active and take the focus before keys are sent. It is an
        // EXPECT because the fatal ASSERT macros work only in functions that return void. The
        // reference returned below is good until the form is unloaded.
        EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(*Forms::frmHistory)));
        return *Forms::frmHistory;
    }

    // Presses a key in the list, as the user does with the list focused.
    static void Key(Qt::Key key) { QTest::keyClick(ListWidget(), key); }
    // Clicks an entry with the mouse, or double-clicks it.
    static void ClickEntry(int index, bool twice = false) {
        QListWidget* list = ListWidget();
        QWindow* window = WindowOf(*Forms::frmHistory)->windowHandle();
        // The event goes to the native window, as a real click does, so the row's centre is mapped
        // from the viewport to window coordinates. Row 0 is the highest file number.
        const QPoint at = list->viewport()->mapTo(list->window(),
                                                  list->visualItemRect(list->item(index)).center());
        if (twice) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
        }
    }

    // Replaces the text of the box below the list, going there and back with Tab.
    static void TypeInTheBox(const char* text) {
        // Everything is selected and deleted before typing, so an empty text leaves the box
        // emptied and not unchanged. Shift+Tab ends on the list, ready for a following Enter.
        QTest::keyClick(ListWidget(), Qt::Key_Tab);
        QTest::keyClick(TextWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(TextWidget(), Qt::Key_Delete);
        QTest::keyClicks(TextWidget(), text);
        QTest::keyClick(TextWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }

  private:
    TempFolder program_;
};

// A fraction of quarter twips to the nearest twip, halves to the even twip.
int32_t NearestOfQuarters(int64_t quarters) {
    // Rounds down for negative values too, where plain division would round towards zero: -42
    // quarters give -((42 + 3) / 4) = -11.
    const int64_t whole = quarters >= 0 ? quarters / 4 : -((-quarters + 3) / 4);
    // Because whole is rounded down, the rest is 0 to 3 for either sign; for -42 it is -42 + 44 =
    // 2, a half.
    const int64_t rest = quarters - whole * 4;
    // On a half, an odd whole goes up by one and an even one stays: -11 with rest 2 gives -10, and
    // 10 with rest 2 gives 10.
    return int32_t(rest < 2 ? whole : rest > 2 ? whole + 1 : whole + (whole & 1));
}

// Checks the helper by itself, since the placement test below takes its expected values from it:
// 42 quarters are 10.5 and go down to 10, while 46 are 11.5 and go up to 12.
TEST(HistoryPlaceRounding, QuartersRoundToTheNearestTwipHalvesToEven) {
    EXPECT_EQ(NearestOfQuarters(4 * 10 + 1), 10);
    EXPECT_EQ(NearestOfQuarters(4 * 10 + 2), 10);
    EXPECT_EQ(NearestOfQuarters(4 * 11 + 2), 12);
    EXPECT_EQ(NearestOfQuarters(4 * 10 + 3), 11);
    EXPECT_EQ(NearestOfQuarters(-4 * 10 - 2), -10);
}

TEST_F(HistoryWindowTest, OpensWithItsLayoutAndTheListFocused) {
    Put(0, "a\r\n");
    frmHistory& history = Open();
    EXPECT_EQ(history.Caption(), u"履歴一覧");
    EXPECT_TRUE(WindowOf(history)->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(WindowOf(history)->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(WindowOf(history)->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The layout fixes the client area, while the control sizes checked below follow the outer
    // width and height, frame included.
    EXPECT_EQ(history.ScaleWidth(), 4680);
    EXPECT_EQ(history.ScaleHeight(), 3330);
    EXPECT_EQ(QApplication::focusWidget(), ListWidget());
    EXPECT_EQ(TextWidget()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(SplitterWidget()->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(SplitterWidget()->text(), QString());
    EXPECT_EQ(history.txt履歴詳細.Text(), u"");
    // The first showing resized the controls to the window.
    for (Control* control :
         std::vector<Control*>{&history.lst履歴一覧, &history.lbl境界, &history.txt履歴詳細}) {
        // The outer width less 100, not the client width; this holds only if Resize has run with
        // the final frame.
        EXPECT_EQ(control->Width(), history.Width() - 100);
    }
    EXPECT_EQ(history.lst履歴一覧.Height(), 2220);
    EXPECT_EQ(history.txt履歴詳細.Top(), 2280);
    // The box starts at 2280, and another 350 of the outer height stays free below it.
    EXPECT_EQ(history.txt履歴詳細.Height(), history.Height() - 2280 - 350);
    // Tab goes to the text box and comes back; the box never takes it as a character.
    QTest::keyClick(ListWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), TextWidget());
    QTest::keyClick(TextWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ListWidget());
    EXPECT_EQ(history.txt履歴詳細.Text(), u"");
}

TEST_F(HistoryWindowTest, IsPlacedByTheMainWindowsSizeOnly) {
    const int64_t screenW = Screen.Width(), screenH = Screen.Height();
    struct Case {
        int32_t left, top, width, height;
    };
    // Sizes that give whole twips and halves of either parity, at different places.
    for (const Case c :
         {Case{0, 0, 6930, 2760}, Case{3000, 1500, 6930, 2760}, Case{15, 30, 6915, 2790},
          Case{900, 600, 7005, 2775}, Case{0, 0, 6000, 3001}}) {
        // Moved before the history window opens, as the place is worked out from the main window's
        // size at that time.
        Forms::アルベドめいん->Move(c.left, c.top, c.width, c.height);
        frmHistory& history = Open();
        const int64_t w = history.Width(), h = history.Height();
        // In quarters this is half the height that the main window leaves on the screen, less a
        // quarter of the history window's own. With a screen 12000 high, a main window of 2760 and
        // a history window of 3600, it is (2 * 9240 - 3600) / 4 = 3720.
        EXPECT_EQ(history.Top(), NearestOfQuarters(2 * (screenH - c.height) - h))
            << c.width << "x" << c.height;
        // Sideways the quarter is added instead of taken off. The main window's own left and top
        // do not enter, which the cases at different places show.
        EXPECT_EQ(history.Left(), NearestOfQuarters(2 * (screenW - c.width) + w))
            << c.width << "x" << c.height;
        // Unloaded so that the next case loads the window again and places it for the new size.
        Forms::frmHistory.Unload();
    }

    // Minimised, it is centred on the screen.
    Forms::アルベドめいん->SetWindowState(vbMinimized);
    ASSERT_EQ(Forms::アルベドめいん->WindowState(), vbMinimized);
    // Shown directly and not through Open, which would also show the minimised main window again.
    frmHistory& history = *Forms::frmHistory;
    history.Show();
    // Twice the free height in quarters is half of it, which centres the window; the main window's
    // size no longer counts.
    EXPECT_EQ(history.Top(), NearestOfQuarters(2 * (screenH - history.Height())));
    EXPECT_EQ(history.Left(), NearestOfQuarters(2 * (screenW - history.Width())));
}

TEST_F(HistoryWindowTest, ListsEveryFileNewestNumberFirstWithItsFirstLine) {
    for (int n = 0; n < kHistoryFileCount; ++n) {
        Put(n, "text " + std::to_string(n) + "\r\nsecond line\r\n");
    }
    Open();
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front(), u"099: text 99");
    // With no gaps, row i holds file 99 - i, so row 92 is file 7. The number is padded to three
    // digits.
    EXPECT_EQ(entries[92], u"007: text 7");
    EXPECT_EQ(entries.back(), u"000: text 0");
    EXPECT_EQ(Forms::frmHistory->lst履歴一覧.ListIndex(), -1);
}

TEST_F(HistoryWindowTest, SkipsMissingNumbersAndIgnoresOtherFiles) {
    Put(0, "zero\r\n");
    Put(3, "three\r\n");
    Put(7, "seven\r\n");
    // Three near misses: a number past the last one, a name with a dot in front, and a number
    // without its leading zeros. The expected list has none of them.
    PutFile(Folder() + "/Hist100.bak", "other\r\n");
    PutFile(Folder() + "/.Hist005.bak", "hidden\r\n");
    PutFile(Folder() + "/Hist5.bak", "other\r\n");
    std::filesystem::create_directory(File(9));  // a folder of a valid name counts as missing
    Open();
    EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"007: seven", u"003: three", u"000: zero"}));
}

TEST_F(HistoryWindowTest, AnEntryIsTheNumberAndTheFirstLineOfAnyEncoding) {
    struct Case {
        std::string bytes;
        std::u16string entry;
    };
    const Case cases[] = {
        {"\r\n", u"000: "},                      // an empty input that was stored
        {"\x82\xa9\x82\xc8\r\n", u"000: かな"},  // code page 932
        {"\xEF\xBB\xBF\xF0\x9F\x98\x80\xE3\x81\x82\r\n", u"000: 😀あ"},  // UTF-8 after its mark
        {"a\nb\r\nc\r\n", u"000: a\nb"},  // a lone LF stays in the line
        {"a\rb\r\n", u"000: a"},          // a lone CR ends it
        {"no line end", u"000: no line end"},
    };
    for (const Case& c : cases) {
        // File 0 is written again for each case, and the window is closed at the end of the round
        // because it reads the files only when it opens.
        Put(0, c.bytes);
        Open();
        EXPECT_EQ(Entries(), std::vector<std::u16string>{c.entry});
        Forms::frmHistory.Unload();
    }
}

// Unlike a missing number, which is skipped, an empty file stops the listing. Going down from 4,
// an empty file 2 leaves 4 and 3, and files 1 and 0 are not reached although they have text.
TEST_F(HistoryWindowTest, AFileWithoutAFirstLineEndsTheList) {
    using Entries_ = std::vector<std::u16string>;
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        Entries_ entries;
    };
    const Case cases[] = {
        {"empty",
         [](const std::string& path) { PutFile(path, ""); },
         {u"004: text 4", u"003: text 3"}},
        // Only the first line is read, so no size is too large to list.
        {"larger than a whole file may be",
         [](const std::string& path) {
             PutFile(path, "x\r\n");
             std::filesystem::resize_file(path, kMaxReadSize + 1);  // sparse, cheap
         },
         {u"004: text 4", u"003: text 3", u"002: x", u"001: text 1", u"000: text 0"}},
    };
    for (const Case& c : cases) {
        // All five files are written again, which undoes what the case before did to file 2.
        for (int n = 0; n < 5; ++n) {
            Put(n, "text " + std::to_string(n) + "\r\n");
        }
        c.make(File(2));
        Open();
        EXPECT_EQ(Entries(), c.entries) << c.what;
        Forms::frmHistory.Unload();
    }
}

TEST_F(HistoryWindowTest, WithoutAHistoryFolderTheListIsEmpty) {
    // This call removes a directory only if it is empty, which it is here, as SetUp has just made
    // it.
    std::filesystem::remove(Folder());
    Open();
    EXPECT_TRUE(Entries().empty());
    PutFile(Folder(), "a plain file where the folder should be");
    Forms::frmHistory.Unload();
    Open();
    EXPECT_TRUE(Entries().empty());
}

TEST_F(HistoryWindowTest, SelectingAnEntryShowsTheWholeFileWithCrLfAfterEveryLine) {
    Put(0, "zero\r\n");
    Put(1, "first\r\nsecond\rthird\nstill third");
    frmHistory& history = Open();
    // Row 0 is file 1, the higher number. Its lone CR ends a line and comes out as CR LF, its lone
    // LF stays inside the line, and the last line gains the line end it lacked.
    ClickEntry(0);
    EXPECT_EQ(history.lst履歴一覧.ListIndex(), 0);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"first\r\nsecond\r\nthird\nstill third\r\n");
    Key(Qt::Key_Down);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"zero\r\n");
    // A selection made by code must load the file just as the mouse and the keys do.
    history.lst履歴一覧.SetListIndex(0);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"first\r\nsecond\r\nthird\nstill third\r\n");
}

// As in the system's list box, nothing selected means the cursor is on no entry: the first key
// that moves it selects an entry, and every later one the entry it lands on.
TEST_F(HistoryWindowTest, EveryKeyThatMovesTheCursorSelectsAndShowsAnEntry) {
    struct Case {
        int files;
        std::vector<Qt::Key> keys;
        int selected;  // -1: none
    };
    const Case cases[] = {
        {0, {Qt::Key_Down}, -1},
        {0, {Qt::Key_Home}, -1},
        {0, {Qt::Key_Up}, -1},
        {0, {Qt::Key_End}, -1},
        {0, {Qt::Key_PageDown}, -1},
        {1, {Qt::Key_Down}, 0},
        {1, {Qt::Key_Home}, 0},
        {1, {Qt::Key_Up}, 0},
        {1, {Qt::Key_End}, 0},
        {1, {Qt::Key_PageDown}, 0},
        {1, {Qt::Key_PageUp}, 0},
        {3, {Qt::Key_Down}, 0},
        {3, {Qt::Key_Home}, 0},
        {3, {Qt::Key_Up}, 0},
        {3, {Qt::Key_End}, 2},
        {3, {Qt::Key_PageDown}, 2},  // the list is taller than three rows
        {3, {Qt::Key_PageUp}, 0},
        {3, {Qt::Key_Down, Qt::Key_Down}, 1},
        {3, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 2},
        {3, {Qt::Key_End, Qt::Key_Up}, 1},
        {3, {Qt::Key_End, Qt::Key_Home}, 0},
        {3, {Qt::Key_End, Qt::Key_PageUp}, 0},
    };
    const std::u16string texts[] = {u"zero\r\n", u"one\r\n", u"two\r\n"};  // by file number
    for (const Case& c : cases) {
        // Each case gets an empty folder and then files numbered from 0 without a gap, so the row
        // of each text can be computed.
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        for (int n = 0; n < c.files; ++n) {
            Put(n, EncodeUtf8(texts[n]));
        }
        frmHistory& history = Open();
        QString keys;
        for (Qt::Key key : c.keys) {
            Key(key);
            keys += QKeySequence(key).toString() + ' ';
        }
        const std::string what = std::to_string(c.files) + " files, " + keys.toStdString();
        EXPECT_EQ(history.lst履歴一覧.ListIndex(), c.selected) << what;
        // Rows run against the file numbers: with three files, End selects row 2, which is file 3
        // - 1 - 2 = 0 and shows "zero". With nothing selected the box must be empty.
        EXPECT_EQ(history.txt履歴詳細.Text(),
                  c.selected < 0 ? u"" : texts[c.files - 1 - c.selected])
            << what;
        Forms::frmHistory.Unload();
    }

    // In a list longer than a page, PageDown goes a page below the first entry, as from it.
    for (int n = 0; n < 40; ++n) {
        Put(n, "text\r\n");
    }
    Open();
    Key(Qt::Key_Home);
    Key(Qt::Key_PageDown);
    // The page's length depends on how many rows fit, so it is measured and not written down as a
    // number. The two bounds make sure that the key moved and that it did not merely stop at the
    // last of the 40 rows.
    const int pageBelowFirst = Forms::frmHistory->lst履歴一覧.ListIndex();
    EXPECT_GT(pageBelowFirst, 0);
    EXPECT_LT(pageBelowFirst, 39);
    Forms::frmHistory.Unload();
    Open();
    Key(Qt::Key_PageDown);
    // The window was opened anew and PageDown was the first key, so this shows that an unset
    // cursor pages as if it stood on the first row.
    EXPECT_EQ(Forms::frmHistory->lst履歴一覧.ListIndex(), pageBelowFirst);
}

TEST_F(HistoryWindowTest, AnEntryWhoseFileIsGoneKeepsTheTextOneThatCannotBeReadEmptiesIt) {
    for (int n = 0; n < 3; ++n) {
        Put(n, "text " + std::to_string(n) + "\r\n");
    }
    frmHistory& history = Open();
    // With three files, row 2 is file 0, row 1 is file 1 and row 0 is file 2. Starting here makes
    // each later selection a real change.
    history.lst履歴一覧.SetListIndex(2);
    // A text that no file holds, so that a kept text can be told from one loaded again.
    history.txt履歴詳細.SetText(u"edited");
    std::filesystem::remove(File(2));
    history.lst履歴一覧.SetListIndex(0);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"edited");
    // One byte over the limit for reading a whole file: the file is there but cannot be read, so
    // the box is emptied. A file that is gone leaves the box as it was.
    std::filesystem::resize_file(File(1), kMaxReadSize + 1);
    history.lst履歴一覧.SetListIndex(1);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"");
    history.txt履歴詳細.SetText(u"edited");
    std::filesystem::remove_all(Folder());
    history.lst履歴一覧.SetListIndex(2);
    EXPECT_EQ(history.txt履歴詳細.Text(), u"edited");
}

TEST_F(HistoryWindowTest, EnterOrADoubleClickPutsTheShownTextBackAndEscOnlyCloses) {
    struct Case {
        const char* what;
        // Lambdas without captures convert to this plain function pointer; they reach the windows
        // through the global handles.
        void (*act)();
        std::u16string input;
    };
    const Case cases[] = {
        {"Enter", [] { ClickEntry(0), Key(Qt::Key_Return); }, u"one\r\ntwo\r\n"},
        {"double click", [] { ClickEntry(1, true); }, u"zero\r\n"},  // shows the entry first
        {"Esc", [] { ClickEntry(0), Key(Qt::Key_Escape); }, u"typed before"},
    };
    Put(0, "zero\r\n");
    Put(1, "one\r\ntwo\r\n");
    for (const Case& c : cases) {
        // Set again for every case, since the one before may have replaced it; after Esc this same
        // text must still be there.
        Forms::アルベドめいん->TxtMain.SetText(u"typed before");
        Open();
        c.act();
        // Asked of the handle itself, because going through it to the form would load the form
        // again.
        EXPECT_FALSE(Forms::frmHistory.IsLoaded()) << c.what;
        EXPECT_EQ(Forms::アルベドめいん->TxtMain.Text(), c.input) << c.what;
    }
}

// A key that chose nothing must not wipe what the user typed into the input box; what the user
// chose or typed in the box, even an empty text, goes back.
TEST_F(HistoryWindowTest, EnterOrADoubleClickBeforeAnyEntryIsShownKeepsTheInput) {
    struct Case {
        const char* what;
        int files;
        void (*act)();
        std::u16string input;
    };
    const Case cases[] = {
        {"Enter in an empty list", 0, [] { Key(Qt::Key_Return); }, u"typed before"},
        {"Enter before a selection", 2, [] { Key(Qt::Key_Return); }, u"typed before"},
        {"double click below the entries", 2,
         [] {
             // A point 5 pixels inside the bottom left corner of the rows' area. Two entries do
             // not reach that far down, so the double click hits no entry.
             QWidget* rows = ListWidget()->viewport();
             QTest::mouseDClick(WindowOf(*Forms::frmHistory)->windowHandle(), Qt::LeftButton, {},
                                rows->mapTo(rows->window(), QPoint(5, rows->height() - 5)));
         },
         u"typed before"},
        {"Enter after typing in the box", 2, [] { TypeInTheBox("new"), Key(Qt::Key_Return); },
         u"new"},
        {"Enter after emptying a shown entry", 2,
         [] { ClickEntry(0), TypeInTheBox(""), Key(Qt::Key_Return); }, u""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directory(Folder());
        for (int n = 0; n < c.files; ++n) {
            Put(n, "text " + std::to_string(n) + "\r\n");
        }
        Forms::アルベドめいん->TxtMain.SetText(u"typed before");
        Open();
        c.act();
        EXPECT_FALSE(Forms::frmHistory.IsLoaded()) << c.what;
        // The two cases with typing show that it is the user's change that counts, not whether the
        // box holds text: an emptied entry replaces the input with an empty text.
        EXPECT_EQ(Forms::アルベドめいん->TxtMain.Text(), c.input) << c.what;
    }
}

TEST_F(HistoryWindowTest, TextEditedInTheBoxIsWhatGoesBack) {
    Put(0, "zero\r\n");
    frmHistory& history = Open();
    ClickEntry(0);
    QTest::keyClick(ListWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), TextWidget());
    // Ctrl+End goes behind the final line end, so the typed word starts a line of its own.
    QTest::keyClick(TextWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(TextWidget(), "more");
    EXPECT_EQ(history.txt履歴詳細.Text(), u"zero\r\nmore");
    // Enter has to be pressed in the list, so the focus goes back there first; the edited text
    // must survive the change of focus.
    QTest::keyClick(TextWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), ListWidget());
    Key(Qt::Key_Return);
    EXPECT_EQ(Forms::アルベドめいん->TxtMain.Text(), u"zero\r\nmore");
}

TEST_F(HistoryWindowTest, TheTextBoxFollowsTheWindowsSizeAndKeepsOneTwipAtLeast) {
    frmHistory& history = Open();
    history.Move(history.Left(), history.Top(), 6000, 5000);
    // The outer width less 100, here 6000 - 100.
    EXPECT_EQ(history.lst履歴一覧.Width(), 5900);
    EXPECT_EQ(history.lbl境界.Width(), 5900);
    EXPECT_EQ(history.txt履歴詳細.Width(), 5900);
    EXPECT_EQ(history.txt履歴詳細.Height(), 5000 - 2280 - 350);
    EXPECT_EQ(history.lst履歴一覧.Height(), 2220);
    history.SetHeight(2600);
    // 2600 - 2280 - 350 would be -30, so the height is held at 1 while the box keeps its top.
    EXPECT_EQ(history.txt履歴詳細.Height(), 1);
    EXPECT_EQ(history.txt履歴詳細.Top(), 2280);
}

TEST_F(HistoryWindowTest, DraggingTheSplitterSharesTheHeight) {
    frmHistory& history = Open();
    history.SetHeight(6000);
    QLabel* splitter = SplitterWidget();
    // The test mouse works in pixels and the form in twips, so every distance dragged is
    // multiplied by this.
    const int tpp = Screen.TwipsPerPixelY();
    // The splitter sits right under the list and the text box starts 50 below the splitter's top.
    // A list 200 high leaves 6000 - 200 - 50 - 350 = 5400 for the box, and never less than 1.
    auto expectListHeight = [&](int32_t listHeight) {
        EXPECT_EQ(history.lst履歴一覧.Height(), listHeight);
        EXPECT_EQ(history.lbl境界.Top(), listHeight);
        EXPECT_EQ(history.txt履歴詳細.Top(), listHeight + 50);
        EXPECT_EQ(history.txt履歴詳細.Height(), std::max(6000 - listHeight - 50 - 350, 1));
    };

    // Moving without a pressed button does nothing.
    QTest::mouseMove(splitter, QPoint(10, 20));
    EXPECT_EQ(history.lst履歴一覧.Height(), 2220);
    EXPECT_EQ(history.txt履歴詳細.Top(), 2280);

    QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(10, 2));
    // The list grows by the pointer's place below the splitter's top edge.
    QTest::mouseMove(splitter, QPoint(10, 20));
    // The pressed point, 2 pixels down, is not subtracted. At 15 twips a pixel the list becomes
    // 2220 + 300 = 2520 high.
    expectListHeight(2220 + 20 * tpp);
    // Upward past the list's top leaves it 200 high.
    QTest::mouseMove(splitter, QPoint(10, -400));
    expectListHeight(200);
    // No upper bound: past the window's bottom the text box keeps 1.
    QTest::mouseMove(splitter, QPoint(10, 600));
    // Positions count from the splitter, which has moved up to 200. At 15 twips a pixel this gives
    // 9200, more than the window's whole height.
    expectListHeight(200 + 600 * tpp);
    EXPECT_EQ(history.txt履歴詳細.Height(), 1);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(10, 600));

    // After the release moves do nothing.
    history.lbl境界.MouseMove(0, 0, 0, -3000);
    expectListHeight(200 + 600 * tpp);
}

TEST_F(HistoryWindowTest, OpensTopmostWhenTheOptionIsOnAndLeavesTheTopmostBandOnClosing) {
    for (bool topmost : {true, false}) {
        // The option is set before the window opens, because opening is when it is applied.
        Forms::アルベドめいん->mnu最前面.SetChecked(topmost);
        Open();
        // A QPointer turns null once its widget is destroyed, so the test can tell whether the
        // window still exists after the unload.
        const QPointer<QWidget> window = WindowOf(*Forms::frmHistory);
        EXPECT_EQ(IsTopmost(window), topmost);
        Forms::frmHistory.Unload();
        ASSERT_TRUE(window);  // destroyed later
        // Unloading only schedules the destruction, so the widget can still be asked for its flags
        // here; the events processed next destroy it before the following round.
        EXPECT_FALSE(IsTopmost(window));
        QCoreApplication::processEvents();
    }
}

TEST_F(HistoryWindowTest, ShowingItAgainWhileOpenKeepsItsListAndText) {
    Put(0, "zero\r\n");
    frmHistory& history = Open();
    ClickEntry(0);
    // Added while the window is open: if the menu item loaded the form again, this file would show
    // up in the list.
    Put(1, "one\r\n");
    Forms::アルベドめいん->mnu履歴.Click();
    // The same object as before, so the menu item did not replace the form.
    EXPECT_EQ(&*Forms::frmHistory, &history);
    EXPECT_EQ(Entries(), std::vector<std::u16string>{u"000: zero"});
    EXPECT_EQ(history.txt履歴詳細.Text(), u"zero\r\n");
    // Opened anew, it lists the files as they are now and shows nothing yet.
    Forms::frmHistory.Unload();
    QCoreApplication::processEvents();
    Open();
    EXPECT_EQ(Entries(), (std::vector<std::u16string>{u"001: one", u"000: zero"}));
    EXPECT_EQ(Forms::frmHistory->txt履歴詳細.Text(), u"");
}

TEST_F(HistoryWindowTest, TheMenuItemOpensItModeless) {
    Put(0, "zero\r\n");
    Forms::アルベドめいん->Show();
    QAction* item = nullptr;
    // The action is found by the text that the user sees, and triggering it then goes the way of a
    // real menu choice.
    for (QAction* action : WindowOf(*Forms::アルベドめいん)->findChildren<QAction*>()) {
        if (action->text() == QString::fromUtf8("履歴")) {
            item = action;
        }
    }
    // Ends the test if no such item exists, as the next line would otherwise call through a null
    // pointer.
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(Forms::frmHistory.IsLoaded());
    EXPECT_TRUE(Forms::frmHistory->Visible());
    EXPECT_EQ(Entries(), std::vector<std::u16string>{u"000: zero"});
    // A modal window would be returned here, so a null result shows that the main window stays
    // usable beside the history.
    EXPECT_FALSE(QApplication::activeModalWidget());
}

}  // namespace
