// The main window's start-up: what each step leaves behind.

#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "platform/ansi/cp932.h"
#include "platform/win32/win32.h"
#include "program_test.h"

using StartupTest = ProgramTest;

// Starts without a settings file, so the sizes, the centred position and the icon checked below
// are the defaults.
TEST_F(StartupTest, EachStepLeavesItsMark) {
    ::アルベドめいん& main = Start();

    EXPECT_NE(Module2.PrevWndProc, 0);  // hooked first, so the moves of start-up were docked
    // The docking values are kept by the window procedure when the main window moves. That they
    // match the final place shows that the hook saw the last move of start-up.
    EXPECT_EQ(Module2.DockedBottom, main.Top() + main.Height());
    EXPECT_EQ(Module2.DockedLeft, main.Left());
    EXPECT_EQ(main.Width(), 6930);
    EXPECT_EQ(main.Height(), 2760);
    EXPECT_EQ(main.Top(), (Screen.Height() - 2760) / 2);
    EXPECT_EQ(main.Left(), (Screen.Width() - 6930) / 2);
    EXPECT_EQ(main.Caption(), u"もじかえっこ Ver 1.4");
    EXPECT_EQ(Module2.StatusTarget, &main.StatusLbl);
    EXPECT_NE(Module2.MainMenuHandle, 0);
    EXPECT_EQ(Module2.MainMenuHandle, GetMenu(main.hWnd()));

    RECT rect;
    ASSERT_TRUE(GetWindowRect(main.hWnd(), &rect));
    EXPECT_EQ(modFormUP.ZoomToRect.left, rect.left);
    EXPECT_EQ(modFormUP.ZoomToRect.bottom, rect.bottom);
    // The opening zoom grows out of the window's bottom right corner: its starting rectangle has
    // its left at the window's right edge and its top at the bottom edge.
    EXPECT_EQ(modFormUP.ZoomFromRect.left, rect.right);
    EXPECT_EQ(modFormUP.ZoomFromRect.top, rect.bottom);

    ASSERT_TRUE(Forms::FormSub.IsLoaded());
    EXPECT_FALSE(Forms::FormSub->Visible());
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.TxtMain.Text(), u"");

    ASSERT_EQ(TrayCalls().size(), 1u);  // "常駐させる" is on by default
    const TrayCall add = TrayCalls()[0];
    EXPECT_EQ(add.dwMessage, NIM_ADD);
    EXPECT_EQ(add.record.hWnd, main.hWnd());
    EXPECT_EQ(add.record.uID, 1);
    EXPECT_EQ(add.record.tip, u"もじかえっこ");
}

TEST_F(StartupTest, SavedSizeAndPlaceComeBeforeTheOpeningZoom) {
    PutFile(PathOf("りゅっく.ini"),
            EncodeCp932(u"[設定]\r\n位置=1\r\n[位置情報]\r\nFrmHeight=3000\r\nFrmWidth=8000\r\n"
                        u"FrmTop=1500\r\nFrmLeft=2000\r\n"));
    ::アルベドめいん& main = Start();
    RECT rect;
    ASSERT_TRUE(GetWindowRect(main.hWnd(), &rect));
    // The zoom's target equals the window's final rectangle, which holds only if the saved
    // geometry is applied before the target is taken.
    EXPECT_EQ(modFormUP.ZoomToRect.left, rect.left);
    EXPECT_EQ(modFormUP.ZoomToRect.top, rect.top);
    EXPECT_EQ(modFormUP.ZoomToRect.right, rect.right);
    EXPECT_EQ(modFormUP.ZoomToRect.bottom, rect.bottom);
    // The rectangle is in pixels and the setting in twips, so rounding may cost up to one pixel.
    // At 15 twips to the pixel, 2000 becomes 133 pixels, which is 1995 twips.
    EXPECT_NEAR(rect.left * Screen.TwipsPerPixelX(), 2000, Screen.TwipsPerPixelX());
    EXPECT_EQ(Module2.DockedBottom, 1500 + 3000);
    EXPECT_EQ(Module2.DockedLeft, 2000);
}

TEST_F(StartupTest, TheBoxesApplyTheOptionsInTheOrderOfTheMenu) {
    // "常に手前に表示" comes before "常駐させる", "カタカナ変換もする" after it.
    PutFile(PathOf("りゅっく.ini"),
            EncodeCp932(u"[設定]\r\nあにめ=1\r\n最前面=1\r\n常駐=1\r\nカタカナ=1\r\n位置=1\r\n"));
    // Both flags start with the value the test must not find, so they fail the checks if the
    // callback never runs.
    bool topmostAtAdd = false;
    bool katakanaTwinAtAdd = true;
    // Looks at the window at the very moment the icon is added: the option before it in the menu
    // must already have taken effect, the one after it not yet.
    OnTrayCall([&](const TrayCall&) {
        ::アルベドめいん& main = *Forms::アルベドめいん;
        topmostAtAdd = Topmost(main);
        katakanaTwinAtAdd = main.mnu隠しカタカナ.Checked();
    });
    ::アルベドめいん& main = Start();
    EXPECT_EQ(TrayCalls().size(), 1u);
    EXPECT_TRUE(topmostAtAdd);
    EXPECT_FALSE(katakanaTwinAtAdd);
    EXPECT_TRUE(Topmost(main));
    EXPECT_FALSE(Topmost(*Forms::FormSub));  // hidden: the convert command applies it
}

TEST_F(StartupTest, NoOptionOnMeansNoIconAndNoTopmost) {
    // Each option is written out as 0 because a missing key would fall back to its default, and
    // the icon is on by default.
    PutFile(PathOf("りゅっく.ini"),
            EncodeCp932(u"[設定]\r\nあにめ=0\r\n最前面=0\r\n常駐=0\r\nカタカナ=0\r\n位置=0\r\n"));
    ::アルベドめいん& main = Start();
    EXPECT_TRUE(TrayCalls().empty());
    EXPECT_FALSE(Topmost(main));
}
