#include "utf8_pass.h"

#include "cli/utf8_windows.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Bytes in the sequence a lead byte starts; 0 for a byte that starts none.
constexpr size_t SequenceLength(unsigned lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2) {
        return 0;  // a continuation byte, or the lead of an overlong pair
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

constexpr bool IsContinuation(unsigned byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};

// The lead byte of U+3000 to U+3FFF: the kana and the full-width brackets.
constexpr unsigned kKanaLead = 0xE3;

uint16_t TrailingBytes(uint32_t c) {
    const unsigned char bytes[2] = {static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F)),
                                    static_cast<unsigned char>(0x80 | (c & 0x3F))};
    uint16_t trail;
    std::memcpy(&trail, bytes, 2);
    return trail;
}

// How far the scalar loop goes before the faster ways are tried again.
constexpr size_t kScalarStretch = 64;

}  // namespace

Utf8Pass::Utf8Pass(int direction, bool katakana, VectorPath path)
    : tables_(TablesFor(direction, katakana)),
      direction_(direction == 0 ? 0 : 1),
      path_(path),
      kana_(std::make_unique<uint16_t[]>(65536)) {
    // Only units that are no bracket and stay under the same lead byte take the shortcut; 0 sends
    // the others the long way.
    for (uint32_t c = 0x3000; c < 0x4000; ++c) {
        const char16_t out = tables_.letter[c];
        if (tables_.bracket[c] == 0 && out >> 12 == c >> 12) {
            kana_[TrailingBytes(c)] = TrailingBytes(out);
        }
    }
}

size_t Utf8Pass::Convert(char* piece, size_t size, bool last) {
    // Locals, so that stores through the byte pointer need not reload them.
    const PassTables t = tables_;
    const uint16_t* kana = kana_.get();
    bool flag = passThrough_;
    auto* p = reinterpret_cast<unsigned char*>(piece);
    size_t i = 0;
    size_t stop = 0;
    while (i < size) {
        if (i >= stop) {
            if (path_ == VectorPath::kAvx512) {
                i += ConvertUtf8WindowsAvx512(p + i, size - i, t.kana, direction_, flag);
            } else if (path_ == VectorPath::kAvx2) {
                i += ConvertUtf8WindowsAvx2(p + i, size - i, t.kana, direction_, flag);
            } else {
                i = SkipPlainAscii(p, i, size);
            }
            stop = std::min(size, i + kScalarStretch);
            if (i == size) {
                break;
            }
        }
        const unsigned lead = p[i];
        // A run of kana, their trailing bytes straight to those of the letters the pass writes.
        if (lead == kKanaLead) {
            const size_t start = i;
            while (size - i >= 3 && p[i] == kKanaLead) {
                uint16_t trail;
                std::memcpy(&trail, p + i + 1, 2);
                const uint16_t out = kana[trail];
                if (out == 0) {
                    break;
                }
                if (!flag) {
                    std::memcpy(p + i + 1, &out, 2);
                }
                i += 3;
            }
            if (i != start) {
                continue;
            }
        }
        if (lead < 0x80) {
            p[i] = static_cast<unsigned char>(t.Next(char16_t(lead), flag));
            ++i;
            continue;
        }
        const size_t n = SequenceLength(lead);
        bool valid = n != 0;
        if (valid && size - i < n) {
            bool prefix = true;
            for (size_t k = i + 1; k < size; ++k)
                prefix = prefix && IsContinuation(p[k]);
            if (prefix && !last) {
                break;
            }
            valid = false;
        }
        uint32_t c = 0;
        if (valid) {
            c = lead & (0x7F >> n);
            for (size_t k = 1; k < n; ++k) {
                valid = valid && IsContinuation(p[i + k]);
                c = c << 6 | (p[i + k] & 0x3F);
            }
            valid = valid && c >= kSmallest[n] && c <= 0x10FFFF && (c & 0xFFFFF800) != 0xD800;
        }
        if (!valid) {
            if (firstInvalid_ < 0) {
                firstInvalid_ = int64_t(offset_ + i);
            }
            ++i;
            continue;
        }
        // Beyond the BMP a character is a surrogate pair, whose halves the pass leaves alone
        // and which are no brackets.
        if (n < 4) {
            const char16_t out = t.Next(char16_t(c), flag);
            if (n == 2) {
                p[i] = static_cast<unsigned char>(0xC0 | out >> 6);
            } else {
                p[i] = static_cast<unsigned char>(0xE0 | out >> 12);
                p[i + 1] = static_cast<unsigned char>(0x80 | (out >> 6 & 0x3F));
            }
            p[i + n - 1] = static_cast<unsigned char>(0x80 | (out & 0x3F));
        }
        i += n;
    }
    passThrough_ = flag;
    offset_ += i;
    return i;
}
