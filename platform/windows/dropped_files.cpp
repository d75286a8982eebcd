/*
 * Copies the paths out of a shell drop handle, asking first for their count, then for each name's
 * length and the name itself; the handle stays the caller's to release.
 */
#include "platform/windows/detail/dropped_files.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace forms_detail {

std::vector<std::filesystem::path> DroppedFiles(void* drop) {
    const auto hdrop = static_cast<HDROP>(drop);
    const UINT count = DragQueryFileW(hdrop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::filesystem::path> files;
    files.reserve(count);
    for (UINT i = 0; i < count; ++i) {
        std::wstring name(DragQueryFileW(hdrop, i, nullptr, 0), L'\0');
        // The size passed includes the ending null, which the string has room for behind its
        // characters.
        const UINT length = DragQueryFileW(hdrop, i, name.data(), UINT(name.size() + 1));
        name.resize(length);
        files.emplace_back(std::move(name));
    }
    return files;
}

}  // namespace forms_detail
