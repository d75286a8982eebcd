// The code page as Windows has it, through its own conversion functions.
#include <windows.h>

#include "platform/ansi/cp932_tables.h"

namespace {

constexpr UINT kCodePage = 932;

// The one unit of a whole code, or 0 where the code page defines none.
char16_t DecodeCode(const char* bytes, int length) {
    wchar_t units[2];
    const int n = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, length, units, 2);
    return n == 1 ? char16_t(units[0]) : 0;
}

}  // namespace

// The system always has its own code pages.
bool FillCp932Bytes(Cp932Tables& t) {
    for (int b = 0x80; b < 0x100; ++b) {
        const char byte = char(b);
        if (IsDBCSLeadByteEx(kCodePage, BYTE(b))) {
            t.kind[b] = Cp932Tables::kLead;
        } else if (const char16_t unit = DecodeCode(&byte, 1)) {
            t.kind[b] = Cp932Tables::kSingle;
            t.single[b] = unit;
        }
    }
    return true;
}

void FillCp932Pairs(Cp932Tables& t, const std::vector<uint8_t>& leads) {
    for (uint8_t lead : leads) {
        if (t.kind[lead] != Cp932Tables::kLead)
            continue;
        for (int trail = 0x40; trail < 0x100; ++trail) {
            if (CanTrailCp932(uint8_t(trail))) {
                const char code[2] = {char(lead), char(trail)};
                t.pair[lead * 256 + trail] = DecodeCode(code, 2);
            }
        }
    }
}

std::vector<std::string> ConverterCodes(const std::u16string& units) {
    std::vector<std::string> each(units.size());
    for (size_t k = 0; k < units.size(); ++k) {
        const wchar_t unit = wchar_t(units[k]);
        char code[4];
        BOOL usedDefault = FALSE;
        // No best fit: a character the code page lacks gets no look-alike's code.
        const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &unit, 1, code,
                                          sizeof code, nullptr, &usedDefault);
        if (n > 0 && !usedDefault)
            each[k].assign(code, size_t(n));
    }
    return each;
}
