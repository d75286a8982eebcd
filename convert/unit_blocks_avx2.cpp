#include "convert/unit_blocks.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"
#include "convert/byte_lookup_avx2.h"

#define TARGET AVX2_TARGET

namespace {

TARGET inline __m256i Is(__m256i v, int unit) {
    return _mm256_cmpeq_epi16(v, _mm256_set1_epi16(short(unit)));
}

// One bit for each unit of two registers of comparison results, the first register's low.
TARGET inline uint32_t Bits(__m256i first, __m256i second) {
    // The pack interleaves the registers' halves; the permute puts them back in order.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packs_epi16(first, second), 0xD8);
    return uint32_t(_mm256_movemask_epi8(packed));
}

// The units whose bits are set in bits, as a comparison result.
TARGET inline __m256i Units(uint16_t bits) {
    const __m256i bit = _mm256_setr_epi16(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096,
                                          8192, 16384, short(32768));
    return _mm256_cmpeq_epi16(_mm256_and_si256(_mm256_set1_epi16(short(bits)), bit), bit);
}

struct Brackets {
    __m256i open, close;
};

TARGET inline Brackets Find(__m256i v, int direction) {
    if (direction != 0) {
        return {Is(v, 0x300C), Is(v, 0x300D)};
    }
    // 「」『』【】 are U+300C to U+3011, the openers even.
    const __m256i offset = _mm256_sub_epi16(v, _mm256_set1_epi16(0x300C));
    const __m256i corner =
        _mm256_cmpeq_epi16(_mm256_min_epu16(offset, _mm256_set1_epi16(5)), offset);
    const __m256i odd = _mm256_slli_epi16(v, 15);
    const __m256i oddCorner = _mm256_and_si256(corner, _mm256_srai_epi16(odd, 15));
    return {_mm256_or_si256(_mm256_xor_si256(corner, oddCorner),
                            _mm256_or_si256(Is(v, 0xFF3B), Is(v, '['))),
            _mm256_or_si256(oddCorner, _mm256_or_si256(Is(v, 0xFF3D), Is(v, ']')))};
}

// v with the units of U+3000 to U+30FF but those of kept taking their low bytes from looked.
TARGET inline __m256i Take(__m256i v, __m256i looked, uint16_t kept) {
    const __m256i converted =
        _mm256_or_si256(_mm256_and_si256(v, _mm256_set1_epi16(short(0xFF00))), looked);
    const __m256i block = _mm256_cmpeq_epi16(_mm256_srli_epi16(v, 8), _mm256_set1_epi16(0x30));
    return _mm256_blendv_epi8(v, converted, _mm256_andnot_si256(Units(kept), block));
}

// The units of U+3000 to U+30FF of two registers converted, but for those of copied.
TARGET inline void Convert(__m256i& first, __m256i& second, uint32_t copied, const ByteRows& rows) {
    const __m256i low = _mm256_set1_epi16(0xFF), zero = _mm256_setzero_si256();
    const __m256i looked = LookUp(
        rows, _mm256_packus_epi16(_mm256_and_si256(first, low), _mm256_and_si256(second, low)));
    // Unpacking undoes the pack's interleave.
    first = Take(first, _mm256_unpacklo_epi8(looked, zero), uint16_t(copied));
    second = Take(second, _mm256_unpackhi_epi8(looked, zero), uint16_t(copied >> 16));
}

}  // namespace

TARGET size_t ConvertUnitBlocksAvx2(const char16_t* in, char16_t* out, size_t n,
                                    const uint8_t* kana, int direction, bool& passThrough) {
    if (n < 64) {
        return 0;
    }
    const ByteRows rows = LoadRows(kana);
    bool state = passThrough;
    size_t i = 0;
    for (; n - i >= 64; i += 64) {
        __m256i v[4];
        Brackets b[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 16 * k));
            b[k] = Find(v[k], direction);
        }
        const uint64_t open = Bits(b[0].open, b[1].open) | uint64_t(Bits(b[2].open, b[3].open))
                                                               << 32;
        const uint64_t close = Bits(b[0].close, b[1].close) | uint64_t(Bits(b[2].close, b[3].close))
                                                                  << 32;
        const uint64_t copied = BracketSpans(open, close, state);
        Convert(v[0], v[1], uint32_t(copied), rows);
        Convert(v[2], v[3], uint32_t(copied >> 32), rows);
        for (int k = 0; k < 4; ++k) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 16 * k), v[k]);
        }
    }
    passThrough = state;
    return i;
}

#else

size_t ConvertUnitBlocksAvx2(const char16_t*, char16_t*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
