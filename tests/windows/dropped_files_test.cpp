// The names of dropped files as WM_DROPFILES hands them over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hdrop.h"
#include "platform/windows/detail/dropped_files.h"

// Packs known names into a drop, unpacks it and compares count, order and text. The deep path is 3
// + 300 + 1 + 200 = 504 characters, so a buffer of MAX_PATH (260) would cut it.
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
        // Stops here on a wrong count, since the loop below indexes files.
        ASSERT_EQ(files.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(files[i].wstring(), names[i]);
        }
    }
}
