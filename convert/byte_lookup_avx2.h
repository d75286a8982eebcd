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

// Row first + r of the table at each byte whose bits 4 and up of index give r, r below 2^kBits;
// column holds the low four bits. Halves are taken depth first, so that few values are live.
template <int kBits>
AVX2_TARGET inline __m256i Pick(const __m256i* first, __m256i column, __m256i index) {
    if constexpr (kBits == 0) {
        return _mm256_shuffle_epi8(*first, column);
    } else {
        const __m256i low = Pick<kBits - 1>(first, column, index);
        const __m256i high = Pick<kBits - 1>(first + (1 << (kBits - 1)), column, index);
        // The blend takes bit 7 of each byte; bit 3 + kBits of the index goes there.
        return _mm256_blendv_epi8(low, high, _mm256_slli_epi16(index, 4 - kBits));
    }
}

// table[b] for each byte b of index, without a branch.
AVX2_TARGET inline __m256i LookUp(const ByteRows& rows, __m256i index) {
    return Pick<4>(rows.row, _mm256_and_si256(index, _mm256_set1_epi8(0x0F)), index);
}

#endif
