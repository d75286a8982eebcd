#include "platform/ansi/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// iconv's own answer for one code, as the oracle: the unit, or nothing where it fails.
std::optional<char16_t> IconvDecode(std::string_view bytes) {
    static iconv_t cd = iconv_open("UTF-16LE", "CP932");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char out[8];
    char* outPtr = out;
    size_t outLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1) || outLeft != sizeof out - 2)
        return std::nullopt;
    return char16_t(uint8_t(out[0]) | uint8_t(out[1]) << 8);
}

std::optional<std::string> IconvEncode(char16_t unit) {
    static iconv_t cd = iconv_open("CP932", "UTF-16LE");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char inBytes[2] = {char(unit & 0xFF), char(unit >> 8)};
    char* in = inBytes;
    size_t inLeft = 2;
    char out[8];
    char* outPtr = out;
    size_t outLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == size_t(-1))
        return std::nullopt;
    return std::string(out, sizeof out - outLeft);
}

bool CanTrail(int b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}
bool IsLead(int b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

TEST(Cp932, DecodesEveryCodeAsIconv) {
    int pairs = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string single(1, char(b));
        const Cp932Char c = DecodeCp932Char(single);
        SCOPED_TRACE(testing::Message() << std::hex << b);
        EXPECT_EQ(c.length, 1);
        if (IsLead(b)) {
            EXPECT_FALSE(c.defined);  // a lead byte at the end
            EXPECT_EQ(c.unit, u'\u30FB');
            continue;
        }
        const auto expected = IconvDecode(single);
        EXPECT_EQ(c.defined, expected.has_value());
        EXPECT_EQ(c.unit, expected.value_or(u'\u30FB'));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead))
            continue;
        for (int trail = 0; trail < 256; ++trail) {
            const std::string pair{char(lead), char(trail)};
            const Cp932Char c = DecodeCp932Char(pair);
            SCOPED_TRACE(testing::Message() << std::hex << lead << " " << trail);
            if (!CanTrail(trail)) {
                EXPECT_EQ(c.length, 1);
                EXPECT_FALSE(c.defined);
                continue;
            }
            const auto expected = IconvDecode(pair);
            EXPECT_EQ(c.length, 2);
            EXPECT_EQ(c.defined, expected.has_value());
            EXPECT_EQ(c.unit, expected.value_or(u'\u30FB'));
            pairs += c.defined;
        }
    }
    EXPECT_GT(pairs, 9000);  // the tables were really built from iconv
}

// The rows of the table are read when first asked for: threads that ask for the same rows at once,
// in a process that has read none yet (ctest runs each case alone), all get them whole.
TEST(Cp932, ThreadsReadingTheSameRowsAtOnceGetThemWhole) {
    std::string codes;
    for (int lead = 0xFC; lead >= 0x81; --lead) {
        for (int trail = 0x40; IsLead(lead) && trail <= 0xFC; ++trail) {
            if (CanTrail(trail))
                codes += {char(lead), char(trail)};
        }
    }
    std::vector<std::u16string> decoded(8);
    std::vector<std::thread> threads;
    for (auto& text : decoded)
        threads.emplace_back([&codes, &text] { text = DecodeCp932(codes); });
    for (auto& thread : threads)
        thread.join();
    std::u16string expected;
    for (size_t i = 0; i < codes.size(); i += 2)
        expected += IconvDecode(codes.substr(i, 2)).value_or(u'\u30FB');
    for (const auto& text : decoded)
        EXPECT_TRUE(text == expected);
}

TEST(Cp932, EncodesEveryUnitAsIconvWhenItComesBack) {
    int held = 0;
    for (int u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const std::u16string text(1, char16_t(u));
        const std::string bytes = EncodeCp932(text);
        const auto expected = IconvEncode(char16_t(u));
        const bool comesBack = expected && IconvDecode(*expected) == char16_t(u);
        SCOPED_TRACE(testing::Message() << std::hex << u);
        EXPECT_EQ(Cp932CanEncode(text), comesBack);
        EXPECT_EQ(bytes, comesBack ? *expected : "?");
        if (comesBack) {
            EXPECT_EQ(DecodeCp932(bytes), text);
            ++held;
        }
    }
    EXPECT_GT(held, 7000);
}

TEST(Cp932, WindowsCodes) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x81\x60", u"\uFF5E"},        // the Windows tilde, not U+301C
        {"\x81\x5F", u"\uFF3C"},        // full-width backslash
        {"\x81\x7C", u"\uFF0D"},        // full-width minus
        {"\x87\x40", u"①"},             // NEC row 13
        {"\xFA\x40", u"ⅰ"},             // IBM extension
        {"\x83\x41\x83\x5C", u"アソ"},  // trail bytes 'A' and '\'
        {"\xB1", u"ｱ"},
        {"a\\~", u"a\\~"},  // ASCII stays ASCII
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeCp932(c.bytes), c.text);
        EXPECT_EQ(EncodeCp932(c.text), c.bytes);
    }
}

TEST(Cp932, UndefinedBytesDecodeToMiddleDot) {
    const struct {
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"\x85\x40", u"\u30FB"},  // no character at that code
        {"\x81", u"\u30FB"},      // lead byte at the end
        {"a\x81", u"a\u30FB"},
        {"\x81\r\n", u"\u30FB\r\n"},   // a byte that cannot trail stays itself
        {"\x85\x85\x40", u"\u30FB@"},  // an undefined pair is one character
        {"\x80\xA0\xFD\xFE\xFF", u"\u30FB\u30FB\u30FB\u30FB\u30FB"},
        {std::string("\x00", 1), std::u16string(1, u'\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DecodeCp932(c.bytes), c.text);
    }
}

TEST(Cp932, WhatTheCodePageCannotHoldBecomesQuestionMark) {
    const struct {
        std::u16string text;
        std::string bytes;
        bool canEncode;
    } cases[] = {
        {u"", "", true},
        {u"あ😀い", "\x82\xA0?\x82\xA2", false},  // a surrogate pair is one character
        {u"\xD800", "?", false},                 // lone surrogates
        {u"\xDC00\xD800", "??", false},
        {u"〜", "?", false},  // U+301C would come back as U+FF5E
        {u"¥", "?", false},   // would come back as '\'
        {u"한", "?", false},
        {u"漢字ｶﾅ", "\x8A\xBF\x8E\x9A\xB6\xC5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(EncodeCp932(c.text), c.bytes);
        EXPECT_EQ(Cp932CanEncode(c.text), c.canEncode);
    }
}

}  // namespace
