// Code page 932 (Shift_JIS with the NEC and IBM rows, as Windows has it) <-> UTF-16.
// Converts by tables taken from the system's converter, glibc's iconv "CP932" on Linux, the
// code page's own conversion functions on Windows: the codes of one lead byte each time a text
// first holds one, so that a short text costs few conversions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// False where iconv has no "CP932" (a C library without its conversion modules): then every
// byte from 0x80 up would read as undefined, so the programs refuse to start instead.
bool Cp932Available();
inline constexpr char kCp932Missing[] =
    "iconv に CP932 (Shift_JIS) の変換がありません / iconv cannot convert CP932 (Shift_JIS): "
    "install the C library's conversion modules (gconv), or set GCONV_PATH to them";

// The character at the start of a byte string.
struct Cp932Char {
    char16_t unit;   // U+30FB where the code page defines no character
    uint8_t length;  // bytes taken: 2 for a lead byte followed by a trail byte, else 1
    bool defined;
};

// bytes must not be empty. A lead byte followed by a byte that cannot trail (an ASCII
// control, a space, the end) is taken alone, so line ends after a stray lead byte stay.
Cp932Char DecodeCp932Char(std::string_view bytes);

// Undefined bytes and byte pairs, and a lead byte at the end, become U+30FB, as Windows does.
std::u16string DecodeCp932(std::string_view bytes);

// A character the code page cannot hold becomes "?", as Windows' default character; a
// surrogate pair is one character and so one "?". Where a character has several codes, the
// code is the converter's. Characters that it only maps one way (U+301C to the code of U+FF5E,
// U+00A5 to "\", ...) are not held: they would come back as another character.
std::string EncodeCp932(std::u16string_view text);

// True when every unit of text survives EncodeCp932 and DecodeCp932 unchanged.
bool Cp932CanEncode(std::u16string_view text);
