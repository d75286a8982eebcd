/*
 * Converts between text and 32-bit whole numbers, and adds without wrapping. Parsing copies the
 * accepted characters to an ASCII string, which strtod then converts.
 */
#include "modules/whole_number.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::u16string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    // Check the shape first, so strtod never sees hexadecimal, "inf" or "nan".
    std::string ascii;
    size_t i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        ascii += char(text[i++]);
    // Counts digits on both sides of the point, so ".5" and "5." pass while "." alone fails.
    size_t digits = 0;
    while (i < end && IsDigit(text[i]))
        ascii += char(text[i++]), ++digits;
    if (i < end && text[i] == u'.') {
        ascii += char(text[i++]);
        while (i < end && IsDigit(text[i]))
            ascii += char(text[i++]), ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        ascii += 'e';
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            ascii += char(text[i++]);
        size_t exponentDigits = 0;
        while (i < end && IsDigit(text[i]))
            ascii += char(text[i++]), ++exponentDigits;
        // An exponent mark without digits, as in "1e", rejects the whole text.
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;

    const double value = std::strtod(ascii.c_str(), nullptr);
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so it is set for the call and then restored;
    // 2.5 gives 2 and 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    // The test comes after rounding: 2147483647.5 becomes 2147483648 and is refused, as is the
    // infinity that "1e999" yields.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return std::nullopt;
    return int32_t(rounded);
}

std::u16string WholeNumberText(int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

int32_t SaturatingSum(int32_t a, int32_t b) {
    // The sum is formed in 64 bits, where it cannot overflow: 2147483647 + 1 is then clamped back
    // to 2147483647.
    const int64_t sum = int64_t(a) + int64_t(b);
    return int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
