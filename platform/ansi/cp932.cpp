#include "platform/ansi/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char16_t kUndefined = 0x30FB;
constexpr uint16_t kNoCode = 0xFFFF;  // no code page 932 code ends with the byte 0xFF

bool CanTrail(uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// One whole conversion of a short string; returns the bytes written, or -1 with errno set.
int Convert(iconv_t cd, const char* in, size_t inLength, char* out, size_t outSize) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in);
    char* outPtr = out;
    size_t outLeft = outSize;
    if (iconv(cd, &inPtr, &inLength, &outPtr, &outLeft) == size_t(-1) || inLength != 0)
        return -1;
    return int(outSize - outLeft);
}

// One conversion of all of in, skipping what iconv cannot convert; step is the size of one unit
// of in.
std::string ConvertAll(const char* to, const char* from, const char* in, size_t size, size_t step) {
    std::string out;
    const iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return out;
    out.resize(size * 2 + 16);
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = size;
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0 && iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) &&
           errno == EILSEQ) {
        // Where //IGNORE is not understood: go on after the unit it stopped at.
        const size_t skip = std::min(inLeft, step);
        inPtr += skip;
        inLeft -= skip;
    }
    out.resize(out.size() - outLeft);
    iconv_close(cd);
    return out;
}

// The decoding tables, from a few hundred conversions of single bytes and one of all codes of
// two bytes, so that they take little of albhed's start.
struct Tables {
    enum : uint8_t { kUndefinedByte, kSingle, kLead };
    std::array<uint8_t, 256> kind{};
    std::array<char16_t, 256> single{};
    std::array<char16_t, 65536> pair{};  // by lead * 256 + trail; 0 where undefined
    bool available = false;

    Tables() {
        single.fill(kUndefined);
        // ASCII holds even where iconv is missing.
        for (int b = 0; b < 0x80; ++b) {
            kind[b] = kSingle;
            single[b] = char16_t(b);
        }
        iconv_t decoder = iconv_open("UTF-16LE", "CP932");
        available = decoder != iconv_t(-1);
        if (available) {
            Fill(decoder);
            iconv_close(decoder);
        }
    }

    void Fill(iconv_t decoder) {
        char out[8];
        for (int b = 0x80; b < 0x100; ++b) {
            const char in = char(b);
            const int n = Convert(decoder, &in, 1, out, sizeof out);
            if (n == 2) {
                kind[b] = kSingle;
                single[b] = Unit(out);
            } else if (n < 0 && errno == EINVAL) {
                kind[b] = kLead;  // an incomplete sequence: the byte wants a trail byte
            }
        }
        FillPairs();
    }

    // Each code of every lead byte, each followed by a line feed, in one conversion: a code that
    // iconv does not define leaves a bare line feed, which no code of two bytes holds.
    void FillPairs() {
        std::string codes;
        std::vector<uint16_t> order;
        codes.reserve(3 * 128 * 192);
        order.reserve(128 * 192);
        for (int lead = 0x80; lead < 0x100; ++lead) {
            if (kind[lead] != kLead)
                continue;
            for (int trail = 0x40; trail < 0x100; ++trail) {
                if (CanTrail(uint8_t(trail))) {
                    codes.append({char(lead), char(trail), '\n'});
                    order.push_back(uint16_t(lead * 256 + trail));
                }
            }
        }
        const std::string le =
            ConvertAll("UTF-16LE//IGNORE", "CP932", codes.data(), codes.size(), 1);
        std::u16string units(le.size() / 2, u'\0');
        std::memcpy(units.data(), le.data(), units.size() * 2);
        size_t at = 0;
        for (uint16_t code : order) {
            // One unit, then the line feed; anything else leaves the code undefined.
            const size_t end = units.find(u'\n', at);
            if (end == std::u16string::npos)
                break;
            // A trail byte taken alone after an undefined lead shows as that byte's own
            // character, never the character of a code of two bytes.
            const char16_t unit = units[at];
            if (end == at + 1 && unit >= 0x80 && !(unit >= 0xFF61 && unit <= 0xFF9F))
                pair[code] = unit;
            at = end + 1;
        }
    }

