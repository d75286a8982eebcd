// A registered string, else the executable's STRINGTABLE (resources/mojikaekko.rc) as the
// system reads it.

#include "platform/forms/detail/string_table.h"
#include "platform/windows/detail/win.h"

std::optional<std::u16string> LoadResString(int id) {
    if (auto registered = forms_detail::RegisteredString(id)) {
        return registered;
    }
    if (id < 0 || id > 0xFFFF) {
        return std::nullopt;
    }
    // A length of 0 asks for the string in place, read-only and without its NUL.
    const wchar_t* text = nullptr;
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), UINT(id), reinterpret_cast<wchar_t*>(&text), 0);
    if (length <= 0 || !text) {
        return std::nullopt;
    }
    return std::u16string(reinterpret_cast<const char16_t*>(text), size_t(length));
}
