// The file services over the Win32 API: the attributes, devices, sizes and wide names that the
// POSIX tests cannot reach.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/file_tests.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory of its own. The process id keeps parallel runs apart, and the
// counter keeps apart the tests of one run.
class Folder : public testing::Test {
  protected:
    void SetUp() override {
        static int count = 0;
        dir = fs::temp_directory_path() /
              (L"moji-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++count));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // DeleteFile refuses a file marked read-only, so attributes are reset before the tree is
        // removed.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        // With an error code, remove_all reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // The stream is a temporary that closes at the end of its statement. Attributes come after the
    // bytes, because a read-only file could not be opened for writing.
    fs::path Put(const fs::path& name, const std::string& bytes, DWORD attributes = 0) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        if (attributes != 0)
            SetFileAttributesW(path.c_str(), attributes);
        return path;
    }

    // Reads through the standard library, so a check of written bytes does not rest on the
    // functions under test. A file that cannot be opened gives an empty string.
    static std::string Bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

// Hidden and system files count as missing, as devices and folders do.
TEST_F(Folder, FileExistsOnlyForPlainFiles) {
    fs::create_directory(dir / L"folder");
    // The field file is what FileExists must answer, and folder what NameExists must. A hidden
    // file is false, true: its name is taken although it does not count as a file.
    const struct {
        fs::path path;
        bool file, folder;
    } cases[] = {
        {Put(L"file.txt", "x"), true, true},
        {Put(L"ü😀.txt", "x"), true, true},
        {Put(L"read-only.txt", "x", FILE_ATTRIBUTE_READONLY), true, true},
        {Put(L"hidden.txt", "x", FILE_ATTRIBUTE_HIDDEN), false, true},
        {Put(L"system.txt", "x", FILE_ATTRIBUTE_SYSTEM), false, true},
        {dir / L"folder", false, true},
        {L"NUL", false, true},
        {L"\\\\.\\NUL", false, true},
        {dir / L"missing", false, false},
        {L"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileExists(c.path), c.file) << c.path;
        EXPECT_EQ(NameExists(c.path), c.folder) << c.path;
    }
}

TEST_F(Folder, DevicesAreNeverRead) {
    // Reading the console could wait for input without end, and COM1 need not be present; both
    // must come back as a plain failure.
    for (const fs::path device : {L"NUL", L"CON", L"CONIN$", L"\\\\.\\NUL", L"COM1"}) {
        EXPECT_FALSE(ReadFileBytes(device)) << device;
        EXPECT_FALSE(ReadFileStart(device, 10)) << device;
        EXPECT_FALSE(ReplaceFileBytes(device, "x")) << device;
    }
}

// The limit itself is still readable and one byte more is not. The last size, 2^32 + 2, would look
// like 2 bytes if cut to 32 bits and so pass as a small file.
TEST_F(Folder, LargerFilesAreNotReadWhole) {
    const auto sized = [&](const wchar_t* name, std::uintmax_t size) {
        const fs::path path = Put(name, "ab");
        // Growing the file leaves "ab" at its start and fills the rest with zeros, without the
        // test writing that many bytes.
        fs::resize_file(path, size);
        return path;
    };
    // A failed read becomes an empty string here, so it shows as a wrong size and does not throw.
    EXPECT_EQ(ReadFileBytes(sized(L"limit", kMaxReadSize)).value_or("").size(), kMaxReadSize);
    const fs::path larger = sized(L"larger", kMaxReadSize + 1);
    EXPECT_FALSE(ReadFileBytes(larger));
    EXPECT_EQ(ReadFileStart(larger, 2), "ab");
    // Past what a 32-bit size holds.
    EXPECT_FALSE(ReadFileBytes(sized(L"huge", (std::uintmax_t(1) << 32) + 2)));
}

TEST_F(Folder, ReplacingKeepsAttributesAndRefusesReadOnlyFiles) {
    const fs::path plain = Put(L"ü😀.ini", "old");
    EXPECT_TRUE(ReplaceFileBytes(plain, "new"));
    EXPECT_EQ(Bytes(plain), "new");

    const fs::path hidden = Put(L"hidden.ini", "old", FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(ReplaceFileBytes(hidden, "new"));
    EXPECT_EQ(Bytes(hidden), "new");
    EXPECT_NE(GetFileAttributesW(hidden.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);

    const fs::path readOnly = Put(L"read-only.ini", "old", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(ReplaceFileBytes(readOnly, "new"));
    EXPECT_FALSE(RemoveFile(readOnly));
    EXPECT_EQ(Bytes(readOnly), "old");

    EXPECT_TRUE(ReplaceFileBytes(dir / L"new.ini", "made"));
    EXPECT_EQ(Bytes(dir / L"new.ini"), "made");
    // The missing parent folder is not created. The count below is therefore 4: the plain, hidden,
    // read-only and new files.
    EXPECT_FALSE(ReplaceFileBytes(dir / L"missing" / L"new.ini", "x"));
    // Only the files themselves are left: no staging file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4);
}

TEST_F(Folder, RenameNeverReplacesAndRemoveLeavesFolders) {
    const fs::path from = Put(L"Hist000.bak", "a");
    const fs::path taken = Put(L"Hist001.bak", "b");
    // The refused rename must leave the source in place too, since the next rename moves it.
    EXPECT_FALSE(RenameFile(from, taken));
    EXPECT_EQ(Bytes(taken), "b");
    EXPECT_TRUE(RenameFile(from, dir / L"履歴ü.bak"));
    EXPECT_EQ(Bytes(dir / L"履歴ü.bak"), "a");
    EXPECT_TRUE(MakeFolder(dir / L"History"));
    EXPECT_FALSE(MakeFolder(dir / L"History"));
    EXPECT_FALSE(RemoveFile(dir / L"History"));
    EXPECT_TRUE(RemoveFile(taken));
    EXPECT_FALSE(NameExists(taken));
}

TEST_F(Folder, StaleTemporaryFilesOfEndedProcessesGo) {
    // A process that has ended: its number is free until the system gives it again.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, so this is an array and not a literal.
    wchar_t command[] = L"cmd.exe /c exit";
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                               nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    const std::wstring ended = std::to_wstring(process.dwProcessId);
    const fs::path stale = Put(L".りゅっく.ini." + ended + L".0.tmp", "x");
    // A staging name of the running process itself must go as well, not just those of ended ones.
    const fs::path own = StagingPathBeside(dir / L"りゅっく.ini");
    Put(own.filename(), "x");
    // Has the ended id but no number between it and .tmp, so it does not fit the staging pattern
    // and must stay.
    const fs::path other = Put(L".notes." + ended + L".tmp", "x");
    RemoveStaleTemporaryFiles(dir);
    // The handles stay open until the removal is done: while one is open, the system cannot give
    // the id to a new process.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(fs::exists(other));
}

}  // namespace
