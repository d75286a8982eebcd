#include "cp932_pass.h"

#include "platform/ansi/cp932.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool IsLead(unsigned b) {
    return uint8_t((b ^ 0x20) - 0xA1) < 0x3C;  // 0x81 to 0x9F and 0xE0 to 0xFC
}

bool CanTrail(unsigned b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// All kUnread; from the system's zeroed pages, so that only the rows a text reads cost a page.
uint32_t* ZeroTable() {
    void* table = std::calloc(65536, sizeof(uint32_t));
    if (table == nullptr) {
        throw std::bad_alloc();
    }
    return static_cast<uint32_t*>(table);
}

// How far the scalar loop goes before the vector side is tried again, at first and at most: each
// time the vector side takes nothing the stretch doubles, so that text it cannot take (bytes
// outside the code page, say) costs little more than in the scalar loop alone.
constexpr size_t kScalarStretch = 64, kLongestStretch = 4096;

}  // namespace

void Cp932Pass::Free::operator()(uint32_t* table) const {
    std::free(table);
}

Cp932Pass::Cp932Pass(int direction, bool katakana, VectorPath path)
    : tables_(TablesFor(direction, katakana)), path_(path), pair_(ZeroTable()) {
    std::memset(&classes_, 0, sizeof classes_);
    // Single bytes (ASCII, half-width katakana) hold no letter of the table.
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = char(b);
        single_[b] = IsLead(b) ? uint8_t(kLead) : ActionOf(DecodeCp932Char({&byte, 1}));
        // By Action: what the vector side does with the byte.
        const uint8_t kinds[] = {Cp932Classes::kStop,   Cp932Classes::kSingle,
                                 Cp932Classes::kOpener, Cp932Classes::kCloser,
                                 Cp932Classes::kStop,   Cp932Classes::kStop};
        classes_.start[b] = kinds[single_[b]];
    }
    // Each letter the pass writes is a kana, and each kana has one code, the first that decodes
    // to it: so the pass needs no encoder. The kana are led by 0x82 and 0x83, and the codes before
    // them hold none; only where the converter has them elsewhere are all codes read.
    const auto findCodes = [&](unsigned lastLead) {
        for (unsigned lead = 0x81; lead <= lastLead; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsLead(lead) || !CanTrail(trail)) {
                    continue;
                }
                const char bytes[2] = {char(lead), char(trail)};
                const Cp932Char c = DecodeCp932Char({bytes, 2});
                if (c.defined && c.unit >> 8 == 0x30 && blockCode_[c.unit & 0xFF] == 0) {
                    blockCode_[c.unit & 0xFF] = uint16_t(lead << 8 | trail);
                }
            }
        }
    };
    findCodes(0x83);
    for (uint32_t c = 0x3000; c < 0x3100; ++c) {
        const char16_t to = tables_.letter[c];
        if (to != c && blockCode_[to & 0xFF] == 0) {
            findCodes(0xFC);
            break;
        }
    }
}

uint8_t Cp932Pass::ActionOf(const Cp932Char& c) const {
    if (!c.defined) {
        return kUndefined;
    }
    const uint8_t bracket = tables_.bracket[c.unit];
    return bracket == 1 ? kOpen : bracket == 2 ? kClose : kKeep;
}

void Cp932Pass::ReadRow(unsigned lead) {
    for (unsigned trail = 0; trail < 256; ++trail) {
        const unsigned code = lead << 8 | trail;
        uint32_t action = kUndefined, to = code;
        if (CanTrail(trail)) {
            const char bytes[2] = {char(lead), char(trail)};
            const Cp932Char c = DecodeCp932Char({bytes, 2});
            action = ActionOf(c);
            const char16_t letter = tables_.letter[c.unit];
            if (action == kKeep && letter != c.unit && blockCode_[letter & 0xFF] != 0) {
                to = blockCode_[letter & 0xFF];
            }
        }
        pair_[code] = action << 16 | to;
    }
    ClassifyRow(lead);
}

