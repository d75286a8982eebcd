#include "reading/kanji_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "reading/mecab_analyser.h"

namespace {

class KanjiReadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ReadingAvailable()) {
            GTEST_SKIP() << kReadingMissing;
        }
    }
};

struct Reading {
    const char* text;
    const char* read;
};

// The expected readings are the IPA dictionary's own.
TEST_F(KanjiReadingTest, WordsWithKanjiBecomeTheirReadingInHiragana) {
    const Reading cases[] = {
        {"今日はいい天気", "きょうはいいてんき"},
        {"東京へ行く", "とうきょうへいく"},
        {"大阪と京都", "おおさかときょうと"},
        {"3人で食べる", "3にんでたべる"},
        {"りんごを五個", "りんごをごこ"},
        {"ドイツ語", "ドイツご"},  // ドイツ is a word of its own, without a kanji
        {"ひらがなとカタカナ", "ひらがなとカタカナ"},
        {"は", "は"},  // a written particle stays as written
        {"佐々木さん", "ささきさん"},
        {"ABC 漢字 123", "ABC かんじ 123"},  // spaces between words are kept
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(ReadKanji(c.text), c.read) << c.text;
    }
}

TEST_F(KanjiReadingTest, LineEndsBracketsAndUnknownWordsStayAsWritten) {
    const Reading cases[] = {
        {"日本\r\n天気\n雨\r", "にっぽん\r\nてんき\nあめ\r"},
        {"「東京」へ", "「東京」へ"},
        {"【大阪】と『京都』と[奈良]と［神戸］", "【大阪】と『京都』と[奈良]と［神戸］"},
        {"「日本\n天気」雨", "「日本\n天気」あめ"},        // a bracket stays open across a line end
        {"「東京【大阪」京都", "「東京【大阪」きょうと"},  // no nesting, as in the conversion
        {"天気」雨", "てんき」あめ"},                      // a stray closer changes nothing
        {"𠮷野家", "𠮷のや"},                              // U+20BB7 is unknown to the dictionary
        {"\xff日本\x80", "\xffにっぽん\x80"},              // bytes that are not UTF-8 pass through
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(ReadKanji(c.text), c.read) << c.text;
    }
}

TEST_F(KanjiReadingTest, BracketStateCarriesFromOnePieceToTheNext) {
    std::string out;
    bool passThrough = false;
    ReadKanjiInto("天気「東京", out, passThrough);
    EXPECT_TRUE(passThrough);
    ReadKanjiInto("大阪」京都", out, passThrough);
    EXPECT_FALSE(passThrough);
    EXPECT_EQ(out, "てんき「東京大阪」きょうと");
}

TEST_F(KanjiReadingTest, ALongRunIsReadInPiecesWithoutLosingAByte) {
    std::string text;
    std::string read;
    while (text.size() < 300 * 1024) {
        text += "今日はいい天気です。";
        read += "きょうはいいてんきです。";
    }
    EXPECT_EQ(ReadKanji(text), read);
}

TEST(ReadingCutTest, CutsAfterTheLastCharacterThatIsNotAKanji) {
    const std::string text = "天気は晴れ";  // 3 bytes a character
    EXPECT_EQ(ReadingCut(text, 100), text.size());
    EXPECT_EQ(ReadingCut(text, 14), 9u);  // after は: 晴 would be cut from れ's word
    EXPECT_EQ(ReadingCut(text, 8), 6u);   // only whole characters: 天気 has no other cut
    EXPECT_EQ(ReadingCut("天気天気", 7), 6u);
}

TEST(MecabAnalyserTest, AMissingLibraryLeavesTheTextAsWritten) {
    const MecabAnalyser missing("libmecab-that-is-not-there.so.0");
    EXPECT_FALSE(missing.Available());
    EXPECT_FALSE(missing.Words("天気", [](const Word&) {}));
}

}  // namespace
