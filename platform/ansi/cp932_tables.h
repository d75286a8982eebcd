// The tables behind cp932.h, filled by the converter of the system: glibc's iconv, or Windows'
// own conversion functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline bool CanTrailCp932(uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

struct Cp932Tables {
    enum : uint8_t { kUndefinedByte, kSingle, kLead };
    std::array<uint8_t, 256> kind{};
    std::array<char16_t, 256> single{};
    std::array<char16_t, 65536> pair{};  // by lead * 256 + trail; 0 where undefined
};

// Fills kind and single for the bytes 0x80 to 0xFF; ASCII is filled already, and what is not
// filled stays undefined. False when the system has no converter for the code page.
bool FillCp932Bytes(Cp932Tables& t);

// Fills pair for the codes of two bytes that the given lead bytes start, so that a program
// converts only the rows of the table its text holds.
void FillCp932Pairs(Cp932Tables& t, const std::vector<uint8_t>& leads);

// The converter's code for each of units, empty where it has none.
std::vector<std::string> ConverterCodes(const std::u16string& units);