void Cp932Pass::ClassifyRow(unsigned lead) {
    const uint32_t* row = pair_.get() + lead * 256;
    const unsigned kana = lead - Cp932Classes::kFirstKanaRow;
    if (kana < Cp932Classes::kKanaRows) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            const unsigned action = row[trail] >> 16;
            uint8_t& to = classes_.lead[kana][trail];
            to = action == kOpen    ? uint8_t(Cp932Classes::kOpener)
                 : action == kClose ? uint8_t(Cp932Classes::kCloser)
                 : action == kKeep  ? uint8_t(row[trail] >> 8)
                                    : uint8_t(Cp932Classes::kStop);
            classes_.trail[kana][trail] = uint8_t(row[trail]);
            if (action == kKeep && (row[trail] & 0xFFFF) != (lead << 8 | trail)) {
                classes_.rewrites[kana] = true;
            }
        }
        classes_.start[lead] = Cp932Classes::kKanaRow;
        return;
    }
    // The two longest runs of trail bytes whose codes need nothing done; 0x7F trails none.
    const auto plain = [&](unsigned trail) {
        return row[trail] >> 16 == kKeep && (row[trail] & 0xFFFF) == (lead << 8 | trail);
    };
    unsigned from[2] = {}, length[2] = {};
    for (unsigned trail = 0x40, first = 0x40; trail <= 0xFD; ++trail) {
        if (trail == 0x7F) {
            continue;
        }
        if (trail == 0xFD || !plain(trail)) {
            const unsigned run = trail - first;
            const int k = run > length[0] ? 0 : run > length[1] ? 1 : 2;
            if (k == 0) {
                from[1] = from[0];
                length[1] = length[0];
            }
            if (k < 2) {
                from[k] = first;
                length[k] = run;
            }
            first = trail + 1;
        }
    }
    if (length[1] == 0) {
        from[1] = from[0];
        length[1] = length[0];
    }
    if (length[0] != 0) {
        for (int k = 0; k < 2; ++k) {
            classes_.from[k][lead % 64] = uint8_t(from[k]);
            classes_.span[k][lead % 64] = uint8_t(length[k] - 1);
        }
        classes_.start[lead] = Cp932Classes::kPlainRow;
    }
}

size_t Cp932Pass::Convert(char* piece, size_t size, bool last) {
    // Locals, so that stores through the byte pointer need not reload them.
    const uint32_t* pairs = pair_.get();
    constexpr uint32_t kKept = uint32_t(kKeep) << 16;
    bool flag = passThrough_;
    auto* p = reinterpret_cast<unsigned char*>(piece);
    size_t i = 0;
    // Where the vector side is tried again. Without byte permutes across the register (AVX2 has
    // none) its tables cost more than the table loop, which then goes alone.
    size_t stop = path_ == VectorPath::kAvx512 ? 0 : size;
    size_t stretch = kScalarStretch;
    while (i < size) {
        if (i >= stop) {
            const size_t done = ConvertCp932WindowsAvx512(p + i, size - i, classes_, flag);
            i += done;
            stretch = done != 0 ? kScalarStretch : std::min(2 * stretch, kLongestStretch);
            stop = std::min(size, i + stretch);
            if (i == size) {
                break;
            }
        }
        // A run of double-byte codes that are neither brackets nor undefined, the common case,
        // with one table lookup of each and few branches; a byte that leads no code has no row.
        if (!flag) {
            while (stop - i >= 2) {
                const uint32_t entry = pairs[p[i] << 8 | p[i + 1]];
                if ((entry & 0xFF0000) != kKept) {
                    break;
                }
                p[i] = uint8_t(entry >> 8);
                p[i + 1] = uint8_t(entry & 0xFF);
                i += 2;
            }
        } else {
            while (stop - i >= 2 && (pairs[p[i] << 8 | p[i + 1]] & 0xFF0000) == kKept) {
                i += 2;
            }
        }
        if (i == size) {
            break;
        }
        if (p[i] < 0x80) {
            i = SkipPlainAscii(p, i, stop);
            if (i == size) {
                break;
            }
        }
        const size_t start = i;
        uint8_t action = single_[p[i]];
        if (action == kLead) {
            if (i + 1 == size) {
                // A lead byte that ends the piece waits for its trail byte in the next one.
                if (!last) {
                    break;
                }
                action = kUndefined;
            } else if (CanTrail(p[i + 1])) {
                const unsigned code = p[i] << 8 | p[i + 1];
                if (pairs[code] >> 16 == kUnread) {
                    ReadRow(p[i]);
                }
                action = uint8_t(pairs[code] >> 16);
                // Kanji and kana mixed would make a branch on the letter a coin toss. Brackets
                // keep their code, so the state before one does as well as the state after.
                const uint16_t to = flag ? uint16_t(code) : uint16_t(pairs[code]);
                p[i] = uint8_t(to >> 8);
                p[i + 1] = uint8_t(to & 0xFF);
                ++i;
            } else {
                action = kUndefined;  // taken alone, so that a line end after it stays
            }
        }
        if (action != kKeep) {
            if (action == kUndefined) {
                if (firstInvalid_ < 0) {
                    firstInvalid_ = int64_t(offset_ + start);
                }
            } else {
                flag = action == kOpen;
            }
        }
        ++i;
    }
    passThrough_ = flag;
    offset_ += i;
    return i;
}
