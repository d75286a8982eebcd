/*
 * Checks the conversion of kana at two levels: single units through ToAlbhed and FromAlbhed, and
 * texts through ConvertText and ConvertInto, which leave bracketed parts as they are. The two
 * strings below are the tests' own copy of the table, and the lookup tests compare the functions
 * with it over all 65536 units. The bracket state lives in a bool that the caller passes from one
 * ConvertInto call to the next, so pieces must be converted in text order with the same variable.
 * The last test holds the vector paths to the output and final state of the portable one.
 */
#include "convert/albhed.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Paired by position with kAlbhed: か and ア are both at index 5, so か becomes ア and ア comes back as
// か. An insertion in one string shifts the pairs after it unless the other gets one at the same
// place.
const std::u16string kJapanese =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ";
const std::u16string kAlbhed =
    u"ワミフネトアチルテヨラキヌヘホサヒユセソハシスメオマリクケロヤイツレコタヲモナニウエノカムン"
    u"ダジヅデゾバギブゲボガビグベゴザヂズゼドプポピパペァィゥェォッャュョ";

bool InJapanese(char16_t c) {
    return kJapanese.find(c) != std::u16string::npos;
}
bool InAlbhed(char16_t c) {
    return kAlbhed.find(c) != std::u16string::npos;
}

// With katakana on, the input is folded to the script the lookup expects first, so ア is read as あ
// and gives ワ. A unit without an entry keeps the folded form: ヰ comes out as ゐ.
struct LetterCase {
    char16_t in;
    bool katakana;
    char16_t to;    // ToAlbhed
    char16_t from;  // FromAlbhed
};

TEST(Lookup, EdgeCases) {
    const LetterCase cases[] = {
        {u'あ', false, u'ワ', u'あ'}, {u'ぽ', false, u'ペ', u'ぽ'}, {u'ん', false, u'ン', u'ん'},
        {u'っ', false, u'ッ', u'っ'}, {u'ア', false, u'ア', u'か'}, {u'ワ', false, u'ワ', u'あ'},
        {u'ペ', false, u'ペ', u'ぽ'}, {u'わ', false, u'カ', u'わ'}, {u'ア', true, u'ワ', u'か'},
        {u'ヰ', true, u'ゐ', u'ヰ'},  {u'わ', true, u'カ', u'あ'},  {u'あ', true, u'ワ', u'か'},
        {u'ゑ', true, u'ゑ', u'ヱ'},  {u'ヂ', false, u'ヂ', u'び'}, {u'ヅ', false, u'ヅ', u'ぐ'},
        {u'ジ', false, u'ジ', u'ぎ'}, {u'ズ', false, u'ズ', u'ぶ'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.in) << " katakana " << c.katakana);
        EXPECT_EQ(ToAlbhed(c.in, c.katakana), c.to);
        EXPECT_EQ(FromAlbhed(c.in, c.katakana), c.from);
    }
}

TEST(Lookup, TableIsTheEightyPairsOneToOne) {
    // These stop the test before the loop could index past the end of a shorter string.
    ASSERT_EQ(kJapanese.size(), 80u);
    ASSERT_EQ(kAlbhed.size(), 80u);
    for (size_t i = 0; i < 80; ++i) {
        for (bool katakana : {false, true}) {
            EXPECT_EQ(ToAlbhed(kJapanese[i], katakana), kAlbhed[i]) << i;
            EXPECT_EQ(FromAlbhed(kAlbhed[i], katakana), kJapanese[i]) << i;
            EXPECT_EQ(FromAlbhed(ToAlbhed(kJapanese[i], katakana), katakana), kJapanese[i]);
            EXPECT_EQ(ToAlbhed(FromAlbhed(kAlbhed[i], katakana), katakana), kAlbhed[i]);
        }
    }
}

TEST(Lookup, EveryUnitOutsideTheTableIsUnchangedWithOptionOff) {
    // The counter is wider than char16_t, which would wrap to 0 after 0xFFFF and never end the
    // loop.
    for (uint32_t u = 0; u < 65536; ++u) {
        const char16_t c = char16_t(u);
        if (!InJapanese(c)) {
            ASSERT_EQ(ToAlbhed(c, false), c) << std::hex << u;
        }
        if (!InAlbhed(c)) {
            ASSERT_EQ(FromAlbhed(c, false), c) << std::hex << u;
        }
    }
}

TEST(Lookup, OptionOnFoldsExactlyTheTwoKanaRanges) {
    for (uint32_t u = 0; u < 65536; ++u) {
        const char16_t c = char16_t(u);
        // ァ to ン; ヴ, ヵ and ヶ lie just above and are not folded. The scripts are 0x60 apart: ア
        // U+30A2 less 0x60 is あ U+3042.
        const bool katakana = u >= 0x30A1 && u <= 0x30F3;
        const bool hiragana = u >= 0x3041 && u <= 0x3093;
        const char16_t asHiragana = katakana ? char16_t(u - 0x60) : c;
        const char16_t asKatakana = hiragana ? char16_t(u + 0x60) : c;
        const auto to = InJapanese(asHiragana) ? kAlbhed[kJapanese.find(asHiragana)] : asHiragana;
        const auto from = InAlbhed(asKatakana) ? kJapanese[kAlbhed.find(asKatakana)] : asKatakana;
        ASSERT_EQ(ToAlbhed(c, true), to) << std::hex << u;
        ASSERT_EQ(FromAlbhed(c, true), from) << std::hex << u;
    }
}

