// The settings file as start-up reads it: the five options into the menu, its twins and the
// result window's boxes, and the saved geometry of the main window when it passes its tests;
// among the files of that name, a FIFO.

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modules/Module1.h"
#include "platform/ansi/cp932.h"
#include "program_test.h"
#include "settings_file.h"

namespace {

// What stands at the settings file's path when the program starts.
enum class Kind { None, File, Folder, Fifo };

struct Geometry {
    // Height comes first here and in the lists of the cases, while the output below puts the width
    // first.
    int32_t height, width, top, left;
    bool operator==(const Geometry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
    return out << g.width << " x " << g.height << " at " << g.left << ", " << g.top;
}

struct SettingsCase {
    const char* what;
    Kind kind;
    std::u16string text;          // lines end in \n, written as CR LF in code page 932
    std::array<bool, 5> options;  // あにめ, 最前面, 常駐, カタカナ, 位置
    Geometry window;
};

std::u16string Decimal(int32_t n) {
    const std::string s = std::to_string(n);
    // Digits and a minus sign are ASCII, so each char widens to the same UTF-16 unit.
    return std::u16string(s.begin(), s.end());
}

}  // namespace

using SettingsTest = ProgramTest;

TEST_F(SettingsTest, StartUpTakesTheOptionsAndTheGeometryThatPassItsTests) {
    const int32_t screenHeight = Screen.Height();
    const int32_t screenWidth = Screen.Width();
    // Centred for the start-up size. A case that restores a height of 3000 but loses its top still
    // expects this place, not the centre for 3000.
    const int32_t top0 = (screenHeight - 2760) / 2;
    const int32_t left0 = (screenWidth - 6930) / 2;
    const Geometry startUp{2760, 6930, top0, left0};
    // Used when all four numbers pass. A number that is 0, no number or beyond 32 bits falls back
    // alone, and so does a negative left. A top below the screen takes the height with it, and a
    // left beyond the right edge takes the width.
    const Geometry saved{3000, 8000, 1500, 2000};
    // What holds without a readable file. It is also the answer for a single missing or unreadable
    // key: 常駐 falls back to on, 最前面 to off.
    const std::array<bool, 5> defaults{true, false, true, false, false};
    // What Options writes when 位置 is not 0. The value 2 still checks the option, but only 1
    // restores the saved geometry.
    const std::array<bool, 5> written{false, false, false, true, true};
    const std::u16string geometry = Saved(u"3000", u"8000", u"1500", u"2000");
    // 8000, these 45 spaces and a 1 are 50 bytes. Only 49 come back, the 1 is cut off and 8000 is
    // read. With 44 spaces the 1 stays, the value is no number and the width falls back to 6930.
    const std::u16string spaces45(45, u' ');

    // Values are rounded to whole numbers with halves going to the even one: 0.4 and 0.5 give 0,
    // 1.5 gives 2, 3000.5 gives 3000, 8001.5 gives 8002 and 1999.5 gives 2000. An option is on
    // when the result is not 0, so -1 counts as on, and +0.6 becomes the 1 that restores the
    // geometry.
    const std::vector<SettingsCase> cases{
        {"no file", Kind::None, u"", defaults, startUp},
        {"a folder of that name", Kind::Folder, u"", defaults, startUp},
        // What our file test ignores besides hidden files; the name itself is fixed.
        {"a FIFO of that name", Kind::Fifo, u"", defaults, startUp},
        {"an empty file", Kind::File, u"", defaults, startUp},
        {"位置 = 1", Kind::File, Options(u"1") + geometry, written, saved},
        {"位置 = 0",
         Kind::File,
         Options(u"0") + geometry,
         {false, false, false, true, false},
         startUp},
        {"位置 = 2", Kind::File, Options(u"2") + geometry, written, startUp},
        {"位置 = 1 without saved geometry", Kind::File, Options(u"1"), written, startUp},
        {"FrmTop = 0",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000", u"0", u"2000"),
         written,
         {3000, 8000, top0, 2000}},
        {"FrmLeft = 0",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000", u"1500", u"0"),
         written,
         {3000, 8000, 1500, left0}},
        {"FrmTop below the screen",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000", Decimal(screenHeight + 1), u"2000"),
         written,
         {2760, 8000, top0, 2000}},
        {"FrmLeft right of the screen",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000", u"1500", Decimal(screenWidth + 1)),
         written,
         {3000, 6930, 1500, left0}},
        {"FrmLeft left of the screen",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000", u"1500", u"-100"),
         written,
         {3000, 8000, 1500, left0}},
        {"FrmHeight = 0 and FrmWidth = abc",
         Kind::File,
         Options(u"1") + Saved(u"0", u"abc", u"1500", u"2000"),
         written,
         {2760, 6930, 1500, 2000}},
        {"FrmHeight beyond 32 bits",
         Kind::File,
         Options(u"1") + Saved(u"3000000000", u"8000", u"1500", u"2000"),
         written,
         {2760, 8000, 1500, 2000}},
        {"no key 常駐",
         Kind::File,
         u"[設定]\nあにめ=0\n最前面=1\nカタカナ=1\n位置=0\n",
         {false, true, true, true, false},
         startUp},
        {"no key 最前面",
         Kind::File,
         u"[設定]\nあにめ=0\n常駐=0\nカタカナ=1\n位置=0\n",
         {false, false, false, true, false},
         startUp},
        {"あにめ = abc",
         Kind::File,
         Options(u"0", u"abc"),
         {true, false, false, true, false},
         startUp},
        {"keys without values", Kind::File, u"[設定]\nあにめ=\n最前面=\n常駐=\nカタカナ=\n位置=\n",
         defaults, startUp},
        {"fractions, signs and exponents",
         Kind::File,
         u"[設定]\nあにめ=0.4\n最前面=-1\n常駐=0.5\nカタカナ=1.5\n位置=+0.6\n" +
             Saved(u"3000.5", u"8001.5", u"1.5e3", u"1999.5"),
         {false, true, false, true, true},
         {3000, 8002, 1500, 2000}},
        // The 50th byte makes the value no number; only 49 bytes come back.
        {"a value of 50 bytes", Kind::File,
         Options(u"1") + Saved(u"3000", u"8000" + spaces45 + u"1", u"1500", u"2000"), written,
         saved},
        {"a value of 49 bytes",
         Kind::File,
         Options(u"1") + Saved(u"3000", u"8000" + spaces45.substr(1) + u"1", u"1500", u"2000"),
         written,
         {3000, 6930, 1500, 2000}},
    };

    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("りゅっく.ini");
        switch (c.kind) {
            case Kind::None:
                break;
            case Kind::File:
                PutFile(path, Cp932Lines(c.text));
                break;
            case Kind::Folder:
                std::filesystem::create_directory(path);
                break;
            case Kind::Fifo:
                // Opening a FIFO to read waits for a writer, and none ever comes here, so a
                // start-up that opened it would hang.
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                break;
        }

        ::アルベドめいん& main = Start();
        ::FormSub& sub = *Forms::FormSub;
        // Each option shows in three places, listed in the order of the case's options so that one
        // index serves them all.
        const std::array<Menu*, 5> items{&main.mnuアニメ, &main.mnu最前面, &main.mnu常駐,
                                         &main.mnuカタカナ, &main.mnu位置};
        const std::array<Menu*, 5> twins{&main.mnu隠しアニメ, &main.mnu隠し最前面,
                                         &main.mnu隠し常駐, &main.mnu隠しカタカナ,
                                         &main.mnu隠し位置};
        const std::array<CheckBox*, 5> boxes{&sub.Chkアニメ, &sub.Chk手前表示, &sub.Chk常駐,
                                             &sub.Chkカタカナ, &sub.Chk位置};
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(items[i]->Checked(), c.options[i]);
            EXPECT_EQ(twins[i]->Checked(), c.options[i]);
            EXPECT_EQ(boxes[i]->Value(), c.options[i] ? 1 : 0);
        }
        // Beyond the check marks, the options must have taken effect: one tray icon or none, and
        // the window on top or not.
        EXPECT_EQ(TrayIconsPlaced(), c.options[2] ? 1 : 0);
        EXPECT_EQ(Topmost(main), c.options[1]);
        // The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Geometry{main.Height(), main.Width(), main.Top(), main.Left()}), c.window);
        // Even a folder, a FIFO or an unreadable value is passed over without a message to the
        // user.
        EXPECT_TRUE(Boxes().empty());

        // Ends the program and begins anew, so that neither the options nor the file of this case
        // reach the next. The path is asked for again in each round.
        TearDown();
        SetUp();
    }
}
