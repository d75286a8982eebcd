// Closing the main window ends the program: the options and the geometry go to the settings
// file key by key, the closing zoom plays, the other windows are unloaded, the notification-area
// icon is removed and the window procedure restored, in that order, whatever closes the window.

#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "forms/frmHistory.h"
#include "forms/frmVersion.h"
#include "modules/Module2.h"
#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/forms/detail/form_lifecycle.h"
#include "platform/profile/profile.h"
#include "platform/qt/detail/session_end.h"
#include "platform/win32/win32.h"
#include "program_test.h"
#include "qt_access.h"

namespace {

// What the program did, in order, as seen from the calls it makes.
std::vector<std::string>& Steps() {
    // One list serves the StepOf overloads, the wrapped unload handlers and the tests. It is made
    // on the first call and lasts for the whole run, so SetUp and Close empty it before anything
    // is counted from its start.
    static std::vector<std::string> steps;
    return steps;
}

// Set, the next zoom is where the session ends: a signal arrives while its loop runs.
bool signalDuringZoom = false;

// A missing string becomes "(null)", so a write without a key or value does not read like one with
// an empty string.
std::string Cp932ToUtf8(const std::optional<std::string>& text) {
    return text ? EncodeUtf8(DecodeCp932(*text)) : "(null)";
}

// Each step of the shutdown the platform is asked for, as it is asked.
struct StepOf {
    // The three parts are converted from code page 932 so that the tests can compare them with
    // UTF-8 literals: section 設定, key あにめ and value 0 become "write [設定] あにめ=0".
    void operator()(const recording::ProfileWriteCall& write) const {
        Steps().push_back("write [" + Cp932ToUtf8(write.section) + "] " + Cp932ToUtf8(write.key) +
                          "=" + Cp932ToUtf8(write.value));
    }
    void operator()(const recording::AnimationCall& zoom) const {
        // The flag is cleared in the same step that reads it, before the wait below runs the event
        // loop. Another zoom recorded during that wait therefore raises no further signal.
        if (std::exchange(signalDuringZoom, false)) {
            // The handler has to be in place before the signal is raised, because the default
            // action of SIGTERM would end the test process.
            forms_detail::CatchSessionEnd();
            raise(SIGTERM);
            // The wait runs the event loop, which gives the caught signal its chance to be acted
            // on while the zoom is still under way.
            QTest::qWait(50);
        }
        // A zoom recorded without a target counts as one to an all-zero rectangle; both read "zoom
        // to 0,0,0,0".
        const RECT to = zoom.to.value_or(RECT{});
        Steps().push_back("zoom to " + std::to_string(to.left) + "," + std::to_string(to.top) +
                          "," + std::to_string(to.right) + "," + std::to_string(to.bottom));
    }
    void operator()(const recording::WindowLongCall& set) const {
        // Hooking the window sets the same index with MainWindowProc as the value, so that value
        // is left out. Any other procedure put in place counts as the restore.
        if (set.nIndex == GWL_WNDPROC && set.dwNewLong != AddressOf(MainWindowProc)) {
            Steps().push_back("restore the window procedure");
        }
    }
    void operator()(const recording::NotifyIconCall& tray) const {
        if (tray.dwMessage == NIM_DELETE) {
            Steps().push_back("remove the icon");
        }
    }
    // std::visit needs an overload for each alternative of the call, so boxes have one too. They
    // are no step: the tests look at them through Boxes().
    void operator()(const recording::MsgBoxCall&) const {}
};

}  // namespace

