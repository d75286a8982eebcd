// The names of dropped files as WM_DROPFILES hands them over.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/windows/detail/dropped_files.h"

namespace {

// An HDROP as the shell makes one: DROPFILES, then the wide names, each ended by a NUL, and one
// more NUL.
HGLOBAL MakeDrop(const std::vector<std::wstring>& names) {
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
    header->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(),
                list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

}  // namespace

TEST(DroppedFilesTest, GivesEveryNameWhole) {
    const std::wstring deep = L"C:\\" + std::wstring(300, L'd') + L"\\" + std::wstring(200, L'f');
    const std::vector<std::vector<std::wstring>> drops = {
        {L"C:\\temp\\a b.txt"},
        {L"C:\\履歴\\りゅっく.txt", L"D:\\x", deep},
    };
    for (const auto& names : drops) {
        HGLOBAL drop = MakeDrop(names);
        const std::vector<std::filesystem::path> files = forms_detail::DroppedFiles(drop);
        GlobalFree(drop);
        ASSERT_EQ(files.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(files[i].wstring(), names[i]);
        }
    }
}
