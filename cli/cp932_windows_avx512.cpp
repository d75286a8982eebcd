#include "cli/cp932_windows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "convert/bracket_spans.h"

#include <immintrin.h>

#define TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

struct Table {
    __m512i part[4];
};

TARGET inline Table Load(const uint8_t* table) {
    Table t;
    for (int k = 0; k < 4; ++k) {
        t.part[k] = _mm512_loadu_si512(table + 64 * k);
    }
    return t;
}

// table[b] for each byte b of index.
TARGET inline __m512i LookUp(const Table& t, __m512i index) {
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(index),
                                  _mm512_permutex2var_epi8(t.part[0], index, t.part[1]),
                                  _mm512_permutex2var_epi8(t.part[2], index, t.part[3]));
}

// The byte in every place, held in a register: GCC would otherwise build each such constant
// again inside the loop, at the cost of a shuffle each time.
TARGET inline __m512i Byte(int byte) {
    __m512i v = _mm512_set1_epi8(char(byte));
    asm("" : "+v"(v));
    return v;
}

// table[b % 64] for each byte b of index.
TARGET inline __m512i ByLead(__m512i table, __m512i index) {
    return _mm512_maskz_permutexvar_epi8(~uint64_t(0), index, table);
}

TARGET inline uint64_t Equal(__m512i v, __m512i byte) {
    return _mm512_cmpeq_epi8_mask(v, byte);
}

// The bytes of v from from to from + count - 1.
TARGET inline uint64_t InRange(__m512i v, __m512i from, __m512i count) {
    return _mm512_cmplt_epu8_mask(_mm512_sub_epi8(v, from), count);
}

constexpr uint64_t kEven = 0x5555555555555555;

}  // namespace