namespace {

// The last three are signals: kill and timeout send SIGTERM, a closed terminal SIGHUP, Ctrl+C
// SIGINT.
enum class Closing { CloseBox, Code, SessionEnd, Terminate, HangUp, Interrupt };

// Fixture for one run of the program and its end. SetUp sends each recorded call to StepOf, which
// turns the relevant ones into text in Steps(); RecordUnload adds the unloads, which are no
// platform call. Close empties the list, closes the main window in the chosen way and runs the
// loop, after which a test compares the list, the settings file and the boxes. Tests with several
// cases call TearDown and SetUp themselves between two runs.
class ShutdownTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Steps().clear();
        recording::OnCall([](const recording::Call& call) { std::visit(StepOf(), call); });
    }

    // The program started, the main window at a known place and size.
    ::アルベドめいん& StartAt(int32_t left, int32_t top, int32_t width, int32_t height) {
        ::アルベドめいん& main = Start();
        // The move comes after start-up has placed the window, so it decides the geometry that
        // closing saves. The numbers are in the unit of the settings file: a height of 3015 is
        // written as FrmHeight=3015.
        main.Move(left, top, width, height);
        return main;
    }

    // Every unload of the window is a step.
    static void RecordUnload(Form& form, const std::string& name) {
        // The window's present handler is copied into the lambda before the assignment replaces
        // it, and is called afterwards with the same Cancel, so it can still refuse the unload.
        // The step is noted first and thus appears even for a refused unload. Wrapping a window
        // twice would note each unload twice.
        form.QueryUnload = [name, own = form.QueryUnload](int& Cancel, int UnloadMode) {
            Steps().push_back("unload " + name);
            if (own) {
                own(Cancel, UnloadMode);
            }
        };
    }

    // Closes the main window from the first step on and lets the loop run.
    void Close(::アルベドめいん& main, Closing how) {
        // Drops what start-up recorded, such as the opening zoom, so that the first entry is the
        // first step of the shutdown.
        Steps().clear();
        switch (how) {
            case Closing::CloseBox:
                // This goes through the Qt widget, as a click on the close box does, while the
                // next two cases unload the form directly and name the reason themselves.
                WidgetOf(main)->close();
                break;
            case Closing::Code:
                EXPECT_TRUE(UnloadForm(main, vbFormCode));
                break;
            case Closing::SessionEnd:
                EXPECT_TRUE(UnloadForm(main, vbAppWindows));
                break;
            case Closing::Terminate:
            case Closing::HangUp:
            case Closing::Interrupt:
                Signal(how == Closing::Terminate ? SIGTERM
                       : how == Closing::HangUp  ? SIGHUP
                                                 : SIGINT);
                break;
        }
        QCoreApplication::processEvents();
        // processEvents() alone does not deliver deferred deletions when no event loop is running,
        // so they are sent here explicitly before the tests look at what is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The signal handler only wakes the loop; the loop runs the shutdown.
    static void Signal(int number) {
        // Without the handler the default action of each of the three signals would end the test
        // process instead of the program under test.
        forms_detail::CatchSessionEnd();
        raise(number);
        // Polls while running the loop and gives up after five seconds, so a shutdown that never
        // comes is a failed check and not a hang.
        EXPECT_TRUE(QTest::qWaitFor([] { return !Forms::アルベドめいん.IsLoaded(); }, 5000));
    }

    // No window of the program is left: its message loop ends.
    static void ExpectEveryWindowGone() {
        // The first check covers whichever form is loaded; the named ones after it show in a
        // failure which window stayed. IsLoaded() is asked on the holder itself, since reaching
        // through it to the form would load the form again.
        EXPECT_FALSE(forms_detail::AnyFormLoaded());
        EXPECT_FALSE(Forms::アルベドめいん.IsLoaded());
        EXPECT_FALSE(Forms::FormSub.IsLoaded());
        EXPECT_FALSE(Forms::frmVersion.IsLoaded());
        EXPECT_FALSE(Forms::frmHistory.IsLoaded());
        EXPECT_EQ(TrayIconsPlaced(), 0);
    }

    std::string Settings() const { return PathOf("りゅっく.ini"); }

    // The bytes the profile functions make of before with these writes, in this order.
    std::string ProfileAfter(const std::optional<std::string>& before,
                             const std::vector<std::vector<std::u16string>>& writes) const {
        // The expected bytes are built in a file of their own, starting from the same contents and
        // using the same profile function, so comments, foreign keys and the order of sections are
        // compared as well.
        const std::string path = PathOf("expected.ini");
        if (before) {
            PutFile(path, *before);
        }
        // The writes made here are recorded like the program's own. The list is saved and put back
        // so that they leave no trace in it.
        const std::vector<std::string> steps = Steps();  // these writes are no step
        for (const auto& w : writes) {
            WritePrivateProfileStringA(EncodeCp932(w[0]).c_str(), EncodeCp932(w[1]).c_str(),
                                       EncodeCp932(w[2]).c_str(), path.c_str());
        }
        Steps() = steps;
        // If there is neither a starting file nor a write, the result is "(none)", a text that a
        // settings file is not expected to hold.
        return ReadFileBytes(path).value_or("(none)");
    }
};

