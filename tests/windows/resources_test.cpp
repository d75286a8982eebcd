// The program's resources as the system reads them from an executable that carries them: the
// version, the manifest and the icon in the sizes the desktop asks for.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

namespace {

// Gives the path of the running executable, whose own resources are read. The buffer bounds it: a
// path longer than MAX_PATH would come back cut.
std::wstring ThisProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

TEST(Resources, TheVersionIsTheProjects) {
    const std::wstring path = ThisProgram();
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data.data()));
    // VerQueryValueW hands out pointers into `data`, so the vector must outlive `fixed` and
    // `name`.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each DWORD packs two 16-bit parts, the high word first: 0x00010004 and 0x00000007 read as
    // 1.4.0.7.
    EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), 4);
    EXPECT_EQ(HIWORD(fixed->dwFileVersionLS), 0);
    EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 7);
    wchar_t* name = nullptr;
    // The block is named by language and code page in hex: 0411 is Japanese, 04B0 is 1200,
    // Unicode.
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\041104B0\\ProductName",
                               reinterpret_cast<void**>(&name), &length));
    EXPECT_EQ(std::wstring(name), L"もじかえっこ");
}

TEST(Resources, TheManifestIsThere) {
    // Type 24 is RT_MANIFEST, and 1 is the id under which an executable's manifest is looked up.
    EXPECT_NE(FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)), nullptr);
}

TEST(Resources, TheIconComesInEverySizeAsked) {
    for (const int size : {16, 20, 24, 32, 48, 64, 256}) {
        const auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr) << size;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << size;
        BITMAP bitmap{};
        // A monochrome icon has no colour bitmap, so its mask is measured, which is just as wide.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo makes copies of both bitmaps for the caller to delete, and an icon loaded
        // without LR_SHARED is the caller's to destroy.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

}  // namespace
