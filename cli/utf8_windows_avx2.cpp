#include "cli/utf8_windows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"
#include "convert/byte_lookup_avx2.h"

#define TARGET AVX2_TARGET

namespace {

TARGET inline uint32_t Bits(__m256i v) {
    return uint32_t(_mm256_movemask_epi8(v));
}

TARGET inline uint32_t Equal(__m256i v, int byte) {
    return Bits(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(char(byte))));
}

TARGET inline uint32_t Below(__m256i v, int from, int count) {
    const __m256i offset = _mm256_sub_epi8(v, _mm256_set1_epi8(char(from)));
    return Bits(
        _mm256_cmpeq_epi8(_mm256_min_epu8(offset, _mm256_set1_epi8(char(count - 1))), offset));
}

// Trailing bytes, 10xxxxxx.
TARGET inline uint32_t Trailing(__m256i v) {
    return Bits(v) & ~Bits(_mm256_add_epi8(v, v));
}

// The bytes whose bits are set in bits, as a comparison result.
TARGET inline __m256i Bytes(uint32_t bits) {
    const __m256i spread =
        _mm256_shuffle_epi8(_mm256_set1_epi32(int(bits)),
                            _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                             2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
    const __m256i bit = _mm256_set1_epi64x(int64_t(0x8040201008040201));
    return _mm256_cmpeq_epi8(_mm256_and_si256(spread, bit), bit);
}

// v moved up by one or two bytes, the last ones of before coming in at the front.
TARGET inline __m256i Behind1(__m256i v, __m256i before) {
    return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(before, v, 0x21), 15);
}
TARGET inline __m256i Behind2(__m256i v, __m256i before) {
    return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(before, v, 0x21), 14);
}

}  // namespace

TARGET size_t ConvertUtf8WindowsAvx2(unsigned char* text, size_t size, const uint8_t* kana,
                                     int direction, bool& passThrough) {
    if (size < 64) {
        return 0;
    }
    const ByteRows rows = LoadRows(kana);
    const __m256i low6 = _mm256_set1_epi8(0x3F), top = _mm256_set1_epi8(char(0x80));
    bool state = passThrough;
    // Each window writes only its own bytes, so that the bytes ahead of it are read as they came:
    // the trailing bytes of a letter that starts in the window before come from there.
    // carried marks the bytes at the front of the present window that belong to characters of
    // the one before; letters, middle and last are the letters of the window before and their
    // converted trailing bytes.
    uint32_t carried = 0;
    __m256i letters = _mm256_setzero_si256(), middle = letters, last = letters;
    size_t i = 0;
    for (; size - i >= 64; i += 32) {
        const __m256i window = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + 1));
        const __m256i a2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i + 2));
        const uint32_t high = Bits(window);
        const uint32_t square = Equal(window, '[') | Equal(window, ']');
        if ((high | square) == 0) {
            letters = _mm256_setzero_si256();  // ASCII that every pass leaves as it is
            continue;
        }
        // E0 and ED go the long way, as some of their sequences are not UTF-8.
        const uint32_t trail = Trailing(window);
        const uint32_t lead = Below(window, 0xE1, 15) & ~Equal(window, 0xED);
        if ((~high | trail | lead) != ~uint32_t(0) || trail != (lead << 1 | lead << 2 | carried) ||
            (lead & ~(Trailing(a1) & Trailing(a2))) != 0) {
            break;
        }
        // The first bytes of the letters to convert, as a comparison result.
        __m256i found = _mm256_setzero_si256(), looked = found;
        if ((lead | square) != 0) {
            // Brackets stand where their first byte does: 「」 are E3 80 8C and 8D, and in
            // direction 0 also 『』【】 (to E3 80 91, the openers even), ［］ (EF BC BB and BD)
            // and [ ].
            const __m256i e3 = _mm256_cmpeq_epi8(window, _mm256_set1_epi8(char(0xE3)));
            uint32_t corner = Bits(_mm256_and_si256(e3, _mm256_cmpeq_epi8(a1, top)));
            if (corner != 0) {
                corner &= Below(a2, 0x8C, direction == 0 ? 6 : 2);
            }
            uint32_t brackets = corner, wideOpen = 0, squareOpen = 0;
            if (direction == 0) {
                const uint32_t wide = Equal(window, 0xEF) & Equal(a1, 0xBC);
                wideOpen = wide & Equal(a2, 0xBB);
                brackets |= wideOpen | (wide & Equal(a2, 0xBD));
                squareOpen = Equal(window, '[');
                brackets |= square;
            }
            // Most windows hold no bracket.
            __m256i copied = _mm256_set1_epi8(char(-int(state)));
            if (brackets != 0) {
                const uint32_t odd = Bits(_mm256_slli_epi16(a2, 7));
                const uint32_t open = (corner & ~odd) | wideOpen | squareOpen;
                copied = Bytes(BracketSpans(open, brackets & ~open, state));
            }
            // The first bytes of U+3000 to U+30FF (E3 80 to E3 83), outside brackets.
            const __m256i block = _mm256_sub_epi8(a1, top);
            found = _mm256_andnot_si256(
                copied,
                _mm256_and_si256(
                    e3, _mm256_cmpeq_epi8(_mm256_min_epu8(block, _mm256_set1_epi8(3)), block)));
            if (!_mm256_testz_si256(found, found)) {
                const __m256i index =
                    _mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(a1, _mm256_set1_epi8(3)), 6),
                                    _mm256_and_si256(a2, low6));
                looked = LookUp(rows, index);
            }
        }
        const uint32_t nextCarried = (lead >> 30 | lead >> 31) | (lead >> 31) << 1;
        if (_mm256_testz_si256(found, found) && Bits(letters) >> 30 == 0) {
            letters = found;  // the window is as it came
        } else {
            const __m256i middle8 = _mm256_or_si256(
                _mm256_and_si256(_mm256_srli_epi16(looked, 6), _mm256_set1_epi8(3)), top);
            const __m256i last8 = _mm256_or_si256(_mm256_and_si256(looked, low6), top);
            __m256i out =
                _mm256_blendv_epi8(window, Behind1(middle8, middle), Behind1(found, letters));
            out = _mm256_blendv_epi8(out, Behind2(last8, last), Behind2(found, letters));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(text + i), out);
            letters = found;
            middle = middle8;
            last = last8;
        }
        carried = nextCarried;
    }
    // The trailing bytes that the last window's letters carry into the next one.
    const __m256i zero = _mm256_setzero_si256();
    alignas(32) unsigned char front[32], taken[32];
    _mm256_store_si256(
        reinterpret_cast<__m256i*>(front),
        _mm256_blendv_epi8(Behind1(zero, middle), Behind2(zero, last), Behind2(zero, letters)));
    _mm256_store_si256(reinterpret_cast<__m256i*>(taken),
                       _mm256_or_si256(Behind1(zero, letters), Behind2(zero, letters)));
    for (int k = 0; k < 2; ++k) {
        if (taken[k] != 0) {
            text[i + k] = front[k];
        }
    }
    passThrough = state;
    return i + (carried >> 1 ? 2 : carried);
}

#else

size_t ConvertUtf8WindowsAvx2(unsigned char*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
