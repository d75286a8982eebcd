// The result window: Esc, select all, copy and clear, its resize driving the main window, and
// the main window's slide of it.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "test_forms.h"

namespace {

// All places and sizes are in the forms' own units, not in pixels. The line lies one step of 30
// above the main window's bottom: 1500 + 2760 = 4260, less 30 is 4230. A slide that starts at the
// main top needs (4230 - 1500) / 30 = 91 steps to reach it.
constexpr int32_t kMainLeft = 1200;
constexpr int32_t kMainTop = 1500;
constexpr int32_t kMainWidth = 7200;
constexpr int32_t kMainHeight = 2760;
constexpr int32_t kMainBottom = kMainTop + kMainHeight;
constexpr int32_t kSlideLine = kMainBottom - 30;

class ResultWindowTest : public FormsTest {
  protected:
    // The fixture is built anew for each test, so each one gets its own empty folder and finds no
    // settings file of another. The flag is global and outlives the windows, so it has to start at
    // 0 here.
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        recording::GiveProgramFolder(folder_.path().toStdU16String());
        Module1.ActiveFormFlag = 0;
    }
    void TearDown() override {
        Forms::FormSub.Unload();
        Forms::アルベドめいん.Unload();
        Settle();
        // Cleared after Settle, not before: activation changes the flag, and events still waiting
        // while the windows go could set it again for the next test.
        Module1.ActiveFormFlag = 0;
        FormsTest::TearDown();
    }

    // The main window at a known place, with the slide animation on. Its timer does not tick by
    // itself: the test gives the ticks, so that their number is exact.
    static アルベドめいん& ShownMain() {
        auto& main = *Forms::アルベドめいん;
        main.Move(kMainLeft, kMainTop, kMainWidth, kMainHeight);
        main.Show();
        // The menu item works in reverse: checked means no animation, so the slide needs it
        // unchecked.
        main.mnuアニメ.SetChecked(false);
        main.Timer1.SetInterval(0);
        return main;
    }
    // Ticks until the timer stops (at most limit); the result window's top after each tick.
    static std::vector<int32_t> Ticks(アルベドめいん& main, size_t limit = 200) {
        std::vector<int32_t> tops;
        // The limit keeps a slide that never stops from hanging the test; a whole slide out needs
        // 92 ticks, well under 200. A limit of 0 gives no tick at all and leaves the timer as it
        // is.
        while (main.Timer1.Enabled() && tops.size() < limit) {
            main.Timer1.Timer();
            tops.push_back(Forms::FormSub->Top());
        }
        return tops;
    }
    // Gives the focus to a control of the active window; the widget that took it.
    static QWidget* Focus(Control& control) {
        control.SetFocus();
        QWidget* widget = QApplication::focusWidget();
        // EXPECT and not ASSERT, because ASSERT can only return from a void function. On failure
        // the caller gets null.
        EXPECT_NE(widget, nullptr);
        return widget;
    }

    QTemporaryDir folder_;
};

// ---- the slide

TEST_F(ResultWindowTest, SlideOutComesDownIn91StepsToOneStepAboveTheMainBottom) {
    auto& main = ShownMain();
    main.Timer1.SetInterval(1);  // this one runs on the real timer
    std::vector<int32_t> tops;
    // The form's own handler is copied before it is replaced, so that the new one can call it and
    // not itself. It runs first, so the top noted is the one after the step.
    const auto tick = main.Timer1.Timer;
    main.Timer1.Timer = [&] {
        tick();
        tops.push_back(Forms::FormSub->Top());
    };
    main.ShowResult();
    auto& sub = *Forms::FormSub;
    EXPECT_TRUE(sub.Visible());
    EXPECT_EQ(sub.Top(), kMainTop);
    EXPECT_EQ(sub.Left(), kMainLeft);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.Timer1.Enabled(); }, 30000));

    ASSERT_EQ(tops.size(), 92u);  // 91 steps, then the tick that finds the line
    for (size_t i = 0; i < 91; ++i) {
        // The first tick gives 1530 and the 91st gives 1500 + 30 * 91 = 4230. The 92nd leaves the
        // window there and only stops the timer.
        EXPECT_EQ(tops[i], kMainTop + 30 * int32_t(i + 1)) << "tick " << i + 1;
    }
    EXPECT_EQ(tops[91], kSlideLine);
    EXPECT_EQ(sub.Top(), main.Top() + main.Height() - 30);
    EXPECT_EQ(sub.Left(), kMainLeft);
    EXPECT_TRUE(sub.Visible());
}