// Section, key and value in the order in which closing writes them. The values mirror SetOptions:
// an unchecked item gives 0, a checked one 1, so a change in one place needs the same change in
// the other.
const std::vector<std::vector<std::u16string>> kOptionWrites{
    {u"設定", u"あにめ", u"0"},   {u"設定", u"最前面", u"1"}, {u"設定", u"常駐", u"1"},
    {u"設定", u"カタカナ", u"0"}, {u"設定", u"位置", u"1"},
};

// An earlier run's file, edited by hand: sections the other way round, a key of its own, a
// comment, and the keys in another order.
const std::string kEdited = EncodeCp932(
    u"; もじかえっこ\r\n[位置情報]\r\nFrmLeft=10\r\nFrmTop=20\r\nFrmWidth=8000\r\n"
    u"FrmHeight=3000\r\n[設定]\r\n位置=0\r\nあにめ=1\r\nメモ=そのまま\r\n常駐=1\r\n");

// The mix of checked and unchecked items makes a swapped pair or an inverted value show up in at
// least some of the keys. Keep it in step with kOptionWrites.
void SetOptions(::アルベドめいん& main) {
    main.mnuアニメ.SetChecked(false);
    main.mnu最前面.SetChecked(true);
    main.mnu常駐.SetChecked(true);
    main.mnuカタカナ.SetChecked(false);
    main.mnu位置.SetChecked(true);
}

TEST_F(ShutdownTest, EveryWayOfClosingWritesTheNineKeysInOrderAndEndsTheProgram) {
    struct FileCase {
        const char* what;
        std::optional<std::string> before;
    };
    const FileCase files[] = {{"no settings file", std::nullopt}, {"an edited file", kEdited}};
    const Closing closings[] = {Closing::CloseBox,  Closing::Code,   Closing::SessionEnd,
                                Closing::Terminate, Closing::HangUp, Closing::Interrupt};
    // A window partly off the left edge of the screen has a negative left.
    const std::vector<std::vector<std::u16string>> geometry{
        {u"位置情報", u"FrmHeight", u"3015"},
        {u"位置情報", u"FrmWidth", u"8025"},
        {u"位置情報", u"FrmTop", u"1200"},
        {u"位置情報", u"FrmLeft", u"-450"},
    };
    // Five option writes followed by four geometry writes make the nine that a window in its
    // normal state leaves.
    std::vector<std::vector<std::u16string>> nine = kOptionWrites;
    nine.insert(nine.end(), geometry.begin(), geometry.end());

    for (const FileCase& file : files) {
        for (Closing closing : closings) {
            // The way of closing appears in a failure as its enumerator's number, from 0 for
            // CloseBox to 5 for Interrupt.
            SCOPED_TRACE(std::string(file.what) + ", closing " +
                         std::to_string(static_cast<int>(closing)));
            if (file.before) {
                PutFile(Settings(), *file.before);
            }
            ::アルベドめいん& main = StartAt(-450, 1200, 8025, 3015);
            SetOptions(main);  // "常駐させる" is on: closing still ends the program
            ASSERT_EQ(TrayIconsPlaced(), 1);
            // ProfileAfter starts from the case's own bytes and not from the settings file, so
            // nothing the program wrote during start-up can slip into the expectation.
            const std::string expected = ProfileAfter(file.before, nine);

            Close(main, closing);
            // Only the writes are compared here. The zoom, the unloads and the two last steps
            // follow from the tenth entry on and have their own test below.
            std::vector<std::string> written(Steps().begin(), Steps().begin() + 9);
            EXPECT_EQ(written, (std::vector<std::string>{
                                   "write [設定] あにめ=0",
                                   "write [設定] 最前面=1",
                                   "write [設定] 常駐=1",
                                   "write [設定] カタカナ=0",
                                   "write [設定] 位置=1",
                                   "write [位置情報] FrmHeight=3015",
                                   "write [位置情報] FrmWidth=8025",
                                   "write [位置情報] FrmTop=1200",
                                   "write [位置情報] FrmLeft=-450",
                               }));
            EXPECT_EQ(ReadFileBytes(Settings()), expected);
            EXPECT_TRUE(Boxes().empty());
            ExpectEveryWindowGone();

            // The program has ended, so the next case needs a fresh fixture. The last SetUp of the
            // loop is matched by the TearDown that the test framework calls itself.
            TearDown();
            SetUp();
        }
    }
}

