/*
 * Converts a text in blocks of 64 units, each read as two registers of 32. Bracket positions
 * become bit masks, BracketSpans turns these into the positions to copy, and the other units go
 * through a 256-byte table of low bytes. passThrough brings the bracket state in and takes it out,
 * so blocks must run in text order. A tail shorter than 64 units is left to the caller, and on
 * other targets nothing is converted.
 */
#include "convert/unit_blocks.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"

#include <immintrin.h>

// The attribute lets these functions alone use the wider instructions, so the processor must be
// checked before a call, as Probe does.
#define TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

TARGET inline uint32_t Equal(__m512i v, int unit) {
    return _mm512_cmpeq_epi16_mask(v, _mm512_set1_epi16(short(unit)));
}

struct Brackets {
    uint32_t open, close;
};

// Units below U+300C wrap to large offsets, so one unsigned compare tests both ends: U+300B gives
// 0xFFFF and fails, U+3011 gives 5 and passes.
TARGET inline Brackets Find(__m512i v, int direction) {
    if (direction != 0) {
        return {Equal(v, 0x300C), Equal(v, 0x300D)};
    }
    // 「」『』【】 are U+300C to U+3011, the openers even.
    const uint32_t corner = _mm512_cmplt_epu16_mask(_mm512_sub_epi16(v, _mm512_set1_epi16(0x300C)),
                                                    _mm512_set1_epi16(6));
    const uint32_t odd = _mm512_test_epi16_mask(v, _mm512_set1_epi16(1));
    return {(corner & ~odd) | Equal(v, 0xFF3B) | Equal(v, '['),
            (corner & odd) | Equal(v, 0xFF3D) | Equal(v, ']')};
}

// The units of U+3000 to U+30FF converted, but for those of copied.
TARGET inline __m512i Convert(__m512i v, uint32_t copied, const __m512i table[4]) {
    // Every byte looks itself up; only the low bytes of the block's units keep the answer.
    const __m512i low = _mm512_permutex2var_epi8(table[0], v, table[1]);
    const __m512i high = _mm512_permutex2var_epi8(table[2], v, table[3]);
    // Each permute reads only seven bits of an index byte, so bit 7 picks the half: 0xA2 takes
    // byte 0x22 of high, which is table byte 162.
    const __m512i looked = _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high);
    // The mask takes the even bytes, the low one of each unit, so the high byte 0x30 stays.
    const __m512i converted = _mm512_mask_blend_epi8(0x5555555555555555, v, looked);
    const __mmask32 block =
        _mm512_cmpeq_epi16_mask(_mm512_srli_epi16(v, 8), _mm512_set1_epi16(0x30)) & ~copied;
    return _mm512_mask_mov_epi16(v, block, converted);
}

}  // namespace

TARGET size_t ConvertUnitBlocksAvx512(const char16_t* in, char16_t* out, size_t n,
                                      const uint8_t* kana, int direction, bool& passThrough) {
    __m512i table[4];
    for (int k = 0; k < 4; ++k) {
        table[k] = _mm512_loadu_si512(kana + 64 * k);
    }
    bool state = passThrough;
    size_t i = 0;
    // With n = 150 this runs twice and 128 is returned.
    for (; n - i >= 64; i += 64) {
        const __m512i first = _mm512_loadu_si512(in + i);
        const __m512i second = _mm512_loadu_si512(in + i + 32);
        const Brackets a = Find(first, direction), b = Find(second, direction);
        const uint64_t copied =
            BracketSpans(a.open | uint64_t(b.open) << 32, a.close | uint64_t(b.close) << 32, state);
        _mm512_storeu_si512(out + i, Convert(first, uint32_t(copied), table));
        _mm512_storeu_si512(out + i + 32, Convert(second, uint32_t(copied >> 32), table));
    }
    passThrough = state;
    return i;
}

#else

size_t ConvertUnitBlocksAvx512(const char16_t*, char16_t*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
