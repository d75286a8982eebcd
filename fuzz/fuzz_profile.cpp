// The profile reader and writer on any file content, names and values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/profile/profile_text.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::u16string Decoded(std::string_view name, ProfileCharset charset) {
    return charset == ProfileCharset::Utf8 ? DecodeUtf8(name) : DecodeCp932(name);
}

std::string Encoded(std::u16string_view text, ProfileCharset charset) {
    return charset == ProfileCharset::Utf8 ? EncodeUtf8(text) : EncodeCp932(text);
}

// A name that a file can hold: whole characters, none of them a line end or a bracket, and
// (for keys) no "=".
bool Writable(std::string_view name, bool key, ProfileCharset charset) {
    if (Encoded(Decoded(name, charset), charset) != name)
        return false;
    for (char16_t c : Decoded(name, charset)) {
        if (c == u'\r' || c == u'\n' || c == u'[' || c == u']' || (key && c == u'='))
            return false;
    }
    return true;
}

// A value that reads back as written: no line end, no blanks at its edges, no enclosing quotes.
bool ReadsBack(std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
             value.back() == value.front());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const auto charset = input.ConsumeBool() ? ProfileCharset::Utf8 : ProfileCharset::Cp932;
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(32);
    const std::string content = input.ConsumeRemainingBytesAsString();

    FindProfileValue(content, section, key, charset);
    RemoveProfileKey(content, section, key, charset);
    RemoveProfileSection(content, section, charset);
    const std::string written = SetProfileValue(content, section, key, value, charset);
    if (Writable(section, false, charset) && Writable(key, true, charset) && ReadsBack(value)) {
        const auto back = FindProfileValue(written, section, key, charset);
        if (!back || *back != value)
            std::abort();
    }
    return 0;
}
