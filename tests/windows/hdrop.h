#pragma once
// An HDROP as the shell makes one for WM_DROPFILES.

#include "platform/windows/detail/win.h"
// after windows.h
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

// DROPFILES, then the wide names, each ended by a NUL, and one more NUL. The receiver frees it.
inline HGLOBAL MakeDrop(const std::vector<std::wstring>& names, POINT at = {}) {
    std::wstring list;
    for (const std::wstring& name : names) {
        list += name;
        list += L'\0';
    }
    list += L'\0';  // the list's end
    const size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->pt = at;
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}
