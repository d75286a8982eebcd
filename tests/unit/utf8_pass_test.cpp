/*
 * Checks Utf8Pass, which converts kana inside UTF-8 text and leaves bracketed passages as they
 * are, against two references: ConvertText on the same text in UTF-16, and the pass's own portable
 * path for the other vector paths. ConvertPieces feeds an input to a pass in pieces cut at the
 * given byte offsets, and the output has to be the same wherever the cuts fall. A pass gathers
 * state while it converts, so FirstInvalid is read afterwards and the comparisons take a fresh
 * pass each time; only the last test goes on with one, through NextFile.
 */
#include "cli/utf8_pass.h"

#include "pass_pieces.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The expected bytes come from here, so this must stay independent of the pass. A high surrogate
// takes the next unit as its low half, so texts must hold proper pairs: D83D DE00 gives 0x10000 +
// (0x3D << 10) + 0x200 = 0x1F600.
std::string Utf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Shifts bind tighter than & and |: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes
            // C3 A9.
            out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            out += {char(0xE0 | c >> 12), char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
        } else {
            out += {char(0xF0 | c >> 18), char(0x80 | (c >> 12 & 0x3F)),
                    char(0x80 | (c >> 6 & 0x3F)), char(0x80 | (c & 0x3F))};
        }
    }
    return out;
}

TEST(Utf8Pass, MatchesConvertTextWhereverTheReadsEnd) {
    // Besides kana and brackets of several kinds, these hold the first and last characters of two,
    // three and four bytes and the neighbours of the surrogate range, where a decoder's limits
    // lie. The last text ends with its bracket still open.
    const std::u16string texts[] = {
        u"かきくけこ「あいう」さしすせそ\n",
        u"\uFEFFあ「い\r\nう」え\r\nお",
        u"[か]か［か］か【か」か『か』か",
        u"ワ『ワ』「ワ」ワ[ワ]",
        u"カキ「カ」ヰゐヴゔヵ",
        u"漢字abc123ー、。\U0001F600あ\U0010FFFFい\U00010000",
        u"\u0080\u07FF\u0800\uD7FF\uE000\uFFFDあ\uFFFF",
        u"か「かき",
    };
    for (const auto& text : texts) {
        const std::string in = Utf8(text);
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                const std::string expected = Utf8(ConvertText(text, direction, katakana));
                for (const auto& ends : Cuttings(in.size())) {
                    // The trace reads ends[0], so Cuttings must give no empty list, even for an
                    // input of one byte.
                    SCOPED_TRACE(testing::Message()
                                 << in << " direction " << direction << " katakana " << katakana
                                 << " first cut " << ends[0] << " of " << ends.size());
                    Utf8Pass pass(direction, katakana);
                    EXPECT_EQ(ConvertPieces(pass, in, ends), expected);
                    EXPECT_EQ(pass.FirstInvalid(), -1);
                }
            }
        }
    }
}

TEST(Utf8Pass, MatchesConvertTextOnEveryUnitInAndOutOfBrackets) {
    std::u16string text;
    for (uint32_t u = 0; u < 0x10000; ++u) {
        // Lone surrogates have no UTF-8 form. Each other unit goes in twice, once before 「 and
        // once after it; the 」 behind the first copy is there for a unit that opens a bracket
        // itself.
        if (u < 0xD800 || u >= 0xE000) {
            text += {char16_t(u), u'」', u'「', char16_t(u), u'」'};
        }
    }
    const std::string in = Utf8(text);
    for (VectorPath path : AvailablePaths()) {
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                std::string out = in;
                Utf8Pass pass(direction, katakana, path);
                // Convert works in place, so the output must be as long as the input. ASSERT stops
                // here, as a comparison after a wrong length would say nothing.
                ASSERT_EQ(pass.Convert(out.data(), out.size(), true), out.size());
                // EXPECT_TRUE rather than EXPECT_EQ, which would print both texts on a failure:
                // 947,968 bytes each.
                EXPECT_TRUE(out == Utf8(ConvertText(text, direction, katakana)))
                    << "path " << int(path) << " direction " << direction << " katakana "
                    << katakana;
            }
        }
    }
}

