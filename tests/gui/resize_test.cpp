// The main window's resize: the controls of both windows follow its size, and while it is the
// active window the result window hangs under it, as wide and 360 twips lower.

#include <climits>
#include <cstdint>
#include <memory>

#include "driver.h"
#include "modules/Module1.h"
#include "program_test.h"

namespace {

struct Box {
    int32_t width, height;
};

class ResizeTest : public ProgramTest {
  protected:
    // The program started and its main window the active one.
    ::アルベドめいん& StartActive() {
        ::アルベドめいん& main = Start();
        EXPECT_TRUE(driver::WaitActive(main));
        EXPECT_TRUE(driver::WaitFor([] { return Module1.ActiveFormFlag == 0; }, 5000));
        return main;
    }

    // The status line at the bottom of the client area, the rule 30 twips above it.
    static void ExpectStatusLineAtTheBottom(::アルベドめいん& main) {
        EXPECT_EQ(main.StatusLbl.Left(), 0);
        EXPECT_EQ(main.StatusLbl.Width(), main.ScaleWidth());
        EXPECT_EQ(main.StatusLbl.Top() + main.StatusLbl.Height(), main.ScaleHeight());
        EXPECT_EQ(main.StatusLbl.Height(), 225);
        EXPECT_EQ(main.Line2.X1(), 0);
        EXPECT_EQ(main.Line2.X2(), main.ScaleWidth());
        EXPECT_EQ(main.Line2.Y1(), main.StatusLbl.Top() - 30);
        EXPECT_EQ(main.Line2.Y2(), main.StatusLbl.Top() - 30);
    }
};

TEST_F(ResizeTest, BothWindowsFollowTheSizeFromTheLeastSizeOn) {
    // Frame width 2145 and input box top 540: the box is w - 2755 wide and h - 1530 high.
    struct Case {
        const char* what;
        int32_t width, height;
        Box input;  // the result box is as wide and 30 lower; each frame 360 right of its box
    };
    const Case cases[] = {
        {"wide and high", 9000, 4000, {6245, 2470}},
        {"just below both least sizes: the boxes and frames stay", 6929, 2759, {6245, 2470}},
        {"at both least sizes", 6930, 2760, {4175, 1230}},
        {"wide, too low: only widths and places follow", 8000, 2000, {5245, 1230}},
        {"narrow, high: only heights follow", 6000, 3500, {5245, 1970}},
    };
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    const int32_t top = 900;
    main.Move(1200, top, main.Width(), main.Height());
    sub.SetLeft(3000);  // only the docking on a move of the main window sets it
    int32_t ruleEnd = main.Line1.X2();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main.Move(1200, top, c.width, c.height);
        if (c.width >= 6930) {
            ruleEnd = main.ScaleWidth();
        }

        EXPECT_EQ(main.TxtMain.Width(), c.input.width);
        EXPECT_EQ(main.TxtMain.Height(), c.input.height);
        EXPECT_EQ(main.TxtMain.Left(), 180);
        EXPECT_EQ(main.TxtMain.Top(), 540);
        EXPECT_EQ(main.Frame1.Left(), 180 + c.input.width + 180);
        EXPECT_EQ(main.Frame1.Width(), 2145);
        EXPECT_EQ(sub.TxtMain.Width(), c.input.width);
        EXPECT_EQ(sub.TxtMain.Height(), c.input.height - 30);
        EXPECT_EQ(sub.Frame1.Left(), 180 + c.input.width + 180);
        EXPECT_EQ(main.Line1.X2(), ruleEnd);
        EXPECT_EQ(main.Line1.Y1(), 0);
        ExpectStatusLineAtTheBottom(main);

        EXPECT_EQ(sub.Top(), top + c.height);
        EXPECT_EQ(sub.Width(), c.width);
        EXPECT_EQ(sub.Height(), c.height - 360);
        EXPECT_EQ(sub.Left(), 3000);
        EXPECT_FALSE(sub.Visible());  // a hidden result window is sized and placed all the same
    }
}

TEST_F(ResizeTest, ASizeFromCodeRaisesItAsADraggedBorderDoes) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    main.SetHeight(3600);
    EXPECT_EQ(main.TxtMain.Height(), 3600 - 1530);
    EXPECT_EQ(sub.Height(), 3600 - 360);
    EXPECT_EQ(sub.Top(), main.Top() + 3600);
    main.SetWidth(8000);
    EXPECT_EQ(main.TxtMain.Width(), 8000 - 2755);
    EXPECT_EQ(sub.Width(), 8000);
}

