// The option "漢字もかなに変換": the sixth entry of the menu "設定", numbered after every other
// entry, its key in the settings file, the kanji it reads before the conversion into アルベド語,
// and what it shows on a machine without the analyser.

#include <sys/stat.h>

#include <QCheckBox>

#include <optional>
#include <string>
#include <vector>

#include "convert/albhed.h"
#include "main_window_fixture.h"
#include "modules/module_state.h"
#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/profile/profile.h"
#include "reading/kanji_reading.h"
#include "resources/menu_hints.h"

namespace {

constexpr char16_t kHint[] = u"漢字を読みがなにしてから変換します。";

// Lines that end in \n, as CR LF in code page 932.
std::string Cp932Lines(const std::u16string& text) {
    std::u16string crlf;
    for (char16_t c : text) {
        if (c == u'\n') {
            crlf += u'\r';
        }
        crlf += c;
    }
    return EncodeCp932(crlf);
}

struct Write {
    std::u16string section, key, value;
};

class KanjiOptionTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        RegisterStringTable(MenuHints());
    }

    std::string Settings() const { return PathOf("りゅっく.ini"); }

    static ::アルベドめいん& StartActive() {
        ::アルベドめいん& main = Start();
        EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(main)));
        return main;
    }

    // Closes the program as the user does; the next start is a new run.
    static void Close() {
        Forms::アルベドめいん.Unload();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetModuleState();
    }

    // The status line once the entry of the menu "設定" is highlighted.
    static std::u16string HintOf(QAction* entry) {
        Q_EMIT qobject_cast<QMenu*>(entry->parent())->hovered(entry);
        return Forms::アルベドめいん->StatusLbl.Caption();
    }

    // The bytes the profile functions make of before with these writes, in this order.
    std::string FileAfter(const std::optional<std::string>& before,
                          const std::vector<Write>& writes) const {
        const std::string path = PathOf("expected.ini");
        if (before) {
            PutFile(path, *before);
        }
        for (const Write& w : writes) {
            WritePrivateProfileStringA(EncodeCp932(w.section).c_str(), EncodeCp932(w.key).c_str(),
                                       EncodeCp932(w.value).c_str(), path.c_str());
        }
        return ReadFileBytes(path).value_or("(none)");
    }

    // What shutdown writes of the five options at their defaults and of the window's place.
    static std::vector<Write> FiveOptions() {
        return {{u"設定", u"あにめ", u"1"},
                {u"設定", u"最前面", u"0"},
                {u"設定", u"常駐", u"1"},
                {u"設定", u"カタカナ", u"0"},
                {u"設定", u"位置", u"0"}};
    }
    static std::vector<Write> Place(const ::アルベドめいん& main) {
        auto text = [](int32_t n) { return DecodeUtf8(std::to_string(n)); };
        return {{u"位置情報", u"FrmHeight", text(main.Height())},
                {u"位置情報", u"FrmWidth", text(main.Width())},
                {u"位置情報", u"FrmTop", text(main.Top())},
                {u"位置情報", u"FrmLeft", text(main.Left())}};
    }
};

