// The vector side of the code page 932 pass.
#pragma once

#include <cstddef>
#include <cstdint>

// What the vector side knows of the characters, kept up by the pass as it reads the rows of its
// table: until a row is read its lead byte stops the vector side.
struct Cp932Classes {
    // The kind of a character by its first byte: a byte that is a character and no bracket, an
    // opener or closer, a lead byte whose row is plain or one of the kana rows; kStop for the
    // others. The vector side takes kSingle to kCloser as one range.
    enum : uint8_t { kStop, kSingle, kOpener, kCloser, kPlainRow, kKanaRow };
    uint8_t start[256];
    // For each lead byte whose row is plain, its two longest runs of trail bytes whose codes
    // are defined, stay as they are and are no brackets (as the row of 0x98 has two): run k from
    // from[k][b % 64] to from + span. The lead bytes differ in their low six bits.
    uint8_t from[2][64], span[2][64];
    // The rows of the kana and the full-width brackets, led by 0x81 to 0x83, by trail byte:
    // kStop for an undefined code, kOpener or kCloser for a bracket, else the lead byte
    // of the code a letter takes outside brackets (from 0x81 up), and in trail its trail byte.
    static constexpr unsigned kFirstKanaRow = 0x81, kKanaRows = 3;
    uint8_t lead[kKanaRows][256], trail[kKanaRows][256];
    bool rewrites[kKanaRows];  // false where no code of the row changes
};

// Convert in place whole windows of 64 bytes from the start of text while each holds only
// characters that classes tells how to take, and return how many bytes they converted: they
// end with a whole character. text must start with a character.
size_t ConvertCp932WindowsAvx512(unsigned char* text, size_t size, const Cp932Classes& classes,
                                 bool& passThrough);
