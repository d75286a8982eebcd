/*
 * Checks when a form is made, shown, activated, resized and unloaded, and which of its handlers
 * run in which order. The handlers write their names into the shared g_log, so a test brings its
 * windows into the starting state, clears the log, acts, and compares what was added. Settle comes
 * before checks on effects that arrive through the event loop, such as activation. Using Win after
 * an unload makes a new form, so tests that need the old one keep a pointer or reference to it.
 */
#include <QEventLoop>
#include <QTimer>

#include "test_forms.h"

using Log = std::vector<std::string>;

TEST_F(FormsTest, LoadRunsOnceOnFirstUseAndHideKeepsTheWindow) {
    EXPECT_FALSE(Win.IsLoaded());
    // Only the difference is checked, so forms made by earlier tests do not matter.
    const int made = g_made;
    Win->SetCaption(u"x");  // any use loads
    EXPECT_TRUE(Win.IsLoaded());
    Win->Show();
    Win->Hide();
    Win->Show();
    EXPECT_EQ(g_made, made + 1);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Load"), 1);
    EXPECT_EQ(g_log.front(), "Load");
}

TEST_F(FormsTest, FirstShowingRaisesResizeThenActivate) {
    Win->Show();
    Settle();
    const Log expected{"Load", "Resize", "Activate"};
    // Compares the first three entries and ignores later ones. The min keeps the range inside a
    // log that is too short, which then fails as unequal.
    EXPECT_EQ(Log(g_log.begin(), g_log.begin() + std::min<size_t>(3, g_log.size())), expected);
}

TEST_F(FormsTest, UnloadAsksQueryUnloadThenUnloadAndTheNextUseStartsFromTheLayout) {
    Win->Show();
    Win->Txt.SetText(u"typed");
    Win->Chk.SetValue(1);
    g_log.clear();
    EXPECT_TRUE(Win.Unload());
    // The number is the reason for closing: 1 when the code unloads, 0 when the user closes the
    // window, as in TheCloseBoxUnloadsWithItsReason.
    EXPECT_EQ(g_log, (Log{"QueryUnload 1", "Unload"}));
    EXPECT_FALSE(Win.IsLoaded());
    Settle();
    EXPECT_EQ(Win->Txt.Text(), u"");
    EXPECT_EQ(Win->Chk.Value(), 0);
    EXPECT_EQ(Win->Caption(), u"テスト");
}

TEST_F(FormsTest, EitherHandlerCancelsTheUnload) {
    for (bool inQuery : {true, false}) {
        Win->Show();
        (inQuery ? Win->cancelQuery : Win->cancelUnload) = 1;
        g_log.clear();
        EXPECT_FALSE(Win.Unload());
        EXPECT_TRUE(Win.IsLoaded());
        EXPECT_TRUE(Win->Visible());
        // A refusal in QueryUnload stops before Unload is raised, which leaves one entry. A
        // refusal in Unload leaves two.
        EXPECT_EQ(g_log.size(), inQuery ? 1u : 2u);
        Win->cancelQuery = Win->cancelUnload = 0;
    }
}

TEST_F(FormsTest, TheCloseBoxUnloadsWithItsReason) {
    Win->Show();
    g_log.clear();
    WidgetOf(*Win)->close();
    EXPECT_EQ(g_log, (Log{"QueryUnload 0", "Unload"}));
    EXPECT_FALSE(Win.IsLoaded());
}

TEST_F(FormsTest, UnloadFromTheWindowsOwnHandlerIsSafe) {
    Win->CmdOk.Click = [] {
        UnloadForm(*Win);
        Win->SetCaption(u"still there");  // a fresh window; the old one is not gone yet
    };
    Win->Show();
    // Keeps the old form reachable, since Win refers to the new one after the click. It may be
    // read only until Settle; afterwards just its address is compared.
    TestForm* first = &*Win;
    QTest::mouseClick(Find<QPushButton>(*first, "OK"), Qt::LeftButton);
    EXPECT_FALSE(first->Visible());
    Settle();
    EXPECT_TRUE(Win.IsLoaded());
    EXPECT_NE(&*Win, first);
    EXPECT_EQ(Win->Caption(), u"still there");
}

