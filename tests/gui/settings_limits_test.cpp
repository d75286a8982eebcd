// Saved sizes and places at their limits, and where the settings file is.

#include "modules/Module1.h"
#include "program_test.h"
#include "settings_file.h"

using SettingsTest = ProgramTest;

TEST_F(SettingsTest, TheLargestNumbersStillOpenTheWindow) {
    PutFile(PathOf("りゅっく.ini"),
            Cp932Lines(Options(u"1") +
                       Saved(u"2147483647", u"2147483647", u"-2147483648", u"2147483647")));
    ::アルベドめいん& main = Start();
    EXPECT_TRUE(main.Visible());
    EXPECT_GE(main.Height(), 2760);  // as high as the window system lets it be
    // Each number falls back for its own reason. A left beyond the screen drops the saved width
    // too, hence 6930 and the centre. A negative top drops only itself, so the height is still
    // taken from the file and then limited.
    EXPECT_EQ(main.Width(), 6930);
    EXPECT_EQ(main.Top(), (Screen.Height() - 2760) / 2);
    EXPECT_EQ(main.Left(), (Screen.Width() - 6930) / 2);
}

// A restored window stays usable: its size is the screen's at most and, at least, what its title
// bar with its boxes needs.
TEST_F(SettingsTest, ARestoredSizeIsLimitedToTheScreenAndToItsTitleBar) {
    // The system gives pixels, the forms count in their own units, so the limits are converted
    // before they are compared.
    const int32_t least_h = GetSystemMetrics(SM_CYMINTRACK) * Screen.TwipsPerPixelY();
    const int32_t least_w = GetSystemMetrics(SM_CXMINTRACK) * Screen.TwipsPerPixelX();
    ASSERT_GT(least_h, 0);
    ASSERT_GT(least_w, 0);
    // Height and width are limited separately: 600000 becomes the screen's height while 8000
    // beside it stays.
    const struct {
        const char16_t *height, *width;
        int32_t expectedHeight, expectedWidth;
    } cases[] = {
        {u"600000", u"8000", Screen.Height(), 8000},
        {u"3000", u"2147483647", 3000, Screen.Width()},
        {u"2147483647", u"600000", Screen.Height(), Screen.Width()},
        {u"1", u"1", least_h, least_w},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PutFile(PathOf("りゅっく.ini"),
                Cp932Lines(Options(u"1") + Saved(c.height, c.width, u"1", u"1")));
        ::アルベドめいん& main = Start();
        EXPECT_EQ(main.Height(), c.expectedHeight);
        EXPECT_EQ(main.Width(), c.expectedWidth);
        // Asks the window system itself, in pixels, so a height that only the form believes in is
        // noticed.
        RECT r{};
        ASSERT_NE(GetWindowRect(main.hWnd(), &r), 0);
        EXPECT_LE(r.bottom - r.top, Screen.Height() / Screen.TwipsPerPixelY());
        // Starts each case with a fresh program and folder. The SetUp after the last case is
        // matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(SettingsTest, FormInfoHoldsWhatWasReadOrTheWindowsOwnMeasures) {
    const std::string path = PathOf("りゅっく.ini");
    PutFile(path, Cp932Lines(Options(u"1") + u"[位置情報]\nFrmHeight=3000\nFrmTop=99999\n"));
    Start();
    EXPECT_EQ(Module1.FormInfo.Height, 3000);
    EXPECT_EQ(Module1.FormInfo.Width, 0);  // no key: as it was
    // The number as read, though the window cannot be placed there.
    EXPECT_EQ(Module1.FormInfo.Top, 99999);
    EXPECT_EQ(Module1.FormInfo.Left, 0);
    TearDown();
    SetUp();

    // With 位置 = 0 the saved 1 to 4 are passed over, and the window's real measures are held
    // instead.
    PutFile(PathOf("りゅっく.ini"), Cp932Lines(Options(u"0") + Saved(u"1", u"2", u"3", u"4")));
    ::アルベドめいん& main = Start();
    EXPECT_EQ(Module1.FormInfo.Height, main.Height());
    EXPECT_EQ(Module1.FormInfo.Width, main.Width());
    EXPECT_EQ(Module1.FormInfo.Top, main.Top());
    EXPECT_EQ(Module1.FormInfo.Left, main.Left());
}

TEST_F(SettingsTest, TheFileIsTheOneInTheProgramsFolder) {
    EXPECT_EQ(SettingsPath(), App.Path() / u8"りゅっく.ini");
}