TEST_F(ShutdownTest, AMinimisedWindowWritesTheOptionsAndKeepsTheSavedGeometry) {
    struct Case {
        const char* what;
        std::optional<std::string> before;
    };
    const Case cases[] = {{"no settings file", std::nullopt}, {"an edited file", kEdited}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            PutFile(Settings(), *c.before);
        }
        ::アルベドめいん& main = StartAt(1500, 1200, 8025, 3015);
        SetOptions(main);
        main.SetWindowState(vbMinimized);
        ASSERT_EQ(main.WindowState(), vbMinimized);
        // Only the five options are expected. With the edited file FrmLeft=10, FrmTop=20,
        // FrmWidth=8000 and FrmHeight=3000 stay as they were; without a file no [位置情報] section
        // appears.
        const std::string expected = ProfileAfter(c.before, kOptionWrites);

        Close(main, Closing::CloseBox);
        EXPECT_EQ(ReadFileBytes(Settings()), expected);
        EXPECT_TRUE(Boxes().empty());
        ExpectEveryWindowGone();

        TearDown();
        SetUp();
    }
}

TEST_F(ShutdownTest, AWindowStateTheSystemReportsAfterTheCloseMakesNoWindowAgain) {
    ::アルベドめいん& main = Start();
    // Two changes of state in a row leave a report waiting in the event queue. The window is then
    // unloaded before the loop runs, and handling the late report must not load it again.
    main.SetWindowState(vbMinimized);
    main.SetWindowState(vbNormal);  // reported by the platform once the loop runs
    Close(main, Closing::Code);
    ExpectEveryWindowGone();
}

TEST_F(ShutdownTest, AReadOnlySettingsFileShowsABoxForEachKeyAndShutdownStillCompletes) {
    struct Case {
        const char* what;
        bool minimised;
        size_t boxes;
    };
    // One box is expected for each failed write: five options and four geometry keys make nine,
    // and a minimised window writes the options only.
    const Case cases[] = {{"shown", false, 9}, {"minimised", true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutFile(Settings(), kEdited);
        // The file stays readable for start-up, but writing to it fails. The mode is set after
        // PutFile, which has to write it first.
        ASSERT_EQ(chmod(Settings().c_str(), 0444), 0);
        ::アルベドめいん& main = Start();
        RecordUnload(*Forms::FormSub, "FormSub");
        if (c.minimised) {
            main.SetWindowState(vbMinimized);
        }

        Close(main, Closing::CloseBox);
        ASSERT_EQ(Boxes().size(), c.boxes);
        for (const recording::MsgBoxCall& box : Boxes()) {
            EXPECT_EQ(box.Prompt, u"いに書き込みえらー");
            EXPECT_EQ(box.Title, u"えらー");
            EXPECT_EQ(box.Buttons, 16);
        }
        EXPECT_EQ(ReadFileBytes(Settings()), kEdited);
        // The failed writes come earlier in the list, so the last four entries are the whole rest
        // of the shutdown, the same for a shown and a minimised window.
        const std::vector<std::string> tail(Steps().end() - 4, Steps().end());
        EXPECT_EQ(tail,
                  (std::vector<std::string>{"zoom to 0,0,0,0", "unload FormSub", "remove the icon",
                                            "restore the window procedure"}));
        ExpectEveryWindowGone();

        TearDown();
        SetUp();
    }
}

TEST_F(ShutdownTest, ASecondSignalDuringTheShutdownsMessageBoxesStartsNoSecondShutdown) {
    PutFile(Settings(), kEdited);
    ASSERT_EQ(chmod(Settings().c_str(), 0444), 0);
    ::アルベドめいん& main = Start();
    RecordUnload(*Forms::FormSub, "FormSub");
    recording::AnswerMsgBox([](const recording::MsgBoxCall&) {
        // The box being answered is already in the list, so a size of one means the first box. The
        // signal is raised for that one alone; the remaining eight are answered at once.
        if (Boxes().size() == 1) {
            raise(SIGTERM);
            QTest::qWait(50);  // the box's own loop runs meanwhile
        }
        return vbOK;
    });

    Close(main, Closing::Terminate);
    // A second shutdown started from within the first box would try the writes again and raise the
    // number of boxes above nine.
    EXPECT_EQ(Boxes().size(), 9u);
    const std::vector<std::string> tail(Steps().end() - 4, Steps().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"zoom to 0,0,0,0", "unload FormSub",
                                              "remove the icon", "restore the window procedure"}));
    EXPECT_EQ(std::count(Steps().begin(), Steps().end(), "unload FormSub"), 1);
    ExpectEveryWindowGone();
}