TEST_F(FormsTest, ActivateComesWhenAnotherOfTheProgramsWindowsWasActive) {
    Win->Show();
    Settle();
    Other->Show();
    Settle();
    g_log.clear();
    // Back and forth between the two windows of the program.
    WidgetOf(*Win)->activateWindow();
    Settle();
    WidgetOf(*Other)->activateWindow();
    Settle();
    EXPECT_EQ(g_log, (Log{"Activate", "Other_Activate"}));
    // Leaving the program and coming back to the same window raises nothing.
    g_log.clear();
    QApplication::setActiveWindow(nullptr);
    Settle();
    WidgetOf(*Other)->activateWindow();
    Settle();
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FormsTest, ResizeOnEverySizeChangeOnly) {
    Win->Show();
    Settle();
    g_log.clear();
    Win->SetWidth(Win->Width() + 300);
    Win->SetHeight(Win->Height());  // unchanged
    Win->SetLeft(Win->Left() + 15);
    // One entry for three calls: the width really changes, the height is set to its present value,
    // and moving the window is no resize.
    EXPECT_EQ(g_log, (Log{"Resize"}));
    Win->SetWindowState(vbMinimized);
    Settle();
    EXPECT_EQ(Win->WindowState(), vbMinimized);
    // Minimizing adds the second Resize.
    EXPECT_EQ(g_log.size(), 2u);
    Win->SetWindowState(vbNormal);
    EXPECT_EQ(Win->WindowState(), vbNormal);
}

TEST_F(FormsTest, OnlyAWindowWithoutControlsLosesTheFocusItself) {
    class Bare : public Form {
      public:
        Bare() : Form({}) {
            LostFocus = [] { g_log.push_back("Bare_LostFocus"); };
        }
    } bare;
    Win->LostFocus = [] { g_log.push_back("Win_LostFocus"); };
    ShowActive(*Win);
    ShowActive(bare);
    ShowActive(*Other);
    ShowActive(bare);
    ShowActive(*Win);
    // Bare loses the focus twice, to Other and then to Win. Win has controls that take the focus
    // in its place, so its own handler stays silent.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Bare_LostFocus"), 2);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Win_LostFocus"), 0);
}

TEST_F(FormsTest, AnUnloadedWindowOutlivesALoopItsOwnHandlerRuns) {
    // A handler unloads its window and then shows a message box (a loop of its own).
    TestForm* first = &*Win;
    bool stillThere = false;
    // Uses first and not Win, because touching Win after the unload would load a new form and make
    // the last check fail.
    first->CmdOk.Click = [&] {
        UnloadForm(*first);
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        first->Txt.SetText(u"after the loop");
        stillThere = first->Txt.Text() == u"after the loop";
    };
    ShowActive(*first);
    QEventLoop program;  // the click comes from the program's loop, as every event does
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(Find<QPushButton>(*first, "OK"), Qt::LeftButton);
        program.quit();
    });
    program.exec();
    EXPECT_TRUE(stillThere);
    EXPECT_FALSE(Win.IsLoaded());
}

// As on a desktop: showing a window activates it, however it was hidden, and a control taking
// the focus from code activates its window.
TEST_F(FormsTest, ShowAndSetFocusActivateTheWindow) {
    // Waits for the activation, demands that it is the only thing logged, and clears the log for
    // the next step.
    auto expectActive = [](Form& form, const char* activate) {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == WidgetOf(form); }, 5000));
        EXPECT_EQ(g_log, Log{activate});
        g_log.clear();
    };
    TestForm& win = *Win;
    OtherForm& other = *Other;
    ShowActive(win);
    ShowActive(other);
    g_log.clear();
    other.Hide();  // while active
    Settle();
    other.Show();
    expectActive(other, "Other_Activate");
    // The text box is in the inactive window, so taking the focus has to bring that window
    // forward.
    win.Txt.SetFocus();
    expectActive(win, "Activate");
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(win)->findChild<QPlainTextEdit*>());
    other.Cmd.SetFocus();
    expectActive(other, "Other_Activate");
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(other)->findChild<QPushButton*>());
    other.Hide();
    win.Hide();  // the last one, while active
    Settle();
    win.Show();
    expectActive(win, "Activate");
}
