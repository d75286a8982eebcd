/*
 * Converts between UTF-8 bytes and UTF-16 text, replacing what is ill-formed instead of failing.
 * Validation and decoding both walk the bytes through NextUtf8Sequence and strip the length it
 * reports, so they agree on where a sequence ends. That length is at least 1, which is what lets
 * both loops finish. Encoding goes unit by unit and joins surrogate pairs itself.
 */
#include "platform/ansi/utf8.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& text, char32_t code) {
    // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give
    // 0xDE00.
    if (code >= 0x10000) {
        code -= 0x10000;
        text.push_back(char16_t(0xD800 + (code >> 10)));
        text.push_back(char16_t(0xDC00 + (code & 0x3FF)));
    } else {
        text.push_back(char16_t(code));
    }
}

}  // namespace

// The limits of the second byte rule out overlong forms, surrogates and codes above U+10FFFF.
Utf8Sequence NextUtf8Sequence(std::string_view s) {
    const uint8_t b0 = uint8_t(s[0]);
    if (b0 < 0x80)
        return {b0, 1, true};
    size_t length;
    uint8_t low = 0x80, high = 0xBF;
    char32_t code;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0F;
        if (b0 == 0xE0)
            low = 0xA0;
        if (b0 == 0xED)
            high = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07;
        if (b0 == 0xF0)
            low = 0x90;
        if (b0 == 0xF4)
            high = 0x8F;
    } else {
        return {kReplacement, 1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= s.size())
            return {kReplacement, i, false};
        // The bytes before i were accepted, so i is the length to skip: E3 81 41 gives 2 and
        // leaves 41 to be read as a character of its own.
        const uint8_t b = uint8_t(s[i]);
        if (b < low || b > high)
            return {kReplacement, i, false};
        // Only the second byte has narrowed limits.
        low = 0x80;
        high = 0xBF;
        code = code << 6 | (b & 0x3F);
    }
    return {code, length, true};
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const Utf8Sequence s = NextUtf8Sequence(bytes);
        if (!s.valid)
            return false;
        bytes.remove_prefix(s.length);
    }
    return true;
}

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    // No byte yields more than one unit: four bytes make two at most.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Sequence s = NextUtf8Sequence(bytes);
        AppendUtf16(text, s.code);
        bytes.remove_prefix(s.length);
    }
    return text;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            const bool pair = c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                              text[i + 1] <= 0xDFFF;
            // Taking the low half moves i past it, or the next round would read it as a lone
            // surrogate.
            if (pair)
                c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            else
                c = kReplacement;
        }
        if (c < 0x80) {
            bytes.push_back(char(c));
        } else if (c < 0x800) {
            bytes.push_back(char(0xC0 | c >> 6));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(char(0xE0 | c >> 12));
            bytes.push_back(char(0x80 | (c >> 6 & 0x3F)));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(char(0xF0 | c >> 18));
            bytes.push_back(char(0x80 | (c >> 12 & 0x3F)));
            bytes.push_back(char(0x80 | (c >> 6 & 0x3F)));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}
