// What a write killed between its temporary file and the rename leaves behind, and the sweep at
// the next start that removes it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files/file_io.h"
#include "temp_folder.h"

namespace {

// The number of a process that has ended.
std::string EndedPid() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return std::to_string(child);
}

}  // namespace

TEST(RemoveStaleTemporaryFiles, RemovesOnlyOurNamesOfProcessesThatEnded) {
    const std::string ended = EndedPid();
    const std::string own = std::to_string(getpid());
    const std::string alive = std::to_string(getppid());  // another instance still writing
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {".りゅっく.ini." + ended + ".0.tmp", true},
        {".Hist042.bak." + ended + ".17.tmp", true},
        {".りゅっく.ini." + own + ".0.tmp", true},  // an earlier process with our number
        {".りゅっく.ini." + alive + ".0.tmp", false},
        {"りゅっく.ini", false},
        {"Hist000.bak", false},
        {"." + ended + ".0.tmp", false},  // no name of a file
        {"..." + ended + ".0.tmp", true},
        {"りゅっく.ini." + ended + ".0.tmp", false},  // not hidden
        {".a." + ended + ".0.tmp.bak", false},
        {".a." + ended + "..tmp", false},
        {".a.x" + ended + ".0.tmp", false},
        {".a.." + ended + ".tmp", false},
        {".tmp", false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        PutFile(folder / c.name, "x");
    }
    std::filesystem::create_directory(folder / (".dir." + ended + ".0.tmp"));
    std::filesystem::create_symlink(folder / "Hist000.bak", folder / (".l." + ended + ".0.tmp"));

    RemoveStaleTemporaryFiles(folder.path());
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder / c.name), !c.removed) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / (".dir." + ended + ".0.tmp")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / (".l." + ended + ".0.tmp")));
    RemoveStaleTemporaryFiles(folder / "missing");  // nothing to do, nothing fails
}

TEST(RemoveStaleTemporaryFiles, RemovesWhatAWriteKilledBeforeItsRenameLeft) {
    TempFolder folder;
    const std::string path = folder / "りゅっく.ini";
    PutFile(path, "old");
    // Killed by the file size limit's signal in the middle of writing the new content.
    InChild(
        [] {
            const rlimit limit{1, 1};
            setrlimit(RLIMIT_FSIZE, &limit);
        },
        [&] { return ReplaceFileBytes(path, "new content"); });
    ASSERT_EQ(folder.Count(), 2u);

    RemoveStaleTemporaryFiles(folder.path());
    EXPECT_EQ(folder.Count(), 1u);
    EXPECT_EQ(FileBytes(path), "old");
}