struct PassCase {
    std::u16string in;
    int direction;
    bool katakana;
    std::u16string out;
};

TEST(ConvertText, EdgeCases) {
    // Brackets do not nest: in 「あ『い』う」え the 』 ends the untouched part, so う is converted although
    // 「 is still open. Kinds need not match either, as 【か」 shows. Direction 0 heeds four kinds of
    // bracket, direction 1 only 「」, and an unclosed one holds to the end.
    const PassCase cases[] = {
        {u"", 0, false, u""},
        {u"", 1, true, u""},
        {u"あ「あ」あ", 0, false, u"ワ「あ」ワ"},
        {u"「あ『い』う」え", 0, false, u"「あ『い』フ」ネ"},
        {u"[か]か", 0, false, u"[か]ア"},
        {u"［か］か", 0, false, u"［か］ア"},
        {u"【か」か", 0, false, u"【か」ア"},
        {u"あ」い", 0, false, u"ワ」ミ"},
        {u"か「かき", 0, false, u"ア「かき"},
        {u"ワ『ワ』「ワ」", 1, false, u"あ『あ』「ワ」"},
        {u"ワ[ワ]【ワ】", 1, false, u"あ[あ]【あ】"},
        {u"カ「カ」", 0, true, u"ア「カ」"},
        {u"あ「い\r\nう」え\r\nお", 0, false, u"ワ「い\r\nう」ネ\r\nト"},
        {u"漢字abc123ー、。\U0001F600ヵゔ", 0, false, u"漢字abc123ー、。\U0001F600ヵゔ"},
        {u"ヰあ", 0, true, u"ゐワ"},
        {u"ゐワ", 1, true, u"ヰあ"},
        {u"ワ", 7, false, u"あ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "case of " << c.in.size() << " units, direction " << c.direction);
        const auto out = ConvertText(c.in, c.direction, c.katakana);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(out.size(), c.in.size());
    }
}

TEST(ConvertText, PiecesCarryTheBracketStateAcrossCalls) {
    const std::u16string text = u"か「き\nく」け「こ";
    for (int direction : {0, 1}) {
        const auto whole = ConvertText(text, direction, true);
        // Both ends are included, so an empty first or last piece must leave the state alone too.
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            // Sized beforehand because ConvertInto writes through a bare pointer; one unit out per
            // unit in puts the second piece at offset cut.
            std::u16string out(text.size(), u'\0');
            bool passThrough = false;
            ConvertInto(std::u16string_view(text).substr(0, cut), out.data(), direction, true,
                        passThrough);
            ConvertInto(std::u16string_view(text).substr(cut), out.data() + cut, direction, true,
                        passThrough);
            EXPECT_EQ(out, whole) << cut;
        }
    }
}

// Brackets of both directions and the edges of the block the vector paths look up, at every
// place in their blocks, and pieces that end inside a block or a bracket.
TEST(ConvertText, EveryVectorPathGivesWhatThePortableOneGives) {
    // The ten brackets must stay at indexes 18 to 27, where the draw below looks for them.
    const std::u16string letters =
        u"あかんゔゟ゠アンヴヺヿ\u3000\u3001\u30FF\u3100\u2FFF\u300B\u3012「」『』【】［］[]"
        u"\uFF3A\uFF3C\uFF3E\u005C\u005E漢a\n\U0001F600\uFFFF";
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // With 1 the text is all brackets; with 200 long runs between them are likely.
    for (int brackets : {1, 8, 200}) {
        std::u16string text(3000, u'\0');
        for (char16_t& c : text) {
            // One unit in `brackets` is drawn from the brackets at the end of the list above.
            c = random() % brackets == 0 ? letters[18 + random() % 10]
                                         : letters[random() % letters.size()];
        }
        for (int direction : {0, 1}) {
            for (bool katakana : {false, true}) {
                std::u16string expected(text.size(), u'\0');
                bool portableState = false;
                ConvertInto(text, expected.data(), direction, katakana, portableState,
                            VectorPath::kPortable);
                for (VectorPath path : AvailablePaths()) {
                    for (size_t cut : {size_t(0), size_t(31), size_t(33), size_t(1000)}) {
                        SCOPED_TRACE(testing::Message()
                                     << "path " << int(path) << " direction " << direction
                                     << " katakana " << katakana << " brackets " << brackets
                                     << " cut " << cut);
                        std::u16string out(text.size(), u'\0');
                        bool state = false;
                        const std::u16string_view view(text);
                        ConvertInto(view.substr(0, cut), out.data(), direction, katakana, state,
                                    path);
                        ConvertInto(view.substr(cut), out.data() + cut, direction, katakana, state,
                                    path);
                        // EXPECT_TRUE keeps a failure from printing both 3000-unit texts.
                        EXPECT_TRUE(out == expected);
                        EXPECT_EQ(state, portableState);
                    }
                }
            }
        }
    }
}

}  // namespace