TEST_F(ResultWindowTest, WithoutAnimationTheResultHangsUnderTheMainWindowAtOnce) {
    auto& main = ShownMain();
    main.mnuアニメ.SetChecked(true);
    main.ShowResult();
    auto& sub = *Forms::FormSub;
    EXPECT_TRUE(sub.Visible());
    // Without the slide the top is the main bottom itself, 4260, one step lower than the 4230
    // where a slide ends.
    EXPECT_EQ(sub.Top(), kMainBottom);
    EXPECT_EQ(sub.Left(), kMainLeft);
    EXPECT_FALSE(main.Timer1.Enabled());
}

TEST_F(ResultWindowTest, SlideBackHidesOnceTheTopReachesTheLine) {
    struct Case {
        const char* from;
        // The check mark of the menu item, so true stands for no animation.
        bool animation;
        size_t stepsOut;  // ticks of the slide out before 結果非表示
        std::vector<int32_t> topsBack;
    };
    // The slide back moves up by one step only while the top is below the line, and hides the
    // window on the tick that finds it at the line or above. From 4230 that is the first tick;
    // from 4260 one tick moves to 4230 and the second hides; after 10 steps out the top is 1500 +
    // 300 = 1800, already above the line, so it hides without moving.
    const Case cases[] = {
        {"after a completed slide out", false, 200, {kSlideLine}},
        {"directly under the main window", true, 0, {kSlideLine, kSlideLine}},
        {"during a slide out", false, 10, {kMainTop + 300}},
    };
    for (const Case& c : cases) {
        auto& main = ShownMain();
        main.mnuアニメ.SetChecked(c.animation);
        main.ShowResult();
        // With 200 the slide out runs to its end, with 10 it is cut short while the timer is still
        // on, and with 0 nothing ticks.
        Ticks(main, c.stepsOut);
        main.Cmd小窓.Click();
        const std::vector<int32_t> tops = Ticks(main);
        EXPECT_EQ(tops, c.topsBack) << c.from;
        EXPECT_FALSE(Forms::FormSub->Visible()) << c.from;
        EXPECT_EQ(Forms::FormSub->Left(), kMainLeft) << c.from;
    }
}

TEST_F(ResultWindowTest, SlideBackOfAHiddenResultStopsWithinTwoTicks) {
    struct Case {
        const char* at;
        int32_t top;
        size_t ticks;
    };
    // The ticks follow the same rule as for a visible window: 4260 needs one step and one tick to
    // stop, while 4230 and 0 are at the line or above it and stop at the first tick.
    const Case cases[] = {
        {"docked under the main window", kMainBottom, 2},
        {"left on the line", kSlideLine, 1},
        {"above the main window", 0, 1},
    };
    for (const Case& c : cases) {
        auto& main = ShownMain();
        auto& sub = *Forms::FormSub;
        sub.Move(kMainLeft, c.top, sub.Width(), sub.Height());
        main.Cmd小窓.Click();
        EXPECT_EQ(Ticks(main).size(), c.ticks) << c.at;
        EXPECT_FALSE(main.Timer1.Enabled()) << c.at;
        EXPECT_FALSE(sub.Visible()) << c.at;
    }
}

TEST_F(ResultWindowTest, ConvertingAgainSlidesOutFromTheMainTopWhateverRuns) {
    auto& main = ShownMain();
    main.ShowResult();
    Ticks(main, 40);
    main.Cmd小窓.Click();
    Ticks(main, 1);  // a slide back under way
    main.ShowResult();
    EXPECT_EQ(Forms::FormSub->Top(), kMainTop);
    const std::vector<int32_t> tops = Ticks(main);
    // The full 92 ticks prove a fresh start. The first slide had come to 1500 + 40 * 30 = 2700,
    // and going on from there would take only 51 steps and the last tick.
    EXPECT_EQ(tops.size(), 92u);
    EXPECT_EQ(Forms::FormSub->Top(), kSlideLine);
    EXPECT_TRUE(Forms::FormSub->Visible());
}

TEST_F(ResultWindowTest, EscDuringTheSlideHidesAtOnceAndTheSlideStopsAtTheLine) {
    auto& main = ShownMain();
    main.ShowResult();
    Ticks(main, 10);
    auto& sub = *Forms::FormSub;
    ShowActive(sub);
    QWidget* box = Focus(sub.TxtMain);
    // These steps move the window while its text box has the focus. Settle lets a change of
    // activation arrive before it is checked.
    Ticks(main, 5);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WidgetOf(sub)) << "a tick took the focus";

    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(sub.Visible());
    EXPECT_TRUE(main.Timer1.Enabled());
    // Esc hides the window but leaves the timer on, so the hidden window still moves down to the
    // line. 10 + 5 ticks are spent, which leaves 77 of the 92, and none of them may show it again.
    const std::vector<int32_t> tops = Ticks(main);
    EXPECT_EQ(tops.size(), 92u - 15);
    EXPECT_EQ(sub.Top(), kSlideLine);
    EXPECT_FALSE(sub.Visible());
}