TEST_F(ResizeTest, TheLargestHeightPutsTheResultWindowAtTheEndOfTheRangeNotAboveTheScreen) {
    // A height the settings file may hold: the bottom edge does not wrap round to a negative top.
    ::アルベドめいん& main = StartActive();
    main.SetHeight(INT32_MAX);
    EXPECT_EQ(Forms::FormSub->Top(), INT32_MAX);
    EXPECT_EQ(Forms::FormSub->Height(), INT32_MAX - 360);
}

TEST_F(ResizeTest, AClosedResultWindowIsMadeAgainByTheNextResize) {
    ::アルベドめいん& main = StartActive();
    Forms::FormSub.Unload();
    driver::ProcessEvents();
    ASSERT_FALSE(Forms::FormSub.IsLoaded());
    main.SetWidth(8000);
    ASSERT_TRUE(Forms::FormSub.IsLoaded());
    EXPECT_EQ(Forms::FormSub->Width(), 8000);
    EXPECT_EQ(Forms::FormSub->TxtMain.Width(), 8000 - 2755);
    EXPECT_FALSE(Forms::FormSub->Visible());
}

TEST_F(ResizeTest, MinimisingLeavesTheResultWindowWhereItIs) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    sub.Show();
    ASSERT_TRUE(driver::WaitActive(sub));  // else a window manager may activate it late
    main.Show();
    ASSERT_TRUE(driver::WaitFor([] { return Module1.ActiveFormFlag == 0; }, 5000));
    sub.Move(main.Left(), main.Top() + main.Height(), 9000, 3000);
    const Box input{main.TxtMain.Width(), main.TxtMain.Height()};
    const int32_t statusTop = main.StatusLbl.Top();

    auto resizes = std::make_shared<int>(0);
    main.Resize = [resizes, own = main.Resize] {
        ++*resizes;
        own();
    };
    main.SetWindowState(vbMinimized);
    ASSERT_TRUE(driver::WaitFor([&] { return *resizes > 0; }, 5000));
    ASSERT_EQ(main.WindowState(), vbMinimized);
    EXPECT_EQ(sub.Left(), main.Left());
    EXPECT_EQ(sub.Top(), main.Top() + main.Height());
    EXPECT_EQ(sub.Width(), 9000);
    EXPECT_EQ(sub.Height(), 3000);
    EXPECT_TRUE(sub.Visible());
    EXPECT_EQ(main.TxtMain.Width(), input.width);
    EXPECT_EQ(main.TxtMain.Height(), input.height);
    EXPECT_EQ(main.StatusLbl.Top(), statusTop);

    // Restored, it drives the result window again.
    main.SetWindowState(vbNormal);
    ASSERT_TRUE(driver::WaitFor([&] { return sub.Width() == main.Width(); }, 5000));
    EXPECT_EQ(sub.Height(), main.Height() - 360);
}

TEST_F(ResizeTest, WhileTheResultWindowIsActiveTheMainWindowFollowsItWithoutMovingIt) {
    ::アルベドめいん& main = StartActive();
    ::FormSub& sub = *Forms::FormSub;
    main.Move(1200, 2000, 6930, 2760);
    sub.Show();
    ASSERT_TRUE(driver::WaitActive(sub));
    ASSERT_TRUE(driver::WaitFor([] { return Module1.ActiveFormFlag == 1; }, 5000));

    // The user drags the result window's lower right corner.
    const int32_t subTop = 2000 + 2760;
    sub.Move(1200, subTop, 9000, 3600);
    EXPECT_EQ(sub.Left(), 1200);
    EXPECT_EQ(sub.Top(), subTop);
    EXPECT_EQ(sub.Width(), 9000);
    EXPECT_EQ(sub.Height(), 3600);
    EXPECT_EQ(main.Width(), 9000);
    EXPECT_EQ(main.Height(), 3960);
    EXPECT_EQ(main.Top(), subTop - 3960);
    EXPECT_EQ(main.Left(), 1200);
    // The main window's resize laid out the controls of both windows.
    EXPECT_EQ(main.TxtMain.Width(), 9000 - 2755);
    EXPECT_EQ(main.TxtMain.Height(), 3960 - 1530);
    EXPECT_EQ(sub.TxtMain.Width(), 9000 - 2755);
    EXPECT_EQ(sub.TxtMain.Height(), 3960 - 1560);
    EXPECT_EQ(sub.Frame1.Left(), 9000 - 2395);
    ExpectStatusLineAtTheBottom(main);

    // Back in the main window, its own resize drives the result window again.
    main.Show();
    ASSERT_TRUE(driver::WaitFor([] { return Module1.ActiveFormFlag == 0; }, 5000));
    main.SetHeight(3000);
    EXPECT_EQ(sub.Height(), 3000 - 360);
    EXPECT_EQ(sub.Top(), main.Top() + 3000);
}

}  // namespace