TEST_F(KanjiOptionTest, TheSixthEntryOfSettingsIsNumberedAfterEveryOtherAndHasItsHint) {
    ::アルベドめいん& main = StartActive();
    QAction* entry = ActionOf(main, "設定", "漢字もかなに変換");
    ASSERT_TRUE(entry);
    auto* settings = qobject_cast<QMenu*>(entry->parent());
    QStringList shown;
    for (QAction* action : settings->actions()) {
        shown << action->text();
    }
    EXPECT_EQ(shown, (QStringList{"アニメーション不要", "常に手前に表示", "常駐させる",
                                  "カタカナ変換もする", "サイズと位置の保持", "漢字もかなに変換"}));
    EXPECT_EQ(main.mnu漢字.Id(), 22);
    EXPECT_EQ(main.mnu位置.Id(), 10);
    EXPECT_EQ(main.mnuHelp.Id(), 11);
    EXPECT_EQ(main.mnu隠しend.Id(), 21);

    // Each entry of the menu keeps its hint beside the new one.
    const std::u16string hints[] = {
        u"結果ウィンドウ表示のアニメーションの設定を行います。",
        u"ウィンドウを常に手前に表示する設定を行います。",
        u"常駐する設定を行います。",
        u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。",
        u"前回終了時のメインウィンドウの位置とサイズを保持します。",
        kHint,
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(HintOf(settings->actions().at(i)), hints[i]) << i;
    }

    // Its item is its value; the five options, the popup menu and the check boxes stay as
    // they were.
    ASSERT_TRUE(main.mnu漢字.Enabled());
    EXPECT_FALSE(main.mnu漢字.Checked());
    entry->trigger();
    EXPECT_TRUE(main.mnu漢字.Checked());
    EXPECT_TRUE(entry->isChecked());
    EXPECT_EQ(WidgetOf(*Forms::FormSub)->findChildren<QCheckBox*>().size(), 5);
    QStringList popup;
    for (QAction* action : qobject_cast<QMenu*>(ActionOf(main, "", "終了")->parent())->actions()) {
        popup << action->text();
    }
    EXPECT_EQ(popup,
              (QStringList{"アニメーション不要", "常に手前に表示", "常駐させる",
                           "カタカナ変換もする", "サイズと位置の保持", "", "ヘルプ", "終了"}));
    EXPECT_TRUE(main.mnuアニメ.Checked());
    EXPECT_FALSE(main.mnuカタカナ.Checked());
    entry->trigger();
    EXPECT_FALSE(main.mnu漢字.Checked());
}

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
        EXPECT_EQ(ActionOf(main, "設定", "漢字もかなに変換")->isChecked(), c.on);
        TearDown();
        SetUp();
    }
    // Beside the five: a file with the key alone gives them their defaults.
    PutFile(Settings(), Cp932Lines(u"[設定]\n漢字=1\n"));
    ::アルベドめいん& main = Start();
    EXPECT_TRUE(main.mnuアニメ.Checked());
    EXPECT_TRUE(main.mnu常駐.Checked());
    EXPECT_FALSE(main.mnu最前面.Checked());
}

TEST_F(KanjiOptionTest, TheKeyIsWrittenAfterTheFiveOnlyWhenOnOrAlreadyInTheFile) {
    const std::string fiveKeys = Cp932Lines(
        u"[設定]\nあにめ=1\n最前面=0\n常駐=1\nカタカナ=0\n位置=0\n[位置情報]\nFrmHeight=1\n");
    const std::string withKey =
        Cp932Lines(u"[設定]\nあにめ=1\n最前面=0\n常駐=1\nカタカナ=0\n位置=0\n漢字=1\n");
    const struct {
        const char* what;
        std::optional<std::string> before;
        bool toggle;  // chosen once from the menu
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
            ActionOf(main, "設定", "漢字もかなに変換")->trigger();
        }
        std::vector<Write> writes = FiveOptions();
        if (c.written) {
            writes.push_back({u"設定", u"漢字", *c.written});
        }
        for (const Write& w : Place(main)) {
            writes.push_back(w);
        }
        const std::string expected = FileAfter(c.before, writes);
        Close();
        EXPECT_EQ(ReadFileBytes(Settings()), expected);
        EXPECT_TRUE(Boxes().empty());
        TearDown();
        SetUp();
    }
}

TEST_F(KanjiOptionTest, AFileWithoutTheKeyStaysByteForByteWithTheOptionOff) {
    Start();
    Close();
    const std::optional<std::string> first = ReadFileBytes(Settings());
    ASSERT_TRUE(first);
    EXPECT_EQ(DecodeCp932(*first).find(u"漢字"), std::u16string::npos);
    Start();
    Close();
    EXPECT_EQ(ReadFileBytes(Settings()), first);
}

