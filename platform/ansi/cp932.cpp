#include "platform/ansi/cp932.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ansi/cp932_tables.h"

namespace {

constexpr char16_t kUndefined = 0x30FB;
constexpr uint16_t kNoCode = 0xFFFF;  // no code page 932 code ends with the byte 0xFF

struct Tables : Cp932Tables {
    bool available = false;
    // The rows of pair are read from the converter when first asked for, as a short text holds
    // few lead bytes; any thread may ask.
    std::array<std::atomic<bool>, 256> read{};
    std::mutex reading;

    Tables() {
        single.fill(kUndefined);
        // ASCII holds even where the converter is missing.
        for (int b = 0; b < 0x80; ++b) {
            kind[b] = kSingle;
            single[b] = char16_t(b);
        }
        available = FillCp932Bytes(*this);
    }

    // The codes led by lead, by trail byte.
    const char16_t* Row(uint8_t lead) {
        if (!read[lead].load(std::memory_order_acquire))
            Read({lead});
        return pair.data() + lead * 256;
    }

    void ReadAll() {
        std::vector<uint8_t> leads;
        for (int b = 0x80; b < 0x100; ++b) {
            if (kind[b] == kLead)
                leads.push_back(uint8_t(b));
        }
        Read(std::move(leads));
    }

    void Read(std::vector<uint8_t> leads) {
        const std::lock_guard<std::mutex> lock(reading);
        std::erase_if(leads, [&](uint8_t lead) { return read[lead].load(); });
        if (leads.empty())
            return;
        FillCp932Pairs(*this, leads);
        for (uint8_t lead : leads)
            read[lead].store(true, std::memory_order_release);
    }
};

Tables& tables() {
    static Tables t;
    return t;
}

// The encoding table, built apart on first use, as albhed only decodes.
struct Codes {
    std::array<uint16_t, 65536> code{};  // by unit; a byte, lead * 256 + trail, or kNoCode
    Tables& t = tables();

    Codes() {
        t.ReadAll();
        code.fill(kNoCode);
        for (int b = 0; b < 0x80; ++b)
            code[b] = uint16_t(b);
        // Every unit the code page decodes to, back to its code.
        std::u16string units;
        units.reserve(128 + 12000);  // about 8000 codes of two bytes
        for (int b = 0x80; b < 0x100; ++b) {
            if (t.kind[b] == Tables::kSingle)
                units.push_back(t.single[b]);
        }
        for (char16_t unit : t.pair) {
            if (unit != 0)
                units.push_back(unit);
        }
        const std::vector<std::string> each = ConverterCodes(units);
        for (size_t k = 0; k < units.size(); ++k)
            TakeCode(units[k], each[k]);
    }

    // The converter's code for a unit the code page decodes to, kept when it decodes back to it.
    void TakeCode(char16_t unit, std::string_view bytes) {
        if (code[unit] != kNoCode || bytes.empty())
            return;
        const uint8_t b0 = uint8_t(bytes[0]), b1 = bytes.size() > 1 ? uint8_t(bytes[1]) : 0;
        if (bytes.size() == 1 && t.kind[b0] == Tables::kSingle && t.single[b0] == unit)
            code[unit] = b0;
        else if (bytes.size() == 2 && t.kind[b0] == Tables::kLead && t.pair[b0 * 256 + b1] == unit)
            code[unit] = uint16_t(b0 * 256 + b1);
    }
};

const Codes& codes() {
    static const Codes c;
    return c;
}

bool IsHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool IsLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

}  // namespace

bool Cp932Available() {
    return tables().available;
}

Cp932Char DecodeCp932Char(std::string_view bytes) {
    Tables& t = tables();
    const uint8_t b = uint8_t(bytes[0]);
    switch (t.kind[b]) {
        case Tables::kSingle:
            return {t.single[b], 1, true};
        case Tables::kLead:
            if (bytes.size() >= 2 && CanTrailCp932(uint8_t(bytes[1]))) {
                const char16_t unit = t.Row(b)[uint8_t(bytes[1])];
                return {unit != 0 ? unit : kUndefined, 2, unit != 0};
            }
            return {kUndefined, 1, false};
        default:
            return {kUndefined, 1, false};
    }
}

std::u16string DecodeCp932(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Cp932Char c = DecodeCp932Char(bytes);
        text.push_back(c.unit);
        bytes.remove_prefix(c.length);
    }
    return text;
}

std::string EncodeCp932(std::u16string_view text) {
    const Codes& t = codes();
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint16_t code = t.code[text[i]];
        if (code == kNoCode) {
            if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
                ++i;
            bytes.push_back('?');
        } else if (code > 0xFF) {
            bytes.push_back(char(code >> 8));
            bytes.push_back(char(code & 0xFF));
        } else {
            bytes.push_back(char(code));
        }
    }
    return bytes;
}

bool Cp932CanEncode(std::u16string_view text) {
    const Codes& t = codes();
    for (char16_t unit : text) {
        if (t.code[unit] == kNoCode)
            return false;
    }
    return true;
}
