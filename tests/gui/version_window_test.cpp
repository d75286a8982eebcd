// The version window: opened from both menu items over the main window, its text rising and
// changing colour, its stars' picture, and the keys that close it.

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/win32.h"
#include "version_window_test.h"

namespace {

// The 16 colours the risen text takes, as Windows colour values.
const std::set<Colour> kTextColours = {
    0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0xE0E0E0,
    0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, 0xFFFFFF,
};

// Splits at each carriage return and keeps empty lines: "a\r\rb" gives "a", "" and "b", and an
// empty text gives one empty line. A line feed would stay in its line and fail the comparisons.
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (char16_t c : text) {
        if (c == u'\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

TEST_F(VersionWindowTest, BothMenuItemsOpenItOverTheMainWindow) {
    for (Menu* item : {&Forms::アルベドめいん->mnuVer, &Forms::アルベドめいん->mnu隠しHelp}) {
        SCOPED_TRACE(item->Id());
        item->Click();
        ASSERT_TRUE(Forms::frmVersion.IsLoaded());
        EXPECT_TRUE(Forms::frmVersion->Visible());
        EXPECT_EQ(Forms::frmVersion->Caption(), u"バージョン情報");
        Forms::frmVersion.Unload();
        // Lets the closed window's pending events run before the next item opens it again.
        driver::ProcessEvents();
    }
}

TEST_F(VersionWindowTest, OpensCentredOnTheMainWindowsSizeOrOnTheScreen) {
    // Until a tool window has been framed once, its outer size at Load is a guess without the
    // frame.
    Open();
    // The position is set while loading, so the window is unloaded before each new placement is
    // tried.
    Forms::frmVersion.Unload();
    driver::ProcessEvents();

    // Only the main window's size counts: its place is far off to the side.
    Forms::アルベドめいん->Move(9000, 6000, 7200, 3300);
    frmVersion& beside = Open();
    // The top is where a window 3300 high would begin if centred on the screen. The left edge lies
    // half the version window's own width to the right of where one 7200 wide would begin.
    EXPECT_EQ(beside.Top(), (Screen.Height() - 3300) / 2);
    EXPECT_EQ(beside.Left(), (Screen.Width() - 7200 + beside.Width()) / 2);
    Forms::frmVersion.Unload();
    driver::ProcessEvents();

    Forms::アルベドめいん->SetWindowState(vbMinimized);
    Forms::frmVersion->Show();
    frmVersion& centred = *Forms::frmVersion;
    // If showing the window had restored the main one, the lines below would test the wrong
    // placement.
    ASSERT_EQ(Forms::アルベドめいん->WindowState(), vbMinimized);
    // With the main window minimized its size is left out, and the version window is centred by
    // its own.
    EXPECT_EQ(centred.Top(), (Screen.Height() - centred.Height()) / 2);
    EXPECT_EQ(centred.Left(), (Screen.Width() - centred.Width()) / 2);
}

TEST_F(VersionWindowTest, LoadPutsTheTextBelowTheWindowAndStartsBothTimers) {
    frmVersion& version = Open();
    // The window's scale height is 2490, so a label that starts at 2600 is out of sight until it
    // has risen.
    EXPECT_EQ(version.lblVersion.Top(), 2600);
    EXPECT_EQ(version.lblVersion.Height(), 1);
    const std::vector<std::u16string> lines = Lines(version.lblVersion.Caption());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], u"もじかえっこ バージョン情報");
    EXPECT_EQ(lines[2], u"Version 1.4");
    for (size_t blank : {1, 3, 5}) {
        EXPECT_EQ(lines[blank], u"");
    }
    EXPECT_NE(lines[4], u"");
    EXPECT_NE(lines[6], u"");
    EXPECT_TRUE(version.Timer1.Enabled());
    EXPECT_TRUE(version.Timer2.Enabled());
    EXPECT_EQ(version.Timer1.Interval(), 1);
    EXPECT_EQ(version.Timer2.Interval(), 10);
}

TEST_F(VersionWindowTest, ThePictureStartsInTheMiddleOnItsGridAndTheStarsAnywhere) {
    frmVersion& version = Open();
    ASSERT_EQ(version.ScaleWidth(), 3810);
    ASSERT_EQ(version.ScaleHeight(), 2490);
    EXPECT_GE(version.Angle(), 0.0f);
    EXPECT_LT(version.Angle(), 359.0f);
    const std::vector<VersionDot>& dots = version.Dots();
    // The first 44 dots form the picture and the other 4957 are the stars; the loops here depend
    // on that order.
    ASSERT_EQ(dots.size(), 5001u);

    std::set<std::pair<float, float>> cells;
    for (int i = 0; i < 44; ++i) {
        SCOPED_TRACE(i);
        // 3810 / 30 = 127 and 2490 / 30 = 83, so a dot at X 130, Y 85 stands in column 3, row 2.
        const float column = dots[i].X - 127;  // scale size / 30, the middle in pixels
        const float row = dots[i].Y - 83;
        EXPECT_EQ(column, std::floor(column));
        EXPECT_EQ(row, std::floor(row));
        EXPECT_TRUE(column >= 1 && column <= 21 && row >= 1 && row <= 6) << column << ", " << row;
        EXPECT_EQ(dots[i].Speed, 4);
        cells.insert({column, row});
    }
    // A set drops duplicates, so 44 entries mean that no two dots of the picture share a cell.
    EXPECT_EQ(cells.size(), 44u);

    for (size_t i = 44; i < dots.size(); ++i) {
        ASSERT_TRUE(dots[i].X >= 0 && dots[i].X < 3810) << i;
        ASSERT_TRUE(dots[i].Y >= 0 && dots[i].Y < 2490) << i;
        ASSERT_TRUE(dots[i].Speed >= 1 && dots[i].Speed <= 6) << i;
    }
}

TEST_F(VersionWindowTest, ThePictureIsTheSameAtEveryOpening) {
    const std::vector<VersionDot> first = Open().Dots();
    Forms::frmVersion.Unload();
    driver::ProcessEvents();
    const std::vector<VersionDot> second = Open().Dots();
    // Only the picture is compared, as the stars after it are placed at random.
    for (int i = 0; i < 44; ++i) {
        EXPECT_EQ(first[i].X, second[i].X) << i;
        EXPECT_EQ(first[i].Y, second[i].Y) << i;
    }
}

TEST_F(VersionWindowTest, TheTextRisesIn233TicksThenChangesColourFromTheTable) {
    frmVersion& version = OpenStill();
    // 2600 + 1 = 2601. This edge must stay put while the top rises, so the label grows by as much
    // as it moves.
    const int32_t bottom = version.lblVersion.Top() + version.lblVersion.Height();
    int ticks = 0;
    // The limit of 1000 makes a text that never arrives fail the test instead of hanging it.
    while (version.lblVersion.Top() > 270 && ticks < 1000) {
        version.Timer1.Timer();
        ++ticks;
        ASSERT_EQ(version.lblVersion.Top() + version.lblVersion.Height(), bottom);
        ASSERT_EQ(version.Timer1.Interval(), 1);
        ASSERT_EQ(version.lblVersion.ForeColor(), RGB(255, 255, 255));
    }
    // Each tick lifts the top by 10: (2600 - 270) / 10 = 233 ticks, and the height becomes 1 +
    // 2330 = 2331.
    EXPECT_EQ(ticks, 233);
    EXPECT_EQ(version.lblVersion.Top(), 270);
    EXPECT_EQ(version.lblVersion.Height(), 2331);

    std::set<Colour> colours;
    // Ticks after the rise only change the colour; a thousand of them leave room for all 16 to
    // turn up.
    for (int tick = 0; tick < 1000; ++tick) {
        version.Timer1.Timer();
        colours.insert(version.lblVersion.ForeColor());
    }
    // The handler slows its own timer from 1 to 400 once the text has arrived.
    EXPECT_EQ(version.Timer1.Interval(), 400);
    EXPECT_EQ(version.lblVersion.Top(), 270);
    EXPECT_EQ(colours, kTextColours);  // nothing else, and every one of them
}

TEST_F(VersionWindowTest, ShowingItAgainBringsItForwardAndGoesOnWhereItWas) {
    frmVersion& version = OpenStill();
    for (int tick = 0; tick < 5; ++tick) {
        version.Timer1.Timer();
        version.Timer2.Timer();
    }
    const std::vector<VersionDot> dots = version.Dots();
    const float angle = version.Angle();

    Forms::アルベドめいん->mnuVer.Click();
    // The same object at the same place shows that the click did not load the form anew, which
    // would put the text back to 2600.
    EXPECT_EQ(&*Forms::frmVersion, &version);
    // Five ticks of 10 from 2600.
    EXPECT_EQ(version.lblVersion.Top(), 2550);
    EXPECT_EQ(version.Angle(), angle);
    EXPECT_EQ(version.Dots()[100].X, dots[100].X);
    EXPECT_EQ(version.Dots()[100].Y, dots[100].Y);
}

TEST_F(VersionWindowTest, TheWindowsOwnKeyPressClosesOnEnterAndEsc) {
    for (int key : {13, 27}) {
        // Another character goes first and must leave the window open, so that the closing below
        // is due to the key, 13 for Enter or 27 for Esc.
        int KeyAscii = 'x';
        Open().KeyPress(KeyAscii);
        EXPECT_TRUE(Forms::frmVersion.IsLoaded());
        KeyAscii = key;
        Forms::frmVersion->KeyPress(KeyAscii);
        EXPECT_FALSE(Forms::frmVersion.IsLoaded()) << key;
        driver::ProcessEvents();
    }
}

}  // namespace