TEST_F(KanjiOptionTest, AReadOnlyFileGivesABoxForEachKeyItWrites) {
    const struct {
        const char* what;
        std::u16string file;
        size_t boxes;
    } cases[] = {
        {"without the key", u"[設定]\nあにめ=1\n", 9},
        {"with the key", u"[設定]\nあにめ=1\n漢字=0\n", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutFile(Settings(), Cp932Lines(c.file));
        ASSERT_EQ(chmod(Settings().c_str(), 0444), 0);
        Start();
        Close();
        EXPECT_EQ(Boxes().size(), c.boxes);
        EXPECT_EQ(ReadFileBytes(Settings()), Cp932Lines(c.file));
        TearDown();
        SetUp();
    }
}

// The conversion with the analyser there.
class KanjiConvertTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!ReadingAvailable()) {
            GTEST_SKIP() << kReadingMissing;
        }
    }
    static void Set(Menu& item, bool on) {
        if (item.Checked() != on) {
            item.Click();
        }
    }
};

TEST_F(KanjiConvertTest, KanjiAreReadAsKanaBeforeTheConversionIntoAlbhedOnly) {
    const struct {
        bool kanji, katakana;
        int direction;
        std::u16string input, asConverted;  // what the conversion sees
    } cases[] = {
        {true, false, 0, u"今日はいい天気", u"きょうはいいてんき"},
        {true, true, 0, u"今日はいい天気", u"きょうはいいてんき"},
        {true, false, 0, u"「東京」へ行く\r\n大阪\r\n", u"「東京」へいく\r\nおおさか\r\n"},
        {true, false, 1, u"今日はいい天気", u"今日はいい天気"},
        {false, false, 0, u"今日はいい天気", u"今日はいい天気"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Q(c.input).toStdString() + (c.kanji ? " on" : " off"));
        Set(main().mnu漢字, c.kanji);
        Set(main().mnuカタカナ, c.katakana);
        ChooseDirection(c.direction);
        main().TxtMain.SetText(c.input);
        ClickConvert();
        EXPECT_EQ(result().TxtMain.Text(), ConvertText(c.asConverted, c.direction, c.katakana));
        EXPECT_EQ(main().TxtMain.Text(), c.input);
    }
}

TEST_F(KanjiConvertTest, TheHistoryKeepsTheTextAsTyped) {
    Set(main().mnu漢字, true);
    main().TxtMain.SetText(u"今日はいい天気");
    PressShiftEnter();
    EXPECT_EQ(result().TxtMain.Text(), ConvertText(u"きょうはいいてんき", 0, false));
    EXPECT_EQ(HistoryFiles(), std::vector<std::string>{EncodeCp932(u"今日はいい天気\r\n")});
}

// Run only by the test that hides MeCab from this program (tests/gui/CMakeLists.txt), as on a
// machine without it.
using KanjiWithoutAnalyser = KanjiOptionTest;

TEST_F(KanjiWithoutAnalyser, TheEntryIsGreyedWithWhatToInstallAndTheSavedValueStays) {
    ASSERT_FALSE(ReadingAvailable()) << "MeCab is not hidden";
    PutFile(Settings(), Cp932Lines(u"[設定]\n漢字=1\n"));
    ::アルベドめいん& main = StartActive();
    QAction* entry = ActionOf(main, "設定", "漢字もかなに変換");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(main.mnu漢字.Enabled());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_TRUE(main.mnu漢字.Checked());
    const std::u16string hint = HintOf(entry);
    EXPECT_EQ(hint, DecodeUtf8(kReadingMissingHint));
    EXPECT_NE(hint.find(u"mecab-ipadic-utf8"), std::u16string::npos);
    EXPECT_EQ(HintOf(qobject_cast<QMenu*>(entry->parent())->actions().at(2)),
              u"常駐する設定を行います。");

    entry->trigger();  // greyed: nothing
    EXPECT_TRUE(main.mnu漢字.Checked());

    // The text converts as written.
    main.TxtMain.SetText(u"今日はいい天気");
    main.Cmd変換.Click();
    EXPECT_EQ(Forms::FormSub->TxtMain.Text(), ConvertText(u"今日はいい天気", 0, false));

    Close();
    EXPECT_NE(DecodeCp932(ReadFileBytes(Settings()).value_or("")).find(u"\r\n漢字=1\r\n"),
              std::u16string::npos);
}

}  // namespace
