// The profile reader and writer on any file content, names and values.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "platform/ansi/cp932.h"
#include "platform/profile/profile_text.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A name that a file can hold: whole characters, none of them a line end or a bracket, and
// (for keys) no "=".
bool Writable(std::string_view name, bool key) {
    if (EncodeCp932(DecodeCp932(name)) != name)
        return false;
    for (char16_t c : DecodeCp932(name)) {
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
    const std::string section = input.ConsumeRandomLengthString(16);
    const std::string key = input.ConsumeRandomLengthString(16);
    const std::string value = input.ConsumeRandomLengthString(32);
    const std::string content = input.ConsumeRemainingBytesAsString();

    FindProfileValue(content, section, key);
    RemoveProfileKey(content, section, key);
    RemoveProfileSection(content, section);
    const std::string written = SetProfileValue(content, section, key, value);
    if (Writable(section, false) && Writable(key, true) && ReadsBack(value)) {
        const auto back = FindProfileValue(written, section, key);
        if (!back || *back != value)
            std::abort();
    }
    return 0;
}