// Texts of many kinds of character at every place in the vector paths' windows, read in pieces
// that end inside windows, characters and brackets.
TEST(Utf8Pass, EveryVectorPathGivesWhatThePortableOneGives) {
    // Characters the vector windows take, brackets, other characters, bytes that are not UTF-8.
    const std::vector<std::string> groups[] = {
        {"あ", "ん", "ゔ", "ア", "ヴ", "ヿ", "\u3000", "。", "\u3100", "\u2FFF", "漢", "\uFFFF",
         "\uE000", "a", "\n", "\\", "^", "＼", "｀"},
        {"「", "」", "『", "』", "【", "】", "［", "］", "[", "]"},
        {"é", "\U0001F600", "\xE0\xA0\x80", "\xED\x9F\xBF"},
        {"\xFF", "\x80", "\xE3\x81", "\xC2", "\xED\xA0\x80"},
    };
    // A fixed seed and plain remainders give the same texts on every run and with every standard
    // library; the results of std::uniform_int_distribution may differ between libraries.
    std::mt19937 random(11);
    // Per 100 characters: brackets, other characters, bytes that are not UTF-8.
    const int mixes[][3] = {{2, 0, 0}, {20, 0, 0}, {2, 1, 0}, {10, 5, 2}};
    for (const auto& mix : mixes) {
        std::string text;
        while (text.size() < 4000) {
            // Walks the draw through the shares of the mix. With {10, 5, 2} a draw of 12 is past
            // the 10 brackets, becomes 2 and falls in the next 5, so group 2; draws from 17 up fit
            // no share and leave group 0, the windows' own characters.
            int draw = int(random() % 100), group = 0;
            for (int g = 0; g < 3; ++g) {
                if (draw < mix[g]) {
                    group = g + 1;
                    break;
                }
                draw -= mix[g];
            }
            // Neighbours can join: "\xE3\x81" followed by "\x80" is the whole character U+3040. So
            // what is valid cannot be told from the groups, and the portable path decides it.
            text += groups[group][random() % groups[group].size()];
        }
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                Utf8Pass reference(direction, katakana, VectorPath::kPortable);
                const std::string expected = ConvertPieces(reference, text, {});
                for (VectorPath path : AvailablePaths()) {
                    // No cut, cuts on both sides of byte 64 with a first piece of one byte, and
                    // one far inside. They stay below 4000, the least length of the text.
                    for (const std::vector<size_t>& ends :
                         std::vector<std::vector<size_t>>{{}, {1, 63, 64, 65, 200}, {2000}}) {
                        SCOPED_TRACE(testing::Message()
                                     << "mix " << mix[0] << " " << mix[1] << " " << mix[2]
                                     << " path " << int(path) << " direction " << direction
                                     << " katakana " << katakana << " cuts " << ends.size());
                        Utf8Pass pass(direction, katakana, path);
                        EXPECT_TRUE(ConvertPieces(pass, text, ends) == expected);
                        EXPECT_EQ(pass.FirstInvalid(), reference.FirstInvalid());
                    }
                }
            }
        }
    }
}

struct InvalidCase {
    std::string in;
    int direction;
    std::string out;
    // Byte offset in the whole input, not in a piece. A sequence cut short counts from its lead
    // byte: 3 for "か\xE3\x81", where か takes bytes 0 to 2.
    int64_t firstInvalid;
};

TEST(Utf8Pass, BytesThatAreNotUtf8PassUnchangedAndLeaveTheBracketAlone) {
    // A \x escape swallows any hex digits that follow it, so a letter from a to f or a digit
    // cannot come straight after one here.
    const InvalidCase cases[] = {
        {"\xFF", 0, "\xFF", 0},
        {"あ\x80い", 0, "ワ\x80ミ", 3},                      // stray continuation byte
        {"\xC0\xAFあ", 0, "\xC0\xAFワ", 0},                  // overlong '/'
        {"\xC1\x9Bか", 0, "\xC1\x9Bア", 0},                  // overlong '[' opens nothing
        {"\xF0\x83\x80\x8Cか", 0, "\xF0\x83\x80\x8Cア", 0},  // overlong 「 opens nothing
        {"か\xF0\x83\x81\x82", 0, "ア\xF0\x83\x81\x82", 3},  // overlong あ stays
        {"\xED\xA0\x80\xED\xB0\x80か", 0, "\xED\xA0\x80\xED\xB0\x80ア", 0},  // surrogates
        {"\xF4\x90\x80\x80か", 0, "\xF4\x90\x80\x80ア", 0},                  // beyond U+10FFFF
        {"\xF5\x80\x80\x80か", 0, "\xF5\x80\x80\x80ア", 0},
        {"か\xE3\x81", 0, "ア\xE3\x81", 3},  // cut off by the end
        {"か\xF0\x9F\x98", 0, "ア\xF0\x9F\x98", 3},
        {"\xE3\x81か", 0, "\xE3\x81ア", 0},  // cut off by the next letter
        {"\xE3\x81\xE3\x81\x82", 0, "\xE3\x81ワ", 0},
        {"「\xFFか」か\xFE", 0, "「\xFFか」ア\xFE", 3},  // the bracket stays open
        {"ワ\xC3", 1, "あ\xC3", 3},
    };
    for (const auto& c : cases) {
        for (const auto& ends : Cuttings(c.in.size())) {
            SCOPED_TRACE(testing::Message()
                         << c.in << " first cut " << ends[0] << " of " << ends.size());
            Utf8Pass pass(c.direction, false);
            EXPECT_EQ(ConvertPieces(pass, c.in, ends), c.out);
            EXPECT_EQ(pass.FirstInvalid(), c.firstInvalid);
        }
    }
}

