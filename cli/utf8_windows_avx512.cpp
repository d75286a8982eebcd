#include "cli/utf8_windows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"

#include <immintrin.h>

#define TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

// The byte in every place, held in a register: GCC would otherwise build each such constant
// again inside the loop, at the cost of a shuffle each time.
TARGET inline __m512i Byte(int byte) {
    __m512i v = _mm512_set1_epi8(char(byte));
    asm("" : "+v"(v));
    return v;
}

TARGET inline uint64_t Equal(__m512i v, __m512i byte) {
    return _mm512_cmpeq_epi8_mask(v, byte);
}

// Equal, only at the bytes of where.
TARGET inline uint64_t EqualAt(uint64_t where, __m512i v, __m512i byte) {
    return _mm512_mask_cmpeq_epi8_mask(where, v, byte);
}

// The bytes of where from from to from + count - 1.
TARGET inline uint64_t InRange(uint64_t where, __m512i v, __m512i from, __m512i count) {
    return _mm512_mask_cmplt_epu8_mask(where, _mm512_sub_epi8(v, from), count);
}

}  // namespace

TARGET size_t ConvertUtf8WindowsAvx512(unsigned char* text, size_t size, const uint8_t* kana,
                                       int direction, bool& passThrough) {
    __m512i table[4];
    for (int k = 0; k < 4; ++k) {
        table[k] = _mm512_loadu_si512(kana + 64 * k);
    }
    // A permute by this moves a window up by one byte, the last of the window before coming in
    // at the front.
    alignas(64) uint8_t behind[64];
    for (int j = 0; j < 64; ++j) {
        behind[j] = uint8_t(j + 63);
    }
    const __m512i toBehind = _mm512_load_si512(behind);
    const __m512i three = Byte(3), low6 = Byte(0x3F), top = Byte(0x80), odd = Byte(1);
    const __m512i squareOpener = Byte('['), squareCloser = Byte(']');
    const __m512i firstLead = Byte(0xE1), leads = Byte(15), surrogateLead = Byte(0xED);
    const __m512i pastTrailing = Byte(0xC0), kanaLead = Byte(0xE3), kanaEnd = Byte(0x84);
    const __m512i corners = Byte(0x8C), cornerCount = Byte(direction == 0 ? 6 : 2);
    const __m512i wideLead = Byte(0xEF), wideMiddle = Byte(0xBC);
    const __m512i wideOpener = Byte(0xBB), wideCloser = Byte(0xBD);
    const bool squares = direction == 0;
    bool state = passThrough;
    // The letters are looked up where their middle byte stands, from it and the byte after it:
    // the middle byte comes from there and the last one from the place before it. Each window
    // reads the bytes after it as they came and writes only its own, so the letters' bytes that
    // fall in the next window are written there. carried marks the bytes at the front of the
    // window that belong to a character of the one before; letters are the first bytes of the
    // letters in the window before, looked its looked-up letters, kept its original last byte.
    uint64_t carried = 0, letters = 0;
    __m512i looked = _mm512_setzero_si512();
    unsigned char kept = 0;
    size_t i = 0;
    for (; size - i >= 66; i += 64) {
        const __m512i window = _mm512_loadu_si512(text + i);
        const uint64_t high = _mm512_movepi8_mask(window);
        // [ \ ], the backslash told apart only where one of them stands.
        const uint64_t square = squares ? InRange(~uint64_t(0), window, squareOpener, three) : 0;
        if ((high | square | carried) == 0) {
            letters = 0;  // ASCII that every pass leaves as it is
            continue;
        }
        // Only ASCII and sequences of three bytes whose lead (E1 to EC, EE, EF) makes them UTF-8
        // whatever their trailing bytes; E0 and ED go the long way. The trailing bytes of a lead
        // at the end are checked in the next window.
        const uint64_t trail = _mm512_mask_cmplt_epu8_mask(high, window, pastTrailing);
        const uint64_t lead = _mm512_mask_cmpneq_epi8_mask(
            InRange(~uint64_t(0), window, firstLead, leads), window, surrogateLead);
        const uint64_t follow = lead << 1 | lead << 2 | carried;
        if (trail != follow || high != (follow | lead)) {
            break;
        }
        carried = (lead >> 62 | lead >> 63) | (lead >> 63) << 1;
        const __m512i next1 = _mm512_loadu_si512(text + i + 1);
        const __m512i next2 = _mm512_loadu_si512(text + i + 2);
        // Brackets stand where their first byte does: 「」 are E3 80 8C and 8D, and in direction
        // 0 also 『』【】 (to E3 80 91, the openers even), ［］ (EF BC BB and BD) and [ ]. Their
        // trailing bytes are such that a bracket found is UTF-8, even at the end of the window.
        const uint64_t e3 = Equal(window, kanaLead);
        const uint64_t corner = InRange(EqualAt(e3, next1, top), next2, corners, cornerCount);
        // ［＼］, the reverse solidus told apart likewise.
        const uint64_t wide = squares ? InRange(EqualAt(Equal(window, wideLead), next1, wideMiddle),
                                                next2, wideOpener, three)
                                      : 0;
        uint64_t copied = uint64_t(0) - uint64_t(state);  // most windows hold no bracket
        if ((corner | wide | square) != 0) {
            const uint64_t closer = _mm512_mask_test_epi8_mask(corner, next2, odd);
            copied = BracketSpans(
                (corner & ~closer) | EqualAt(wide, next2, wideOpener) |
                    EqualAt(square, window, squareOpener),
                closer | EqualAt(wide, next2, wideCloser) | EqualAt(square, window, squareCloser),
                state);
        }
        // The first bytes of U+3000 to U+30FF (E3 80 to E3 83), outside brackets.
        const uint64_t found = _mm512_mask_cmplt_epu8_mask(e3, next1, kanaEnd) & ~copied;
        const uint64_t middles = found << 1 | letters >> 63;
        const uint64_t lasts = found << 2 | letters >> 62;
        letters = found;
        if ((middles | lasts) == 0) {
            continue;  // the window is as it came
        }
        // Bits 6 and 7 from the low bits of the middle byte, the others from the last byte.
        const __m512i index =
            _mm512_ternarylogic_epi32(low6, next1, _mm512_slli_epi16(window, 6), 0xCA);
        const __m512i before = looked;
        looked = _mm512_mask_blend_epi8(_mm512_movepi8_mask(index),
                                        _mm512_permutex2var_epi8(table[0], index, table[1]),
                                        _mm512_permutex2var_epi8(table[2], index, table[3]));
        const __m512i middle =
            _mm512_ternarylogic_epi32(_mm512_srli_epi16(looked, 6), three, top, 0xEA);
        const __m512i last = _mm512_ternarylogic_epi32(
            _mm512_permutex2var_epi8(before, toBehind, looked), low6, top, 0xEA);
        kept = text[i + 63];
        _mm512_storeu_si512(
            text + i,
            _mm512_mask_mov_epi8(_mm512_mask_mov_epi8(window, middles, middle), lasts, last));
    }
    // A character cut off by the last window goes the long way, its middle byte as it came.
    passThrough = state;
    if (carried == 1) {
        if ((letters >> 62 & 1) != 0) {
            text[i - 1] = kept;
        }
        return i - 2;
    }
    return carried != 0 ? i - 1 : i;
}

#else

size_t ConvertUtf8WindowsAvx512(unsigned char*, size_t, const uint8_t*, int, bool&) {
    return 0;
}

#endif
