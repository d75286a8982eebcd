#include "cli/cp932_pass.h"

#include "pass_pieces.h"
#include "platform/ansi/cp932.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TEST(Cp932Pass, MatchesConvertTextWhereverTheReadsEnd) {
    const std::u16string texts[] = {
        u"かきくけこ「あいう」さしすせそ\r\n",
        u"[か]か［か］か【か」か『か』か",
        u"ワ『ワ』「ワ」ワ[ワ]",
        u"カキ「カ」ヰゐヴヵヶ",
        u"表ソ十能予ー、。abc\\~ｶﾅ①ⅰ髙",  // trail bytes 0x5C, 0x5D and ASCII letters
        u"か「かき",
        u"「漢字ゐ」漢か",  // rows of the table first met inside brackets
    };
    for (const auto& text : texts) {
        const std::string in = EncodeCp932(text);
        ASSERT_EQ(DecodeCp932(in), text);
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                const std::string expected = EncodeCp932(ConvertText(text, direction, katakana));
                for (const auto& ends : Cuttings(in.size())) {
                    SCOPED_TRACE(testing::Message()
                                 << "direction " << direction << " katakana " << katakana
                                 << " first cut " << ends[0] << " of " << ends.size());
                    Cp932Pass pass(direction, katakana);
                    EXPECT_EQ(ConvertPieces(pass, in, ends), expected);
                    EXPECT_EQ(pass.FirstInvalid(), -1);
                }
            }
        }
    }
}

// Each code stays two bytes, whatever the pass makes of it, and its bytes are left alone
// where the character does not change (the NEC and IBM duplicates keep their own code).
TEST(Cp932Pass, EveryDoubleByteCodeInAndOutOfBrackets) {
    std::string in;
    const std::string open = EncodeCp932(u"「"), close = EncodeCp932(u"」");
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code{char(lead), char(trail)};
            if (DecodeCp932Char(code).defined && DecodeCp932Char(code).length == 2)
                in += code + close + open + code + close;
        }
    }
    const std::u16string text = DecodeCp932(in);
    for (int direction : {0, 1}) {
        for (bool katakana : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "direction " << direction << " katakana " << katakana);
            for (VectorPath path : AvailablePaths()) {
                SCOPED_TRACE(testing::Message() << "path " << int(path));
                std::string out = in;
                Cp932Pass pass(direction, katakana, path);
                ASSERT_EQ(pass.Convert(out.data(), out.size(), true), out.size());
                const std::u16string expected = ConvertText(text, direction, katakana);
                EXPECT_TRUE(DecodeCp932(out) == expected);
                for (size_t i = 0, unit = 0; i < in.size(); i += 2, ++unit) {
                    if (expected[unit] == text[unit]) {
                        ASSERT_EQ(out.substr(i, 2), in.substr(i, 2)) << i;
                    }
                }
                EXPECT_EQ(pass.FirstInvalid(), -1);
            }
        }
    }
}