// ---- keys and commands of the result window

TEST_F(ResultWindowTest, EscHidesTheWindowFromEveryControlAndFromTheBareWindow) {
    auto& sub = *Forms::FormSub;
    const std::pair<const char*, Control*> places[] = {
        {"TxtMain", &sub.TxtMain},         {"CmdCopy", &sub.CmdCopy},
        {"CmdClear", &sub.CmdClear},       {"Chkアニメ", &sub.Chkアニメ},
        {"Chk手前表示", &sub.Chk手前表示}, {"Chk常駐", &sub.Chk常駐},
        {"Chkカタカナ", &sub.Chkカタカナ}, {"Chk位置", &sub.Chk位置},
    };
    CheckBox* const options[] = {&sub.Chkアニメ, &sub.Chk手前表示, &sub.Chk常駐, &sub.Chkカタカナ,
                                 &sub.Chk位置};
    // Noted before the first Esc, so that a key which also toggled a check box would show up at
    // the end.
    std::vector<int> values;
    for (CheckBox* box : options) {
        values.push_back(box->Value());
    }
    auto& main = ShownMain();
    for (const auto& [name, control] : places) {
        ShowActive(main);  // the offscreen platform activates a window shown again only so
        ShowActive(sub);
        QTest::keyClick(Focus(*control), Qt::Key_Escape);
        EXPECT_FALSE(sub.Visible()) << name;
    }
    for (size_t i = 0; i < std::size(options); ++i) {
        EXPECT_EQ(options[i]->Value(), values[i]) << "Esc changed an option";
    }
    ShowActive(main);
    ShowActive(sub);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // With the focus taken from the control, the key goes to the window itself and not by way of a
    // control.
    QApplication::focusWidget()->clearFocus();
    QTest::keyClick(WidgetOf(sub), Qt::Key_Escape);
    EXPECT_FALSE(sub.Visible()) << "the bare window";
}

TEST_F(ResultWindowTest, CtrlASelectsTheWholeResultAndCtrlShiftADoesNot) {
    auto& sub = *Forms::FormSub;
    const std::u16string result = u"a𠮷\r\nb";  // 6 UTF-16 units
    sub.TxtMain.SetText(result);
    ShowActive(sub);
    QWidget* box = Focus(sub.TxtMain);
    // A caret at 1 with nothing selected differs from both outcomes a select all could leave, so
    // the Shift variant, which comes first, is seen to change nothing.
    sub.TxtMain.SetSelStart(1);

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(sub.TxtMain.SelStart(), 1);
    EXPECT_EQ(sub.TxtMain.SelLength(), 0);

    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(sub.TxtMain.SelStart(), 0);
    // 1 for a, 2 for the surrogate pair of 𠮷, 2 for CR LF and 1 for b. The selection counts UTF-16
    // units, with the line break as two.
    EXPECT_EQ(sub.TxtMain.SelLength(), 6);
    EXPECT_EQ(sub.TxtMain.Text(), result);
    EXPECT_TRUE(sub.Visible());
}

TEST_F(ResultWindowTest, DoubleClickSelectsTheWholeResult) {
    auto& sub = *Forms::FormSub;
    sub.TxtMain.SetText(u"あいう えお\r\nかき");
    ShowActive(sub);
    auto* box = qobject_cast<QAbstractScrollArea*>(Focus(sub.TxtMain));
    ASSERT_NE(box, nullptr);
    // A scroll area gets its mouse events through the viewport, so the click is sent there and not
    // to the box.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(sub.TxtMain.SelStart(), 0);
    // 3 + 1 + 2 characters, 2 for CR LF and 2 more. A text box's usual double click takes one
    // word, so the space and the line break in the text tell the two apart.
    EXPECT_EQ(sub.TxtMain.SelLength(), 10);
}

