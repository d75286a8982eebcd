// Code page 932 and UTF-8 on any bytes, and on any UTF-16 text.
#include <cstdlib>
#include <string>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Whatever the code page decodes to, it holds, and encodes to the same text again.
    const std::u16string text = DecodeCp932(bytes);
    if (text.size() > bytes.size() || !Cp932CanEncode(text) ||
        DecodeCp932(EncodeCp932(text)) != text)
        std::abort();

    if (IsValidUtf8(bytes) && EncodeUtf8(DecodeUtf8(bytes)) != bytes)
        std::abort();
    DecodeUtf8(bytes);

    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    const std::string encoded = EncodeCp932(units);
    if (Cp932CanEncode(units) && DecodeCp932(encoded) != units)
        std::abort();
    if (encoded.size() > units.size() * 2)
        std::abort();
    const std::string utf8 = EncodeUtf8(units);
    if (!IsValidUtf8(utf8))
        std::abort();
    return 0;
}