TEST(Cp932Pass, EveryVectorPathGivesWhatThePortableOneGives) {
    // Characters the vector windows take (kana, kanji of full rows and of rows with gaps, trail
    // bytes that look like ASCII brackets or like lead bytes), brackets, other characters, and
    // bytes that are not of the code page: undefined bytes and pairs, lead bytes without a trail.
    const auto codes = [](std::u16string_view text) {
        std::vector<std::string> each;
        for (char16_t c : text) {
            each.push_back(EncodeCp932(std::u16string(1, c)));
        }
        return each;
    };
    std::vector<std::string> groups[] = {
        codes(u"あんアヴヶー、。ゝヽ漢日亜話弌腕表ソ十能①Ωαжａ０ｶﾟa\n\\^~"),
        codes(u"「」『』【】［］[]"),
        codes(u"｢｣〃仝々〆〇＼（）"),
        {"\x80", "\xA0", "\xFD", "\xFF", "\x85\x40", "\x82", "\x81\x7F", "\x88\x40", "\x98\x80",
         "\x82\n"},
    };
    std::mt19937 random(13);
    // Per 100 characters: brackets, other characters, bytes that are not of the code page.
    const int mixes[][3] = {{2, 0, 0}, {20, 0, 0}, {2, 2, 0}, {10, 5, 2}};
    for (const auto& mix : mixes) {
        std::string text;
        while (text.size() < 4000) {
            int draw = int(random() % 100), group = 0;
            for (int g = 0; g < 3; ++g) {
                if (draw < mix[g]) {
                    group = g + 1;
                    break;
                }
                draw -= mix[g];
            }
            text += groups[group][random() % groups[group].size()];
        }
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                Cp932Pass reference(direction, katakana, VectorPath::kPortable);
                const std::string expected = ConvertPieces(reference, text, {});
                if (mix[2] == 0) {
                    EXPECT_TRUE(DecodeCp932(expected) ==
                                ConvertText(DecodeCp932(text), direction, katakana));
                }
                for (VectorPath path : AvailablePaths()) {
                    for (const std::vector<size_t>& ends :
                         std::vector<std::vector<size_t>>{{}, {1, 63, 64, 65, 200}, {2001}}) {
                        SCOPED_TRACE(testing::Message()
                                     << "mix " << mix[0] << " " << mix[1] << " " << mix[2]
                                     << " path " << int(path) << " direction " << direction
                                     << " katakana " << katakana << " cuts " << ends.size());
                        Cp932Pass pass(direction, katakana, path);
                        EXPECT_TRUE(ConvertPieces(pass, text, ends) == expected);
                        EXPECT_EQ(pass.FirstInvalid(), reference.FirstInvalid());
                    }
                }
            }
        }
    }
}

// A character, whole or broken, across the place where the first two vector windows meet, with
// kana before it to convert and after it kana or characters that stay. The rows are read by a
// first file, so that the windows take what they can from the start.
TEST(Cp932Pass, EveryVectorPathTakesCharactersAcrossItsWindowsEdges) {
    const std::string middles[] = {EncodeCp932(u"あ"),
                                   EncodeCp932(u"「"),
                                   EncodeCp932(u"日"),  // 0x93FA: trail like a lead
                                   EncodeCp932(u"ー"),  // 0x815B: trail like [
                                   EncodeCp932(u"ｶ"),
                                   "[",
                                   "\x82",
                                   "\x82\x7F",
                                   "\x85\x40",
                                   "\x93\xFA\x93"};
    const std::string first = EncodeCp932(u"あア「」漢日ー亜話") + "\x85\x40";
    for (const std::string& middle : middles) {
        for (const std::string& fill :
             {EncodeCp932(u"き」"), EncodeCp932(u"漢"), std::string("a")}) {
            for (size_t at = 56; at < 72; ++at) {
                std::string text(at % 2, 'a');  // the middle starts at byte at
                while (text.size() < at) {
                    text += EncodeCp932(u"か");
                }
                text += middle;
                while (text.size() < 300) {
                    text += fill;
                }
                for (int direction : {0, 1}) {
                    Cp932Pass reference(direction, false, VectorPath::kPortable);
                    ConvertPieces(reference, first, {});
                    reference.NextFile();
                    const std::string expected = ConvertPieces(reference, text, {});
                    for (VectorPath path : AvailablePaths()) {
                        SCOPED_TRACE(testing::Message()
                                     << testing::PrintToString(middle) << " at " << at << " path "
                                     << int(path) << " direction " << direction);
                        Cp932Pass pass(direction, false, path);
                        ConvertPieces(pass, first, {});
                        pass.NextFile();
                        EXPECT_TRUE(ConvertPieces(pass, text, {}) == expected);
                        EXPECT_EQ(pass.FirstInvalid(), reference.FirstInvalid());
                    }
                }
            }
        }
    }
}