TEST_F(ResultWindowTest, CopyPutsTheWholeResultOnTheClipboardUnlessItIsOnlySpaces) {
    struct Case {
        std::u16string result;
        std::u16string clipboard;  // afterwards
    };
    // Only a result that is empty or made of ASCII spaces leaves the clipboard alone. An
    // ideographic space counts as text, and outer spaces and CR LF are copied unchanged.
    const Case cases[] = {
        {u"", u"before"},
        {u"    ", u"before"},
        {u" ア ", u" ア "},
        {u"\u3000", u"\u3000"},
        {u"ラキ\r\nホ ", u"ラキ\r\nホ "},
    };
    auto& sub = *Forms::FormSub;
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        sub.TxtMain.SetText(c.result);
        // A selection of one character shows that the button copies the whole text and not the
        // selected part.
        sub.TxtMain.SetSelStart(1);
        sub.TxtMain.SetSelLength(1);
        sub.CmdCopy.Click();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), c.clipboard)
            << testing::PrintToString(c.result);
        EXPECT_EQ(sub.TxtMain.Text(), c.result);
    }
}

TEST_F(ResultWindowTest, ClearEmptiesTheResult) {
    auto& sub = *Forms::FormSub;
    sub.TxtMain.SetText(u"ラキホ");
    sub.CmdClear.Click();
    EXPECT_EQ(sub.TxtMain.Text(), u"");
}

// ---- the resize

TEST_F(ResultWindowTest, ResizingTheActiveResultWindowSizesAndPlacesTheMainWindow) {
    struct Case {
        int32_t top, width, height;
        int32_t mainTop;
    };
    // The main window takes the result's width and its height plus 360, and its bottom goes to the
    // result's top, but its top stops at 0. For 3375 and 3000: 3000 + 360 = 3360, and 3375 - 3360
    // = 15. For 2000 and 2400 the place would be 2000 - 2760 = -760, so it becomes 0. Its left
    // stays at 1200 though the result moves to 1500.
    const Case cases[] = {
        // each a new size: only a change of size raises Resize
        {6000, 8100, 3000, 6000 - 3360},
        {3375, 7200, 3000, 15},
        {3360, 7500, 3000, 0},
        {2000, 6900, 2400, 0},  // the main window would reach above the screen
    };
    auto& main = ShownMain();
    auto& sub = *Forms::FormSub;
    ShowActive(sub);
    // Activation sets the flag only once events have run, and the resize drives the main window
    // only while it is 1. Moving the window earlier would leave the main window as it was.
    ASSERT_TRUE(QTest::qWaitFor([] { return Module1.ActiveFormFlag == 1; }, 2000));
    for (const Case& c : cases) {
        sub.Move(1500, c.top, c.width, c.height);
        EXPECT_EQ(main.Height(), c.height + 360) << c.top;
        EXPECT_EQ(main.Width(), c.width) << c.top;
        EXPECT_EQ(main.Top(), c.mainTop) << c.top;
        EXPECT_EQ(main.Left(), kMainLeft) << c.top;
    }
}

TEST_F(ResultWindowTest, ResizeLaysOutTheStatusLineAndTheRuleAboveIt) {
    ShownMain();
    auto& sub = *Forms::FormSub;
    for (int32_t flag : {0, 1}) {
        Module1.ActiveFormFlag = flag;
        // The two rounds use different sizes, 8000 by 3000 and 9500 by 3600, so that each raises
        // Resize. The layout must be the same whichever window is active.
        sub.Move(kMainLeft, kMainBottom, 8000 + 1500 * flag, 3000 + 600 * flag);
        ASSERT_GT(sub.ScaleWidth(), 6810);
        EXPECT_EQ(sub.StatusLbl.Left(), 0);
        EXPECT_EQ(sub.StatusLbl.Width(), sub.ScaleWidth());
        EXPECT_EQ(sub.StatusLbl.Height(), 225);
        EXPECT_EQ(sub.StatusLbl.Top(), sub.ScaleHeight() - 225);
        EXPECT_EQ(sub.Line1.X1(), 0);
        EXPECT_EQ(sub.Line1.X2(), sub.ScaleWidth());
        // The status line takes the lowest 225 units at full width, and the rule runs level 30
        // above it, 255 above the inner bottom.
        EXPECT_EQ(sub.Line1.Y1(), sub.StatusLbl.Top() - 30);
        EXPECT_EQ(sub.Line1.Y2(), sub.StatusLbl.Top() - 30);
    }
}

TEST_F(ResultWindowTest, ResizeWhileTheMainWindowIsActiveLeavesTheMainWindowAlone) {
    auto& main = ShownMain();
    auto& sub = *Forms::FormSub;
    // With the flag at 1 the same resize would make the main window 9000 wide and 3360 high, with
    // its top at 4260 - 3360 = 900.
    Module1.ActiveFormFlag = 0;
    sub.Move(kMainLeft, kMainBottom, 9000, 3000);
    EXPECT_EQ(main.Width(), kMainWidth);
    EXPECT_EQ(main.Height(), kMainHeight);
    EXPECT_EQ(main.Top(), kMainTop);
}

}  // namespace
