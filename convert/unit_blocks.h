// The vector side of ConvertInto.
#pragma once

#include <cstddef>

#include <cstdint>

// Convert whole blocks of 64 units from the start of in into out and return how many units they
// converted (a multiple of 64, at most n). kana is PassTables::kana. Direction 0 has five pairs
// of brackets, the other one.
size_t ConvertUnitBlocksAvx512(const char16_t* in, char16_t* out, size_t n, const uint8_t* kana,
                               int direction, bool& passThrough);
size_t ConvertUnitBlocksAvx2(const char16_t* in, char16_t* out, size_t n, const uint8_t* kana,
                             int direction, bool& passThrough);
