/*
 * Loads a library by its UTF-8 name, searching the default directories rather than the current one
 * or PATH. A failed load leaves a null handle, for which Address returns null.
 */
#include <windows.h>

#include "platform/library/shared_library.h"

namespace {

// The buffer includes the terminating NUL, so a longer name fails the conversion, as invalid UTF-8
// does, and gives null.
HMODULE Load(const char* name) {
    if (name == nullptr)
        return nullptr;
    wchar_t wide[MAX_PATH];
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, name, -1, wide, MAX_PATH) == 0)
        return nullptr;
    // No error box for a missing library or one of its own.
    return LoadLibraryExW(wide, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
}

}  // namespace

SharedLibrary::SharedLibrary(const char* name) : handle_(Load(name)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) {
        FreeLibrary(static_cast<HMODULE>(handle_));
    }
}

void* SharedLibrary::Address(const char* symbol) const {
    return handle_ != nullptr
               ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), symbol))
               : nullptr;
}
