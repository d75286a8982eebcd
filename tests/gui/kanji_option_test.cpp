// The option "漢字もかなに変換": its key in the settings file, read at start-up and written at
// the end as the profile functions write it.

#include "kanji_option_test.h"
#include "settings_file.h"

// Starts and closes the program against prepared settings files, then compares the menu state or
// the exact bytes of the file. On reading, 漢字 counts only inside [設定]: 1 and 2 turn the option on,
// while 0, abc, an empty value or no key leave it off. On writing, the expected file is built by
// replaying the writes in order, so a changed order or an extra key shows. TearDown and SetUp
// between rows give each one a fresh start.
TEST_F(KanjiOptionTest, StartUpTakesTheOptionFromItsKey) {
    const struct {
        const char* what;
        std::optional<std::u16string> file;
        bool on;
    } cases[] = {
        {"no settings file", std::nullopt, false},
        {"the five keys alone", u"[設定]\nあにめ=0\n最前面=0\n常駐=0\nカタカナ=1\n位置=0\n", false},
        {"漢字 = 1", u"[設定]\n漢字=1\n", true},
        {"漢字 = 0", u"[設定]\n漢字=0\n", false},
        {"漢字 = 2", u"[設定]\n漢字=2\n", true},
        {"漢字 = abc", u"[設定]\n漢字=abc\n", false},
        {"漢字 without a value", u"[設定]\n漢字=\n", false},
        {"漢字 in another section", u"[位置情報]\n漢字=1\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file) {
            PutFile(Settings(), Cp932Lines(*c.file));
        }
        ::アルベドめいん& main = Start();
        EXPECT_EQ(main.mnu漢字.Checked(), c.on);
        // The menu is checked apart from the item's value, since what the user sees could differ
        // from it.
        EXPECT_EQ(driver::MenuChecked(main, "設定", "漢字もかなに変換"), c.on);
        TearDown();
        SetUp();
    }
    // Beside the five: a file with the key alone gives them their defaults.
    PutFile(Settings(), Cp932Lines(u"[設定]\n漢字=1\n"));
    ::アルベドめいん& main = Start();
    // With their keys absent, アニメ and 常駐 start on and 最前面 starts off, so a missing key doesn't
    // simply mean 0.
    EXPECT_TRUE(main.mnuアニメ.Checked());
    EXPECT_TRUE(main.mnu常駐.Checked());
    EXPECT_FALSE(main.mnu最前面.Checked());
}

TEST_F(KanjiOptionTest, TheKeyIsWrittenAfterTheFiveOnlyWhenOnOrAlreadyInTheFile) {
    // The section after [設定] matters: a new 漢字 line has to land before it, not at the end of the
    // file.
    const std::string fiveKeys = Cp932Lines(
        u"[設定]\nあにめ=1\n最前面=0\n常駐=1\nカタカナ=0\n位置=0\n[位置情報]\nFrmHeight=1\n");
    const std::string withKey =
        Cp932Lines(u"[設定]\nあにめ=1\n最前面=0\n常駐=1\nカタカナ=0\n位置=0\n漢字=1\n");
    const struct {
        const char* what;
        std::optional<std::string> before;
        bool toggle;  // chosen once from the menu
        // Empty when the key must not be written at all, which differs from writing 0.
        std::optional<std::u16string> written;
    } cases[] = {
        {"no file, off", std::nullopt, false, std::nullopt},
        {"no file, turned on", std::nullopt, true, u"1"},
        {"a file of the five keys, off", fiveKeys, false, std::nullopt},
        {"a file of the five keys, turned on", fiveKeys, true, u"1"},
        {"a file with the key, turned off", withKey, true, u"0"},
        {"a file with the key, left on", withKey, false, u"1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) {
            PutFile(Settings(), *c.before);
        }
        ::アルベドめいん& main = Start();
        if (c.toggle) {
            driver::Choose(main, "設定", "漢字もかなに変換");
        }
        // The order is part of the expectation: five options, then 漢字 if due, then the window's
        // place.
        std::vector<KanjiWrite> writes = FiveOptions();
        if (c.written) {
            writes.push_back({u"設定", u"漢字", *c.written});
        }
        // Read while the window is still open, before Close.
        for (const KanjiWrite& w : Place(main)) {
            writes.push_back(w);
        }
        const std::string expected = FileAfter(c.before, writes);
        Close();
        EXPECT_EQ(ReadFileBytes(FileName(Settings())), expected);
        EXPECT_TRUE(Boxes().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(KanjiOptionTest, AFileWithoutTheKeyStaysByteForByteWithTheOptionOff) {
    Start();
    Close();
    const std::optional<std::string> first = ReadFileBytes(FileName(Settings()));
    ASSERT_TRUE(first);
    EXPECT_EQ(DecodeCp932(*first).find(u"漢字"), std::u16string::npos);
    Start();
    Close();
    // The second run starts from the file the first one wrote, so any key added or reordered on
    // rewriting would show here.
    EXPECT_EQ(ReadFileBytes(FileName(Settings())), first);
}
