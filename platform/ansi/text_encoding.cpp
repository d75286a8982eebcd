#include "platform/ansi/text_encoding.h"

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"

#include <cstdint>
#include <optional>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// A last odd byte becomes U+FFFD; surrogates come through as they are.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2 + 1);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = uint8_t(bytes[i]), second = uint8_t(bytes[i + 1]);
        text.push_back(bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first));
    }
    if (bytes.size() % 2 != 0)
        text.push_back(u'\uFFFD');
    return text;
}

bool Cp932AllDefined(std::string_view bytes) {
    while (!bytes.empty()) {
        const Cp932Char c = DecodeCp932Char(bytes);
        if (!c.defined)
            return false;
        bytes.remove_prefix(c.length);
    }
    return true;
}

// The text of bytes that read as UTF-8 (ReadsAsUtf8), else nothing.
std::optional<std::u16string> Utf8Reading(std::string_view bytes) {
    if (!IsValidUtf8(bytes))
        return std::nullopt;
    std::u16string text = DecodeUtf8(bytes);
    // Half-width katakana in code page 932 pair up as valid UTF-8 of Latin letters ("ﾃｽ" reads
    // "ý"), which code page 932 cannot hold: such a file was written in code page 932.
    if (!Cp932CanEncode(text) && Cp932AllDefined(bytes))
        return std::nullopt;
    return text;
}

}  // namespace

bool ReadsAsUtf8(std::string_view bytes) {
    return Utf8Reading(bytes).has_value();
}

std::u16string DecodeText(std::string_view bytes, Encoding encoding) {
    if (bytes.starts_with(kUtf8Mark))
        return DecodeUtf8(bytes.substr(kUtf8Mark.size()));
    if (encoding == Encoding::UserFile) {
        if (bytes.starts_with(kUtf16LeMark))
            return DecodeUtf16(bytes.substr(kUtf16LeMark.size()), false);
        if (bytes.starts_with(kUtf16BeMark))
            return DecodeUtf16(bytes.substr(kUtf16BeMark.size()), true);
        if (auto text = Utf8Reading(bytes))
            return std::move(*text);
    }
    return DecodeCp932(bytes);
}

std::string EncodeHistoryText(std::u16string_view text) {
    std::string bytes;
    if (Cp932CanEncode(text)) {
        bytes = EncodeCp932(text);
    } else {
        bytes = kUtf8Mark;
        bytes += EncodeUtf8(text);
    }
    bytes += "\r\n";
    return bytes;
}
