#include "platform/ansi/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ansi/text_lines.h"
#include "platform/ansi/utf8.h"

namespace {

using namespace std::string_literals;

TEST(Utf8, WellFormedAndIllFormed) {
    const struct {
        std::string bytes;
        bool valid;
        std::u16string text;
    } cases[] = {
        {"", true, u""},
        {"a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", true, u"aéあ😀"},
        {"\xF4\x8F\xBF\xBF", true, u"\U0010FFFF"},
        {"\xC0\xAF", false, u"\uFFFD\uFFFD"},                      // overlong
        {"\xE0\x80\xAF", false, u"\uFFFD\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", false, u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", false, u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE3\x81", false, u"\uFFFD"},                            // cut short: one replacement
        {"\xE3\x81"
         "a",
         false, u"\uFFFDa"},
        {"\x80", false, u"\uFFFD"},
        {"\xFF\xFE", false, u"\uFFFD\uFFFD"},
        {"\x82\xA0", false, u"\uFFFD\uFFFD"},  // code page 932 あ
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.text);
    }
}

TEST(Utf8, Encodes) {
    EXPECT_EQ(EncodeUtf8(u"aéあ😀\U0010FFFF"),
              "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(EncodeUtf8(u"\xD800"
                         "a\xDC00"),
              "\xEF\xBF\xBD"
              "a\xEF\xBF\xBD");
    EXPECT_EQ(EncodeUtf8(std::u16string(1, u'\xD83D')), "\xEF\xBF\xBD");
}

TEST(DecodeText, UserFiles) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"", u""},
        {"\xEF\xBB\xBF", u""},
        {"\xEF\xBB\xBF\xE3\x81\x82", u"あ"},
        {"\xEF\xBB\xBF\x82\xA0", u"\uFFFD\uFFFD"},  // the mark decides, even when wrong
        {"\xE3\x81\x82\r\n", u"あ\r\n"},            // valid UTF-8 without a mark
        {"\x82\xA0\x82\xA2", u"あい"},              // code page 932
        {"abc", u"abc"},
        {"\xFF\xFE\x42\x30\x0D\x00"s, u"あ\r"},  // UTF-16 little endian
        {"\xFE\xFF\x30\x42\x00\x0A"s, u"あ\n"},  // UTF-16 big endian
        {"\xFF\xFE\x42\x30\x0D", u"あ\uFFFD"},   // an odd last byte
        {"\xFF\xFE\x3D\xD8\x00\xDE"s, u"😀"},
        // Valid in both: half-width katakana in code page 932 read as UTF-8 give ý and ı,
        // which code page 932 cannot hold.
        {"\xC3\xBD\xC4\xB1", u"ﾃｽﾄｱ"},
        {"\xC3\xBD\xC4\xB1\r\n", u"ﾃｽﾄｱ\r\n"},
        {"\xC2\xB1", u"±"},                // cp932 can hold ±, so UTF-8 it stays
        {"\xC3\xBD\xE3\x81\x82", u"ýあ"},  // E3 81 82 is not all code page 932
        {"\xEF\xBB\xBF\xC3\xBD", u"ý"},    // the mark decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DecodeText(c.bytes, Encoding::UserFile), c.text);
    }
}

TEST(DecodeText, HistoryFilesAreUtf8OnlyAfterTheMark) {
    EXPECT_EQ(DecodeText("\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n", Encoding::History), u"😀\r\n");
    EXPECT_EQ(DecodeText("\x82\xA0\r\n", Encoding::History), u"あ\r\n");
    // Valid UTF-8 without the mark is taken as code page 932.
    EXPECT_EQ(DecodeText("\xE3\x81\x82", Encoding::History), u"縺\u30FB");
    EXPECT_EQ(DecodeText("\xFF\xFE\x41\x00"s, Encoding::History),
              u"\u30FB\u30FB"
              u"A\0"s);
}

TEST(EncodeHistoryText, Bytes) {
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"", "\r\n"},
        {u"abc", "abc\r\n"},
        {u"あ\r\nい", "\x82\xA0\r\n\x82\xA2\r\n"},
        {u"あ\r\n", "\x82\xA0\r\n\r\n"},
        {u"～", "\x81\x60\r\n"},
        {u"😀", "\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n"},
        {u"あ〜", "\xEF\xBB\xBF\xE3\x81\x82\xE3\x80\x9C\r\n"},  // U+301C has no code of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(EncodeHistoryText(c.text), c.bytes);
        const std::u16string back = DecodeText(c.bytes, Encoding::History);
        EXPECT_EQ(back, c.text + u"\r\n");
    }
}

TEST(SplitLines, LineEnds) {
    using Lines = std::vector<std::u16string>;
    const struct {
        std::u16string text;
        Lines lines;
    } cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\n", {u"a"}},
        {u"a\r\nb\r\n", {u"a", u"b"}},
        {u"a\rb\r", {u"a", u"b"}},
        {u"a\nb\n", {u"a\nb\n"}},  // a lone LF stays in its line
        {u"a\r\nb\rc\nd", {u"a", u"b", u"c\nd"}},
        {u"\r\n", {u""}},
        {u"\r\n\r\n", {u"", u""}},
        {u"\r\r\n", {u"", u""}},
        {u"\n\r", {u"\n"}},
        {u"a\r\n\nb", {u"a", u"\nb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(EncodeUtf8(c.text)));
        EXPECT_EQ(SplitLines(c.text), c.lines);
    }
}

}  // namespace