// A character, whole or cut off or broken, across each place where the vector paths' windows
// meet, with kana before it to convert, and after it kana or characters that stay.
TEST(Utf8Pass, EveryVectorPathTakesCharactersAcrossItsWindowsEdges) {
    const std::string middles[] = {"あ",   "「",         "［",           "\xE3\x81",
                                   "\xE3", "\xE3\x81あ", "\xE3\x81\n",   "\xE3\x81\x82\x82",
                                   "é",    "\U0001F600", "\xED\xA0\x80", "\xE0\x80\x80"};
    for (const std::string& middle : middles) {
        // The first fill closes a bracket the middle may have opened and then gives kana to
        // convert; the second has nothing to convert, so that the middle is followed by characters
        // that stay.
        for (const char* fill : {"き」", "漢"}) {
            for (size_t at = 56; at < 72; ++at) {
                // The remainder in letters and the rest in three-byte kana: for at = 64, one 'a'
                // and 21 か make 1 + 63 bytes.
                std::string text(at % 3, 'a');  // the middle starts at byte at
                for (size_t k = 0; k < at / 3; ++k) {
                    text += "か";
                }
                text += middle;
                while (text.size() < 300) {
                    text += fill;
                }
                for (int direction : {0, 1}) {
                    Utf8Pass reference(direction, false, VectorPath::kPortable);
                    const std::string expected = ConvertPieces(reference, text, {});
                    for (VectorPath path : AvailablePaths()) {
                        SCOPED_TRACE(testing::Message()
                                     << middle << " at " << at << " before " << fill << " path "
                                     << int(path) << " direction " << direction);
                        Utf8Pass pass(direction, false, path);
                        EXPECT_TRUE(ConvertPieces(pass, text, {}) == expected);
                        EXPECT_EQ(pass.FirstInvalid(), reference.FirstInvalid());
                    }
                }
            }
        }
    }
}

// Square brackets in windows of ASCII alone, which the vector paths otherwise pass over, open
// and close passages of kana in the windows after them.
TEST(Utf8Pass, EveryVectorPathTakesSquareBracketsAmongAsciiAlone) {
    // The [ moves from byte 3 to byte 72. Runs of 140 letters cover a whole aligned stretch of 64
    // bytes wherever they begin, as 140 is more than 64 + 63. A path that missed the [ would
    // convert the か before the ], and one that missed the ] would leave the last か as it is.
    for (size_t at = 0; at < 70; ++at) {
        std::string text = "か" + std::string(at, 'a') + "[" + std::string(140, 'b') + "か]" +
                           std::string(140, 'c') + "か";
        Utf8Pass reference(0, false, VectorPath::kPortable);
        const std::string expected = ConvertPieces(reference, text, {});
        for (VectorPath path : AvailablePaths()) {
            SCOPED_TRACE(testing::Message() << "[ at " << at << " path " << int(path));
            Utf8Pass pass(0, false, path);
            EXPECT_EQ(ConvertPieces(pass, text, {}), expected);
        }
    }
}

TEST(Utf8Pass, BracketCarriesIntoTheNextFileButSequencesAndOffsetsDoNot) {
    Utf8Pass pass(0, false);
    // The cut-off sequence starts at byte 10, after three kana or brackets of three bytes and the
    // line feed.
    EXPECT_EQ(ConvertPieces(pass, "か「か\n\xE3\x81", {}), "ア「か\n\xE3\x81");
    EXPECT_EQ(pass.FirstInvalid(), 10);
    pass.NextFile();
    EXPECT_EQ(pass.FirstInvalid(), -1);
    // Joined to the E3 81 before it, this \x82 would make あ. It has to stay a stray byte at offset
    // 0, while the 「 of the file before still keeps the first か from converting.
    EXPECT_EQ(ConvertPieces(pass, "\x82か」か\n", {}), "\x82か」ア\n");
    EXPECT_EQ(pass.FirstInvalid(), 0);
    pass.NextFile();
    EXPECT_EQ(ConvertPieces(pass, "か", {}), "ア");
    EXPECT_EQ(pass.FirstInvalid(), -1);
}

}  // namespace
