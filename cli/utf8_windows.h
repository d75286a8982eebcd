// The vector side of the UTF-8 pass.
#pragma once

#include <cstddef>
#include <cstdint>

// Convert in place whole windows of 64 (AVX-512) or 32 (AVX2) bytes from the start of text while
// each holds only ASCII and three-byte sequences that are UTF-8 whatever their trailing bytes
// (led by E1 to EC, EE or EF), and return how many bytes they converted: they end with a whole
// character. kana is PassTables::kana; direction 0 has five pairs of brackets, the other one.
size_t ConvertUtf8WindowsAvx512(unsigned char* text, size_t size, const uint8_t* kana,
                                int direction, bool& passThrough);
size_t ConvertUtf8WindowsAvx2(unsigned char* text, size_t size, const uint8_t* kana, int direction,
                              bool& passThrough);
