// Every code of code page 932 as DecodeCp932Char reads it and every unit as EncodeCp932 writes
// it, one line each ("82A0 3041", "U+3041 82A0", "-" for none), so that the converters of two
// systems can be compared line by line.
#pragma once

#include <cstdio>
#include <string>

#include "platform/ansi/cp932.h"

inline std::string Hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

inline std::string Cp932Mapping() {
    std::string lines;
    const auto decoded = [&](const std::string& code, int digits) {
        const Cp932Char c = DecodeCp932Char(code);
        unsigned value = 0;
        for (char b : code)
            value = value << 8 | uint8_t(b);
        lines += Hex(value, digits) + " " + (c.defined ? Hex(c.unit, 4) : "-") + "\n";
    };
    for (int b = 0; b < 0x100; ++b) {
        // A lead byte takes the trail byte after it.
        if (DecodeCp932Char(std::string{char(b), '\x40'}).length == 1) {
            decoded(std::string(1, char(b)), 2);
            continue;
        }
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail != 0x7F)
                decoded(std::string{char(b), char(trail)}, 4);
        }
    }
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const std::u16string text(1, char16_t(unit));
        std::string code = "-";
        if (Cp932CanEncode(text)) {
            code.clear();
            for (char b : EncodeCp932(text))
                code += Hex(uint8_t(b), 2);
        }
        lines += "U+" + Hex(unit, 4) + " " + code + "\n";
    }
    return lines;
}
