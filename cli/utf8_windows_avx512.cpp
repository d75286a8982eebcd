#include "cli/utf8_windows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"

#include <immintrin.h>

#define TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

TARGET inline uint64_t Equal(__m512i v, int byte) {
    return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(char(byte)));
}

TARGET inline uint64_t Below(__m512i v, int from, int count) {
    return _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v, _mm512_set1_epi8(char(from))),
                                  _mm512_set1_epi8(char(count)));
}

}  // namespace

TARGET size_t ConvertUtf8WindowsAvx512(unsigned char* text, size_t size, const uint8_t* kana,
                                       int direction, bool& passThrough) {
    if (size < 128) {
        return 0;
    }
    __m512i table[4];
    for (int k = 0; k < 4; ++k) {
        table[k] = _mm512_loadu_si512(kana + 64 * k);
    }
    // Permutes by these take the bytes 1 and 2 ahead from two windows, or rotate one window
    // by 1 and 2 bytes.
    alignas(64) uint8_t ahead1[64], ahead2[64], rotate1[64], rotate2[64];
    for (int j = 0; j < 64; ++j) {
        ahead1[j] = uint8_t(j + 1);
        ahead2[j] = uint8_t(j + 2);
        rotate1[j] = uint8_t((j + 63) % 64);
        rotate2[j] = uint8_t((j + 62) % 64);
    }
    const __m512i toAhead1 = _mm512_load_si512(ahead1), toAhead2 = _mm512_load_si512(ahead2);
    const __m512i toRotate1 = _mm512_load_si512(rotate1), toRotate2 = _mm512_load_si512(rotate2);
    const __m512i low6 = _mm512_set1_epi8(0x3F), top = _mm512_set1_epi8(char(0x80));
    bool state = passThrough;
    // Each window takes the characters that start in it; those that end in the next window
    // write their last bytes into it while it is still in a register. carried marks the bytes
    // at the front of the present window that belong to characters of the one before.
    uint64_t carried = 0;
    size_t i = 0;
    __m512i window = _mm512_loadu_si512(text);
    for (; size - i >= 128; i += 64) {
        __m512i next = _mm512_loadu_si512(text + i + 64);
        // Bits 7 and 6 of each byte tell ASCII and trailing bytes apart; E0 and ED go the long
        // way, as some of their sequences are not UTF-8.
        const uint64_t high = _mm512_movepi8_mask(window);
        const uint64_t trail = high & ~_mm512_movepi8_mask(_mm512_add_epi8(window, window));
        const uint64_t lead = Below(window, 0xE1, 15) & ~Equal(window, 0xED);
        const uint64_t nextTrail =
            _mm512_movepi8_mask(next) & ~_mm512_movepi8_mask(_mm512_add_epi8(next, next)) & 3;
        const uint64_t nextCarried = (lead >> 62 | lead >> 63) | (lead >> 63) << 1;
        if ((~high | trail | lead) != ~uint64_t(0) || trail != (lead << 1 | lead << 2 | carried) ||
            (nextTrail & nextCarried) != nextCarried) {
            break;
        }
        if (lead == 0 && (Equal(window, '[') | Equal(window, ']')) == 0) {
            _mm512_storeu_si512(text + i, window);  // only the bytes carried may have changed
            window = next;
            carried = 0;
            continue;
        }
        const __m512i a1 = _mm512_permutex2var_epi8(window, toAhead1, next);
        const __m512i a2 = _mm512_permutex2var_epi8(window, toAhead2, next);
        // Brackets stand where their first byte does: 「」 are E3 80 8C and 8D, and in direction
        // 0 also 『』【】 (to E3 80 91, the openers even), ［］ (EF BC BB and BD) and [ ].
        const uint64_t e3 = Equal(window, 0xE3);
        const uint64_t corner =
            e3 & _mm512_cmpeq_epi8_mask(a1, top) & Below(a2, 0x8C, direction == 0 ? 6 : 2);
        uint64_t brackets = corner, wideOpen = 0, squareOpen = 0;
        if (direction == 0) {
            const uint64_t wide = Equal(window, 0xEF) & Equal(a1, 0xBC);
            wideOpen = wide & Equal(a2, 0xBB);
            squareOpen = Equal(window, '[');
            brackets |= wideOpen | (wide & Equal(a2, 0xBD)) | squareOpen | Equal(window, ']');
        }
        uint64_t copied = uint64_t(0) - uint64_t(state);  // most windows hold no bracket
        if (brackets != 0) {
            const uint64_t odd = _mm512_test_epi8_mask(a2, _mm512_set1_epi8(1));
            const uint64_t open = (corner & ~odd) | wideOpen | squareOpen;
            copied = BracketSpans(open, brackets & ~open, state);
        }
        // The first bytes of U+3000 to U+30FF (E3 80 to E3 83), outside brackets.
        const uint64_t letters = e3 & Below(a1, 0x80, 4) & ~copied;
        if (letters != 0) {
            const __m512i index =
                _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(a1, _mm512_set1_epi8(3)), 6),
                                _mm512_and_si512(a2, low6));
            const __m512i looked = _mm512_mask_blend_epi8(
                _mm512_movepi8_mask(index), _mm512_permutex2var_epi8(table[0], index, table[1]),
                _mm512_permutex2var_epi8(table[2], index, table[3]));
            const __m512i middle = _mm512_maskz_permutexvar_epi8(
                ~uint64_t(0), toRotate1,
                _mm512_or_si512(_mm512_and_si512(_mm512_srli_epi16(looked, 6), _mm512_set1_epi8(3)),
                                top));
            const __m512i last = _mm512_maskz_permutexvar_epi8(
                ~uint64_t(0), toRotate2, _mm512_or_si512(_mm512_and_si512(looked, low6), top));
            window = _mm512_mask_mov_epi8(window, letters << 1, middle);
            window = _mm512_mask_mov_epi8(window, letters << 2, last);
            next = _mm512_mask_mov_epi8(next, letters >> 63, middle);
            next = _mm512_mask_mov_epi8(next, letters >> 62, last);
        }
        _mm512_storeu_si512(text + i, window);
        window = next;
        carried = nextCarried;
    }
    // The window in the register, with what characters before it wrote into it.
    _mm512_storeu_si512(text + i, window);
    passThrough = state;
    return i + (carried >> 1 ? 2 : carried);
}

#else

size_t ConvertUtf8WindowsAvx512(unsigned char*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
