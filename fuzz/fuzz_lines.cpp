// Text files as read by lines, and history files written and read back.
#include <cstdlib>
#include <string>

#include "platform/ansi/text_encoding.h"
#include "platform/ansi/text_lines.h"

namespace {

bool HasLoneSurrogate(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0xDC00 && c <= 0xDFFF)
            return true;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return true;
            ++i;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (Encoding encoding : {Encoding::UserFile, Encoding::History}) {
        const std::u16string text = DecodeText(bytes, encoding);
        size_t length = 0;
        for (const std::u16string& line : SplitLines(text)) {
            if (line.find(u'\r') != std::u16string::npos)
                std::abort();
            length += line.size() + 1;
        }
        if (length > text.size() + 1)
            std::abort();
        // A history file gives back the text it was written from, plus its line end.
        if (!HasLoneSurrogate(text) &&
            DecodeText(EncodeHistoryText(text), Encoding::History) != text + u"\r\n")
            std::abort();
    }
    return 0;
}
