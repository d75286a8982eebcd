#include "cp932_pass.h"

#include "platform/ansi/cp932.h"

#include <string>

namespace {

bool IsLead(uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace

Cp932Pass::Cp932Pass(int direction, bool katakana)
    : tables_(TablesFor(direction, katakana)), letterCode_(std::make_unique<uint16_t[]>(65536)) {
    for (uint32_t code = 0; code < 65536; ++code) {
        letterCode_[code] = uint16_t(code);
        const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
        const Cp932Char c = DecodeCp932Char(std::string_view(bytes, 2));
        if (!c.defined || c.length != 2) {
            continue;
        }
        const std::string to = EncodeCp932(std::u16string(1, tables_.letter[c.unit]));
        if (to.size() == 2) {
            letterCode_[code] = uint16_t(uint8_t(to[0]) << 8 | uint8_t(to[1]));
        }
    }
}

size_t Cp932Pass::Convert(char* piece, size_t size, bool last) {
    auto* p = reinterpret_cast<unsigned char*>(piece);
    size_t i = 0;
    while (i < size) {
        // A lead byte that ends the piece waits for its trail byte in the next one.
        if (i + 1 == size && !last && IsLead(p[i])) {
            break;
        }
        const Cp932Char c = DecodeCp932Char(std::string_view(piece + i, size - i));
        if (!c.defined) {
            if (firstInvalid_ < 0) {
                firstInvalid_ = int64_t(offset_ + i);
            }
        } else if (tables_.Next(c.unit, passThrough_) != c.unit && c.length == 2) {
            // Single bytes (ASCII, half-width katakana) hold no letter of the table.
            const uint16_t to = letterCode_[p[i] << 8 | p[i + 1]];
            p[i] = uint8_t(to >> 8);
            p[i + 1] = uint8_t(to & 0xFF);
        }
        i += c.length;
    }
    offset_ += i;
    return i;
}
