// The code page as glibc's iconv "CP932" has it.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/ansi/cp932_tables.h"

namespace {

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

char16_t Unit(const char* le) {
    return char16_t(uint8_t(le[0]) | uint8_t(le[1]) << 8);
}

}  // namespace

// Each code of the lead bytes, each followed by a line feed, in one conversion: a code that
// iconv does not define leaves a bare line feed, which no code of two bytes holds.
void FillCp932Pairs(Cp932Tables& t, const std::vector<uint8_t>& leads) {
    std::string codes;
    std::vector<uint16_t> order;
    codes.reserve(3 * 192 * leads.size());
    order.reserve(192 * leads.size());
    for (uint8_t lead : leads) {
        if (t.kind[lead] != Cp932Tables::kLead)
            continue;
        for (int trail = 0x40; trail < 0x100; ++trail) {
            if (CanTrailCp932(uint8_t(trail))) {
                codes.append({char(lead), char(trail), '\n'});
                order.push_back(uint16_t(lead * 256 + trail));
            }
        }
    }
    const std::string le = ConvertAll("UTF-16LE//IGNORE", "CP932", codes.data(), codes.size(), 1);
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
            t.pair[code] = unit;
        at = end + 1;
    }
}

// From a conversion of each byte alone.
bool FillCp932Bytes(Cp932Tables& t) {
    iconv_t decoder = iconv_open("UTF-16LE", "CP932");
    if (decoder == iconv_t(-1))
        return false;
    char out[8];
    for (int b = 0x80; b < 0x100; ++b) {
        const char in = char(b);
        const int n = Convert(decoder, &in, 1, out, sizeof out);
        if (n == 2) {
            t.kind[b] = Cp932Tables::kSingle;
            t.single[b] = Unit(out);
        } else if (n < 0 && errno == EINVAL) {
            t.kind[b] = Cp932Tables::kLead;  // an incomplete sequence: the byte wants a trail byte
        }
    }
    iconv_close(decoder);
    return true;
}

// Every unit, each ended by a line feed, in one conversion back: a unit iconv cannot encode
// leaves a bare line feed.
std::vector<std::string> ConverterCodes(const std::u16string& units) {
    std::u16string ended;
    ended.reserve(units.size() * 2);
    for (char16_t unit : units)
        ended.append({unit, u'\n'});
    const std::string codes =
        ConvertAll("CP932//IGNORE", "UTF-16LE", reinterpret_cast<const char*>(ended.data()),
                   ended.size() * 2, 2);
    std::vector<std::string> each;
    each.reserve(units.size());
    size_t from = 0;
    for (size_t k = 0; k < units.size(); ++k) {
        const size_t end = codes.find('\n', from);
        if (end == std::string::npos)
            break;
        each.push_back(codes.substr(from, end - from));
        from = end + 1;
    }
    each.resize(units.size());
    return each;
}