TEST_F(ShutdownTest, ASignalDuringTheOpeningZoomEndsTheProgramOnceTheWindowHasLoaded) {
    // As the program starts its first window.
    forms_detail::HoldSessionEnd(true);
    // The signal is raised from StepOf when the opening zoom is recorded, that is, inside Start().
    // As the session end is held, start-up must run to its finish first, which the next four
    // checks confirm.
    signalDuringZoom = true;
    ::アルベドめいん& main = Start();
    EXPECT_TRUE(Forms::アルベドめいん.IsLoaded());
    EXPECT_TRUE(Forms::FormSub.IsLoaded());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(TrayIconsPlaced(), 1);

    Steps().clear();
    // Letting go has to run the held shutdown by itself: the line after it delivers deferred
    // deletions only, no other events.
    forms_detail::HoldSessionEnd(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GE(Steps().size(), 9u);
    // SetOptions was not called, so the option still has its start-up value, and 1 is written
    // where the other tests see 0.
    EXPECT_EQ(Steps()[0], "write [設定] あにめ=1");
    ExpectEveryWindowGone();
}

TEST_F(ShutdownTest, TheOtherWindowsGoInOrderThenTheIconThenTheWindowProcedureOnce) {
    struct Case {
        const char* what;
        bool version, history, resultClosed;
        std::vector<std::string> unloads;
    };
    const Case cases[] = {
        {"all windows loaded",
         true,
         true,
         false,
         {"unload FormSub", "unload frmVersion", "unload frmHistory"}},
        {"only the result window", false, false, false, {"unload FormSub"}},
        {"the history window", false, true, false, {"unload FormSub", "unload frmHistory"}},
        {"the result window closed with its close box", true, false, true, {"unload frmVersion"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::アルベドめいん& main = Start();
        RecordUnload(*Forms::FormSub, "FormSub");
        if (c.version) {
            // Reaching through the holder loads the window, so wrapping its handler is also what
            // makes it one of the loaded windows. The flags therefore decide both what is loaded
            // and what is recorded.
            RecordUnload(*Forms::frmVersion, "frmVersion");
        }
        if (c.history) {
            RecordUnload(*Forms::frmHistory, "frmHistory");
        }
        if (c.resultClosed) {
            // This unload is recorded too, but Close empties the list before the shutdown begins,
            // so the window must not appear in the expected steps.
            UnloadForm(*Forms::FormSub, vbFormControlMenu);
            QCoreApplication::processEvents();
            ASSERT_FALSE(Forms::FormSub.IsLoaded());
        }

        Close(main, Closing::CloseBox);
        // Only the writes come before the zoom; nothing is made or unloaded twice.
        ASSERT_EQ(Steps().size(), 9 + 1 + c.unloads.size() + 2);
        std::vector<std::string> expected{"zoom to 0,0,0,0"};
        expected.insert(expected.end(), c.unloads.begin(), c.unloads.end());
        expected.insert(expected.end(), {"remove the icon", "restore the window procedure"});
        EXPECT_EQ(std::vector<std::string>(Steps().begin() + 9, Steps().end()), expected);
        ExpectEveryWindowGone();

        TearDown();
        SetUp();
    }
}

}  // namespace
