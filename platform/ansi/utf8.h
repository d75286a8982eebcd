// UTF-8 <-> UTF-16.
#pragma once

#include <string>
#include <string_view>

// The character at the start of a non-empty string: its code and the length of its sequence.
// An ill-formed sequence gives U+FFFD, the length of its longest valid beginning (at least 1)
// and valid false.
struct Utf8Sequence {
    char32_t code;
    size_t length;
    bool valid;
};
Utf8Sequence NextUtf8Sequence(std::string_view bytes);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// Each ill-formed sequence (its longest valid beginning, or one byte) becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);

// A lone surrogate, which UTF-8 cannot hold, becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);
