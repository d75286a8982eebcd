/*
 * Swaps kana letter for letter through lookup tables, one set for each direction and katakana
 * option, built from the 80 pairs. ToAlbhed and FromAlbhed look up a single letter and know
 * nothing of brackets. ConvertInto carries a bracket state from unit to unit and hands it back in
 * passThrough, so a text can come in pieces if each call gets the state the last one left.
 * TablesFor lends the same tables to other passes.
 */
#include "albhed.h"

#include "convert/unit_blocks.h"

#include <array>
#include <cstdint>

namespace {

// Pair n of the table is kJapanese[n] <-> kAlbhed[n].
constexpr std::u16string_view kJapanese =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ";
constexpr std::u16string_view kAlbhed =
    u"ワミフネトアチルテヨラキヌヘホサヒユセソハシスメオマリクケロヤイツレコタヲモナニウエノカムン"
    u"ダジヅデゾバギブゲボガビグベゴザヂズゼドプポピパペァィゥェォッャュョ";
// The table builder walks one string and indexes the other with the same n. Each letter may stand
// only once in its string: of a repeated one, the pair loop would keep the last partner but find
// the first.
static_assert(kJapanese.size() == 80 && kAlbhed.size() == 80);

constexpr char16_t kKanaShift = 0x60;
constexpr char16_t kHiraganaFirst = 0x3041, kHiraganaLast = 0x3093;
constexpr char16_t kKatakanaFirst = 0x30A1, kKatakanaLast = 0x30F3;

constexpr char16_t FoldToHiragana(char16_t c) {
    return (c >= kKatakanaFirst && c <= kKatakanaLast) ? char16_t(c - kKanaShift) : c;
}
constexpr char16_t FoldToKatakana(char16_t c) {
    return (c >= kHiraganaFirst && c <= kHiraganaLast) ? char16_t(c + kKanaShift) : c;
}

// Indexed by direction. The UTF-8 window code spells out the same brackets as bytes, so a change
// here needs one there.
constexpr std::u16string_view kOpeners[2] = {u"「『【［[", u"「"};
constexpr std::u16string_view kClosers[2] = {u"」』】］]", u"」"};

// Every answer for one direction and option indexed by code point, so the pass does one load
// per unit and no search. Each is built when first asked for, so that a filter starts without
// building the three it does not use.
struct Tables {
    std::array<char16_t, 65536> letter;
    std::array<uint8_t, 65536> bracket;
    std::array<uint8_t, 256> kana;  // low bytes of letter from U+3000 on

    Tables(int d, bool katakana) {
        const auto from = d == 0 ? kJapanese : kAlbhed;
        const auto to = d == 0 ? kAlbhed : kJapanese;
        for (uint32_t c = 0; c < 65536; ++c)
            letter[c] = char16_t(c);
        for (size_t n = 0; n < from.size(); ++n)
            letter[from[n]] = to[n];
        if (katakana) {
            // The fold only moves kana, and within the block of U+3000 to U+30FF.
            for (uint32_t c = 0x3000; c < 0x3100; ++c) {
                const char16_t u =
                    d == 0 ? FoldToHiragana(char16_t(c)) : FoldToKatakana(char16_t(c));
                // A letter without a pair is still written folded: in direction 0, ヰ U+30F0 comes
                // out as ゐ U+3090.
                const char16_t paired =
                    from.find(u) != std::u16string_view::npos ? to[from.find(u)] : u;
                letter[c] = paired;
            }
        }
        // The low byte is enough because letters of this block stay in it: あ U+3042 gives ワ
        // U+30EF, so in direction 0 kana[0x42] is 0xEF.
        for (uint32_t c = 0; c < 256; ++c)
            kana[c] = uint8_t(letter[0x3000 + c]);
        bracket.fill(0);
        for (char16_t c : kOpeners[d])
            bracket[c] = 1;
        for (char16_t c : kClosers[d])
            bracket[c] = 2;
    }
};

// Each static lives until the program ends, which keeps the pointers from TablesFor valid.
const Tables& tables(int d, bool katakana) {
    if (d == 0) {
        if (katakana) {
            static const Tables t(0, true);
            return t;
        }
        static const Tables t(0, false);
        return t;
    }
    if (katakana) {
        static const Tables t(1, true);
        return t;
    }
    static const Tables t(1, false);
    return t;
}

int DirectionIndex(int direction) {
    return direction == 0 ? 0 : 1;
}

}  // namespace

char16_t ToAlbhed(char16_t letter, bool katakana) {
    return tables(0, katakana).letter[letter];
}

char16_t FromAlbhed(char16_t letter, bool katakana) {
    return tables(1, katakana).letter[letter];
}

PassTables TablesFor(int direction, bool katakana) {
    const Tables& t = tables(DirectionIndex(direction), katakana);
    return {t.letter.data(), t.bracket.data(), t.kana.data()};
}

void ConvertInto(std::u16string_view text, char16_t* out, int direction, bool katakana,
                 bool& passThrough, VectorPath path) {
    const PassTables t = TablesFor(direction, katakana);
    bool flag = passThrough;
    const size_t n = text.size();
    const char16_t* in = text.data();
    size_t i = 0;
    const int d = direction == 0 ? 0 : 1;
    if (path == VectorPath::kAvx512) {
        i = ConvertUnitBlocksAvx512(in, out, n, t.kana, d, flag);
    } else if (path == VectorPath::kAvx2) {
        i = ConvertUnitBlocksAvx2(in, out, n, t.kana, d, flag);
    }
    // Goes on from the unit where the blocks stopped, with the bracket state they left in flag;
    // without a vector path it converts the whole text.
    for (; i < n; ++i)
        out[i] = t.Next(in[i], flag);
    passThrough = flag;
}

std::u16string ConvertText(std::u16string_view text, int direction, bool katakana) {
    std::u16string result(text.size(), u'\0');
    bool passThrough = false;
    ConvertInto(text, result.data(), direction, katakana, passThrough);
    return result;
}