// Each kana as the pair that ends the first window, its trail in the next, where the vector side
// then stops (at an undefined pair, or the end of the text): the table loop goes on after the
// trail, whatever byte the trail became. The rows are read by a first file.
TEST(Cp932Pass, EveryVectorPathEndsAfterAPairAcrossTheEdgeOfItsWindows) {
    std::u16string kana;
    for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c) {
        kana += c;
    }
    for (char16_t c = u'ァ'; c <= u'ヶ'; ++c) {
        kana += c;
    }
    const std::string first = EncodeCp932(kana + u"「」漢") + "\x85\x40";
    std::string before = "a";
    for (int k = 0; k < 31; ++k) {
        before += EncodeCp932(u"か");
    }
    for (char16_t c : kana) {
        const std::string kanaAfter = EncodeCp932(u"かきくけこ");
        for (const std::string& after :
             {"\x85\x40" + kanaAfter + std::string(80, 'a'), kanaAfter}) {
            const std::string text = before + EncodeCp932(std::u16string(1, c)) + after;
            for (int direction : {0, 1}) {
                Cp932Pass reference(direction, false, VectorPath::kPortable);
                ConvertPieces(reference, first, {});
                reference.NextFile();
                const std::string expected = ConvertPieces(reference, text, {});
                for (VectorPath path : AvailablePaths()) {
                    SCOPED_TRACE(testing::Message()
                                 << int(c) << " then " << testing::PrintToString(after) << " path "
                                 << int(path) << " direction " << direction);
                    Cp932Pass pass(direction, false, path);
                    ConvertPieces(pass, first, {});
                    pass.NextFile();
                    EXPECT_EQ(ConvertPieces(pass, text, {}), expected);
                    EXPECT_EQ(pass.FirstInvalid(), reference.FirstInvalid());
                }
            }
        }
    }
}

TEST(Cp932Pass, BytesThatAreNotCp932PassUnchangedAndLeaveTheBracketAlone) {
    const struct {
        std::string in;
        int direction;
        std::u16string out;  // with U+30FB for each undefined code, as DecodeCp932 gives it
        int64_t firstInvalid;
    } cases[] = {
#ifndef _WIN32
        {"\x80", 0, u"・", 0},  // U+0080 in Windows' code page
#endif
        {"\x82\xA0\xA0\x82\xA2", 0, u"ワ・ミ", 2},
        {"\xFD\xFE\xFF\x82\xA9", 0, u"・・・ア", 0},
        {"\x85\x40\x82\xA9", 0, u"・ア", 0},      // a pair the code page leaves empty
        {"\x82\xA9\x82", 0, u"ア・", 2},          // a lead byte cut off by the end
        {"\x82\r\n\x82\xA9", 0, u"・\r\nア", 0},  // a lead byte before a line end
        {"\x81\x75\x85\x40\x82\xA9\x81\x76\x82\xA9", 0, u"「・か」ア", 2},  // bracket stays open
        {"\x83\x8F\xFF", 1, u"あ・", 2},
    };
    for (const auto& c : cases) {
        for (const auto& ends : Cuttings(c.in.size())) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(c.in) << " first cut "
                                            << ends[0] << " of " << ends.size());
            Cp932Pass pass(c.direction, false);
            const std::string out = ConvertPieces(pass, c.in, ends);
            EXPECT_EQ(out.size(), c.in.size());
            EXPECT_TRUE(DecodeCp932(out) == c.out);
            EXPECT_EQ(pass.FirstInvalid(), c.firstInvalid);
            for (size_t i = 0; i < c.in.size();) {
                const Cp932Char in = DecodeCp932Char(std::string_view(c.in).substr(i));
                if (!in.defined) {
                    EXPECT_EQ(out.substr(i, in.length), c.in.substr(i, in.length)) << i;
                }
                i += in.length;
            }
        }
    }
}

TEST(Cp932Pass, BracketCarriesIntoTheNextFileButOffsetsDoNot) {
    Cp932Pass pass(0, false);
    EXPECT_EQ(ConvertPieces(pass, EncodeCp932(u"か「か\n") + "\x82", {}),
              EncodeCp932(u"ア「か\n") + "\x82");
    EXPECT_EQ(pass.FirstInvalid(), 7);
    pass.NextFile();
    EXPECT_EQ(pass.FirstInvalid(), -1);
    EXPECT_EQ(ConvertPieces(pass, EncodeCp932(u"か」か"), {}), EncodeCp932(u"か」ア"));
    EXPECT_EQ(pass.FirstInvalid(), -1);
}

}  // namespace