TARGET size_t ConvertCp932WindowsAvx512(unsigned char* text, size_t size,
                                        const Cp932Classes& classes, bool& passThrough) {
    constexpr unsigned kRows = Cp932Classes::kKanaRows, kFirstRow = Cp932Classes::kFirstKanaRow;
    const Table start = Load(classes.start);
    __m512i from[2], span[2];
    for (int k = 0; k < 2; ++k) {
        from[k] = _mm512_loadu_si512(classes.from[k]);
        span[k] = _mm512_loadu_si512(classes.span[k]);
    }
    Table lead[kRows], trail[kRows];
    for (unsigned r = 0; r < kRows; ++r) {
        lead[r] = Load(classes.lead[r]);
        trail[r] = Load(classes.trail[r]);
    }
    // A permute by this moves a window up by one byte, the last of the window before coming in
    // at the front.
    alignas(64) uint8_t behind[64];
    for (int j = 0; j < 64; ++j) {
        behind[j] = uint8_t(j + 63);
    }
    const __m512i toBehind = _mm512_load_si512(behind);
    const __m512i flip = Byte(0x20), leadFrom = Byte(0xA1), leadCount = Byte(0x3C);
    const __m512i trailFrom = Byte(0x40), trailCount = Byte(0x3F);
    const __m512i highFrom = Byte(0x80), highCount = Byte(0x7D);
    // kSingle, kOpener and kCloser, which the single bytes that the vector side takes have.
    const __m512i single = Byte(Cp932Classes::kSingle), singleKinds = Byte(3),
                  opener = Byte(Cp932Classes::kOpener), closer = Byte(Cp932Classes::kCloser),
                  plainRow = Byte(Cp932Classes::kPlainRow), kanaRow = Byte(Cp932Classes::kKanaRow);
    __m512i row[kRows];
    for (unsigned r = 0; r < kRows; ++r) {
        row[r] = Byte(int(kFirstRow + r));
    }
    bool state = passThrough;
    // A pair whose lead ends a window is taken whole there, its trail written in the next one:
    // carried is set where the window starts with that trail, written where it changes, and
    // looked holds it last.
    uint64_t carried = 0, written = 0;
    __m512i looked = _mm512_setzero_si512();
    size_t i = 0;
    for (; size - i > 64; i += 64) {
        const __m512i window = _mm512_loadu_si512(text + i);
        const __m512i next = _mm512_loadu_si512(text + i + 1);
        // Where a character starts: a lead byte followed by a byte that can trail (a pair) takes
        // both. In a run of such places the pairs start at every other one from its first on,
        // the ones of the same parity as it.
        const uint64_t leads = InRange(_mm512_xor_si512(window, flip), leadFrom, leadCount);
        const uint64_t trails =
            InRange(next, trailFrom, trailCount) | InRange(next, highFrom, highCount);
        const uint64_t pairPlaces = leads & trails & ~carried;
        const uint64_t runStarts = pairPlaces & ~(pairPlaces << 1);
        const uint64_t oddRuns = (pairPlaces + (runStarts & kEven)) & pairPlaces;
        const uint64_t pairs = (pairPlaces & ~oddRuns & kEven) | (oddRuns & ~kEven);
        const uint64_t singles = ~(pairs | pairs << 1 | carried);
        const __m512i kind = LookUp(start, window);
        uint64_t open = singles & Equal(kind, opener);
        uint64_t close = singles & Equal(kind, closer);
        const uint64_t plain = pairs & Equal(kind, plainRow);
        const uint64_t kana = pairs & Equal(kind, kanaRow);
        uint64_t stop = (singles & ~InRange(kind, single, singleKinds)) | (pairs & ~(plain | kana));
        if (plain != 0) {
            uint64_t outside = plain;
            for (int k = 0; k < 2; ++k) {
                const __m512i first = ByLead(from[k], window);
                const __m512i count = ByLead(span[k], window);
                outside &= _mm512_cmpgt_epu8_mask(_mm512_sub_epi8(next, first), count);
            }
            stop |= outside;
        }
        uint64_t letters = 0;
        __m512i leadTo = window;
        uint64_t rows[kRows] = {};
        if (kana != 0) {
            for (unsigned r = 0; r < kRows; ++r) {
                rows[r] = kana & Equal(window, row[r]);
            }
            for (unsigned r = 0; r < kRows; ++r) {
                leadTo = _mm512_mask_mov_epi8(leadTo, rows[r], LookUp(lead[r], next));
            }
            stop |= kana & _mm512_testn_epi8_mask(leadTo, leadTo);
            open |= kana & Equal(leadTo, opener);
            close |= kana & Equal(leadTo, closer);
            // Letters and other codes that stay have their lead byte there, from 0x81 up.
            letters = _mm512_mask_cmpge_epu8_mask(kana, leadTo, row[0]);
        }
        if (stop != 0) {
            break;
        }
        uint64_t copied = uint64_t(0) - uint64_t(state);
        if ((open | close) != 0) {
            copied = BracketSpans(open, close, state);
        }
        const uint64_t changed = letters & ~copied;
        if ((changed | written) != 0) {
            const __m512i before = looked;
            looked = next;
            for (unsigned r = 0; r < kRows; ++r) {
                if (classes.rewrites[r]) {
                    looked = _mm512_mask_mov_epi8(looked, rows[r], LookUp(trail[r], next));
                }
            }
            const __m512i out = _mm512_mask_mov_epi8(window, changed, leadTo);
            _mm512_storeu_si512(
                text + i, _mm512_mask_mov_epi8(out, changed << 1 | written,
                                               _mm512_permutex2var_epi8(before, toBehind, looked)));
        }
        carried = pairs >> 63;
        written = changed >> 63;
    }
    passThrough = state;
    if (carried != 0) {
        if (written != 0) {
            alignas(64) uint8_t last[64];
            _mm512_store_si512(last, looked);
            text[i] = last[63];
        }
        return i + 1;
    }
    return i;
}

#else

size_t ConvertCp932WindowsAvx512(unsigned char*, size_t, const Cp932Classes&, bool&) {
    return 0;
}

#endif
