// The option "漢字もかなに変換" in the menus: the sixth entry of "設定", numbered after every
// other entry, the kanji it reads before the conversion into アルベド語, and what it shows on a
// machine without the analyser; and a settings file it cannot write.

#include <sys/stat.h>

#include <QCheckBox>

#include "convert/albhed.h"
#include "kanji_option_test.h"
#include "main_window_fixture.h"
#include "reading/kanji_reading.h"
#include "settings_file.h"

namespace {

constexpr char16_t kHint[] = u"漢字を読みがなにしてから変換します。";

// The status line once the entry of the menu "設定" is highlighted.
std::u16string HintOf(QAction* entry) {
    Q_EMIT qobject_cast<QMenu*>(entry->parent())->hovered(entry);
    return Forms::アルベドめいん->StatusLbl.Caption();
}

}  // namespace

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
        EXPECT_EQ(ReadFileBytes(FileName(Settings())), Cp932Lines(c.file));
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
    EXPECT_NE(DecodeCp932(ReadFileBytes(FileName(Settings())).value_or("")).find(u"\r\n漢字=1\r\n"),
              std::u16string::npos);
}