    static char16_t Unit(const char* le) { return char16_t(uint8_t(le[0]) | uint8_t(le[1]) << 8); }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

// The encoding table, built apart on first use, as albhed only decodes.
struct Codes {
    std::array<uint16_t, 65536> code{};  // by unit; a byte, lead * 256 + trail, or kNoCode
    const Tables& t = tables();

    Codes() {
        code.fill(kNoCode);
        for (int b = 0; b < 0x80; ++b)
            code[b] = uint16_t(b);
        // Every unit the code page decodes to, each ended by a line feed, in one conversion
        // back: a unit iconv cannot encode leaves a bare line feed.
        std::u16string units;
        units.reserve(2 * 128 + 2 * 12000);  // about 8000 codes of two bytes
        for (int b = 0x80; b < 0x100; ++b) {
            if (t.kind[b] == Tables::kSingle)
                units.append({t.single[b], u'\n'});
        }
        for (char16_t unit : t.pair) {
            if (unit != 0)
                units.append({unit, u'\n'});
        }
        const std::string codes =
            ConvertAll("CP932//IGNORE", "UTF-16LE", reinterpret_cast<const char*>(units.data()),
                       units.size() * 2, 2);
        size_t from = 0;
        for (size_t k = 0; k < units.size(); k += 2) {
            const size_t end = codes.find('\n', from);
            if (end == std::string::npos)
                break;
            TakeCode(units[k], std::string_view(codes).substr(from, end - from));
            from = end + 1;
        }
    }

    // iconv's code for a unit the code page decodes to, kept when it decodes back to it.
    void TakeCode(char16_t unit, std::string_view bytes) {
        if (code[unit] != kNoCode || bytes.empty())
            return;
        const uint8_t b0 = uint8_t(bytes[0]), b1 = bytes.size() > 1 ? uint8_t(bytes[1]) : 0;
        if (bytes.size() == 1 && t.kind[b0] == Tables::kSingle && t.single[b0] == unit)
            code[unit] = b0;
        else if (bytes.size() == 2 && t.kind[b0] == Tables::kLead && t.pair[b0 * 256 + b1] == unit)
            code[unit] = uint16_t(b0 * 256 + b1);
    }
};

const Codes& codes() {
    static const Codes c;
    return c;
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

bool Cp932Available() {
    return tables().available;
}

Cp932Char DecodeCp932Char(std::string_view bytes) {
    const Tables& t = tables();
    const uint8_t b = uint8_t(bytes[0]);
    switch (t.kind[b]) {
        case Tables::kSingle:
            return {t.single[b], 1, true};
        case Tables::kLead:
            if (bytes.size() >= 2 && CanTrail(uint8_t(bytes[1]))) {
                const char16_t unit = t.pair[b * 256 + uint8_t(bytes[1])];
                return {unit != 0 ? unit : kUndefined, 2, unit != 0};
            }
            return {kUndefined, 1, false};
        default:
            return {kUndefined, 1, false};
    }
}

std::u16string DecodeCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Cp932Char c = DecodeCp932Char(bytes);
        text.push_back(c.unit);
        bytes.remove_prefix(c.length);
    }
    return text;
}

std::string EncodeCp932(std::u16string_view text) {
    const Codes& t = codes();
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint16_t code = t.code[text[i]];
        if (code == kNoCode) {
            if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                ++i;
            bytes.push_back('?');
        } else if (code > 0xFF) {
            bytes.push_back(char(code >> 8));
            bytes.push_back(char(code & 0xFF));
        } else {
            bytes.push_back(char(code));
        }
    }
    return bytes;
}

bool Cp932CanEncode(std::u16string_view text) {
    const Codes& t = codes();
    for (char16_t unit : text) {
        if (t.code[unit] == kNoCode)
            return false;
    }
    return true;
}
