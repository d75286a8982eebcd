#include "albhed.h"

#include "convert/unit_blocks.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Pair n of the table is kJapanese[n] <-> kAlbhed[n].
constexpr std::u16string_view kJapanese =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ";
constexpr std::u16string_view kAlbhed =
    u"ワミフネトアチルテヨラキヌヘホサヒユセソハシスメオマリクケロヤイツレコタヲモナニウエノカムン"
    u"ダジヅデゾバギブゲボガビグベゴザヂズゼドプポピパペァィゥェォッャュョ";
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

constexpr std::u16string_view kOpeners[2] = {u"「『【［[", u"「"};
constexpr std::u16string_view kClosers[2] = {u"」』】］]", u"」"};

// Every answer indexed by code point, so the pass does one load per unit and no search.
struct Tables {
    std::array<char16_t, 65536> letter[2][2];  // [direction][katakana]
    std::array<uint8_t, 65536> bracket[2];     // [direction]
    std::array<uint8_t, 256> kana[2][2];       // low bytes of letter from U+3000 on

    Tables() {
        std::vector<char16_t> pair(65536);
        for (int d = 0; d < 2; ++d) {
            const auto from = d == 0 ? kJapanese : kAlbhed;
            const auto to = d == 0 ? kAlbhed : kJapanese;
            for (uint32_t c = 0; c < 65536; ++c)
                pair[c] = char16_t(c);
            for (size_t n = 0; n < from.size(); ++n)
                pair[from[n]] = to[n];
            for (int k = 0; k < 2; ++k) {
                for (uint32_t c = 0; c < 65536; ++c) {
                    char16_t u = char16_t(c);
                    if (k) {
                        u = d == 0 ? FoldToHiragana(u) : FoldToKatakana(u);
                    }
                    letter[d][k][c] = pair[u];
                }
                for (uint32_t c = 0; c < 256; ++c)
                    kana[d][k][c] = uint8_t(letter[d][k][0x3000 + c]);
            }
            bracket[d].fill(0);
            for (char16_t c : kOpeners[d])
                bracket[d][c] = 1;
            for (char16_t c : kClosers[d])
                bracket[d][c] = 2;
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

int DirectionIndex(int direction) {
    return direction == 0 ? 0 : 1;
}

}  // namespace

char16_t ToAlbhed(char16_t letter, bool katakana) {
    return tables().letter[0][katakana][letter];
}

char16_t FromAlbhed(char16_t letter, bool katakana) {
    return tables().letter[1][katakana][letter];
}

PassTables TablesFor(int direction, bool katakana) {
    const Tables& t = tables();
    const int d = DirectionIndex(direction);
    return {t.letter[d][katakana].data(), t.bracket[d].data(), t.kana[d][katakana].data()};
}

void ConvertInto(std::u16string_view text, char16_t* out, int direction, bool katakana,
                 bool& passThrough, VectorPath path) {
    const PassTables t = TablesFor(direction, katakana);
    bool flag = passThrough;
    const size_t n = text.size();
    const char16_t* in = text.data();
    size_t i = 0;
    if (path == VectorPath::kAvx512) {
        i = ConvertUnitBlocksAvx512(in, out, n, t.kana, direction == 0 ? 0 : 1, flag);
    }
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
