#include "albhed.h"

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

    Tables() {
        for (int d = 0; d < 2; ++d) {
            for (int k = 0; k < 2; ++k) {
                for (uint32_t c = 0; c < 65536; ++c) {
                    char16_t u = char16_t(c);
                    if (k) {
                        u = d == 0 ? FoldToHiragana(u) : FoldToKatakana(u);
                    }
                    letter[d][k][c] = u;
                }
                const auto from = d == 0 ? kJapanese : kAlbhed;
                const auto to = d == 0 ? kAlbhed : kJapanese;
                for (uint32_t c = 0; c < 65536; ++c) {
                    const auto at = from.find(letter[d][k][c]);
                    if (at != std::u16string_view::npos) {
                        letter[d][k][c] = to[at];
                    }
                }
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

int BracketKind(char16_t unit, int direction) {
    return tables().bracket[DirectionIndex(direction)][unit];
}

char16_t LookupLetter(char16_t unit, int direction, bool katakana) {
    return tables().letter[DirectionIndex(direction)][katakana][unit];
}

void ConvertInto(std::u16string_view text, char16_t* out, int direction, bool katakana,
                 bool& passThrough) {
    const Tables& t = tables();
    const int d = DirectionIndex(direction);
    const char16_t* letter = t.letter[d][katakana].data();
    const uint8_t* bracket = t.bracket[d].data();
    bool flag = passThrough;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        const uint8_t kind = bracket[c];
        flag = (flag || kind == 1) && kind != 2;
        out[i] = flag ? c : letter[c];
    }
    passThrough = flag;
}

std::u16string ConvertText(std::u16string_view text, int direction, bool katakana) {
    std::u16string result(text.size(), u'\0');
    bool passThrough = false;
    ConvertInto(text, result.data(), direction, katakana, passThrough);
    return result;
}
