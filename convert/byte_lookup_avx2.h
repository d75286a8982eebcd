// A look-up of every byte of an AVX2 register in a table of 256 bytes, for processors whose
// byte shuffles reach only 16 bytes.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#include <cstdint>

#define AVX2_TARGET __attribute__((target("avx2")))

// The table as sixteen rows of 16 bytes, each in both halves of a register.
struct ByteRows {
    __m256i row[16];
};

AVX2_TARGET inline ByteRows LoadRows(const uint8_t* table) {
    ByteRows rows;
    for (int k = 0; k < 16; ++k) {
        rows.row[k] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * k)));
    }
    return rows;
}

// table[b] for each byte b of index: the low four bits pick within each row, then each of the
// high four bits halves the rows, without a branch.
AVX2_TARGET inline __m256i LookUp(const ByteRows& rows, __m256i index) {
    const __m256i column = _mm256_and_si256(index, _mm256_set1_epi8(0x0F));
    __m256i level[16];
    for (int k = 0; k < 16; ++k) {
        level[k] = _mm256_shuffle_epi8(rows.row[k], column);
    }
    for (int bit = 4; bit < 8; ++bit) {
        // The blend takes bit 7 of each byte.
        const __m256i pick = _mm256_slli_epi16(index, 7 - bit);
        for (int k = 0; k < 1 << (7 - bit); ++k) {
            level[k] = _mm256_blendv_epi8(level[2 * k], level[2 * k + 1], pick);
        }
    }
    return level[0];
}

#endif
