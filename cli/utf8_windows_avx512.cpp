#include "cli/utf8_windows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"

#include <immintrin.h>

#define TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

TARGET inline uint64_t Equal(__m512i v, int byte) {
    return _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8(char(byte)));
}

// Trailing bytes, 10xxxxxx.
TARGET inline uint64_t Trailing(__m512i v) {
    return _mm512_movepi8_mask(v) & ~_mm512_movepi8_mask(_mm512_add_epi8(v, v));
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
    // Permutes by these move a window up by 1 and 2 bytes, the last of the window before coming
    // in at the front.
    alignas(64) uint8_t behind1[64], behind2[64];
    for (int j = 0; j < 64; ++j) {
        behind1[j] = uint8_t(j + 63);
        behind2[j] = uint8_t(j + 62);
    }
    const __m512i toBehind1 = _mm512_load_si512(behind1), toBehind2 = _mm512_load_si512(behind2);
    const __m512i low6 = _mm512_set1_epi8(0x3F), top = _mm512_set1_epi8(char(0x80));
    bool state = passThrough;
    // Each window writes only its own bytes, so that the bytes ahead of it are read as they came,
    // and no window waits on the one before: the trailing bytes of a letter that starts in the
    // window before come from there. carried marks the bytes at the front of the present window
    // that belong to characters of the one before; letters, middle and last are the letters of
    // the window before and their converted trailing bytes.
    uint64_t carried = 0, letters = 0;
    __m512i middle = _mm512_setzero_si512(), last = middle;
    size_t i = 0;
    for (; size - i >= 128; i += 64) {
        const __m512i window = _mm512_loadu_si512(text + i);
        const uint64_t high = _mm512_movepi8_mask(window);
        const uint64_t square = Equal(window, '[') | Equal(window, ']');
        if ((high | square) == 0) {
            letters = 0;  // ASCII that every pass leaves as it is
            continue;
        }
        const __m512i a1 = _mm512_loadu_si512(text + i + 1), a2 = _mm512_loadu_si512(text + i + 2);
        // Bits 7 and 6 of each byte tell ASCII and trailing bytes apart; E0 and ED go the long
        // way, as some of their sequences are not UTF-8.
        const uint64_t trail = Trailing(window);
        const uint64_t lead = Below(window, 0xE1, 15) & ~Equal(window, 0xED);
        if ((~high | trail | lead) != ~uint64_t(0) || trail != (lead << 1 | lead << 2 | carried) ||
            (lead & ~(Trailing(a1) & Trailing(a2))) != 0) {
            break;
        }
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
            brackets |= wideOpen | (wide & Equal(a2, 0xBD)) | square;
        }
        uint64_t copied = uint64_t(0) - uint64_t(state);  // most windows hold no bracket
        if (brackets != 0) {
            const uint64_t odd = _mm512_test_epi8_mask(a2, _mm512_set1_epi8(1));
            const uint64_t open = (corner & ~odd) | wideOpen | squareOpen;
            copied = BracketSpans(open, brackets & ~open, state);
        }
        // The first bytes of U+3000 to U+30FF (E3 80 to E3 83), outside brackets.
        const uint64_t found = e3 & Below(a1, 0x80, 4) & ~copied;
        carried = (lead >> 62 | lead >> 63) | (lead >> 63) << 1;
        if ((found | letters >> 62) == 0) {
            letters = 0;  // the window is as it came
            continue;
        }
        const __m512i index =
            _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(a1, _mm512_set1_epi8(3)), 6),
                            _mm512_and_si512(a2, low6));
        const __m512i looked = _mm512_mask_blend_epi8(
            _mm512_movepi8_mask(index), _mm512_permutex2var_epi8(table[0], index, table[1]),
            _mm512_permutex2var_epi8(table[2], index, table[3]));
        const __m512i middle64 = _mm512_or_si512(
            _mm512_and_si512(_mm512_srli_epi16(looked, 6), _mm512_set1_epi8(3)), top);
        const __m512i last64 = _mm512_or_si512(_mm512_and_si512(looked, low6), top);
        __m512i out = _mm512_mask_mov_epi8(window, found << 1 | letters >> 63,
                                           _mm512_permutex2var_epi8(middle, toBehind1, middle64));
        out = _mm512_mask_mov_epi8(out, found << 2 | letters >> 62,
                                   _mm512_permutex2var_epi8(last, toBehind2, last64));
        _mm512_storeu_si512(text + i, out);
        letters = found;
        middle = middle64;
        last = last64;
    }
    // The trailing bytes that the last window's letters carry into the next one.
    alignas(64) unsigned char middleBytes[64], lastBytes[64];
    _mm512_store_si512(middleBytes, middle);
    _mm512_store_si512(lastBytes, last);
    if (letters >> 63 != 0) {
        text[i] = middleBytes[63];
        text[i + 1] = lastBytes[63];
    } else if (letters >> 62 != 0) {
        text[i] = lastBytes[62];
    }
    passThrough = state;
    return i + (carried >> 1 ? 2 : carried);
}

#else

size_t ConvertUtf8WindowsAvx512(unsigned char*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
