// Reading a settings value the way the original program reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A decimal number with optional blanks around it, an optional sign, an optional fraction and an
// optional exponent, rounded to the nearest whole number with halves going to the even
// neighbour. Empty text, text that is no number, and numbers outside 32 bits give no value.
std::optional<int32_t> ParseWholeNumber(std::u16string_view text);

// The text a whole number is written as: its decimal digits, with a leading minus when negative.
std::u16string WholeNumberText(int32_t value);

// a + b, stopping at the ends of the 32-bit range: places and sizes read from the settings file
// may be as large as the range holds, and a window's bottom edge is its top plus its height.
int32_t SaturatingSum(int32_t a, int32_t b);
