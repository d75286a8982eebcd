/*
 * Checks how a numbered set of text files grows and, once full, rotates. Each test prepares a
 * folder, passes StoreHistory a writer callback and compares the path that callback received and
 * the files left afterwards. Store uses a writer that succeeds, Given one that reports failure,
 * which shows the chosen slot without filling it. The full-set tests also count the directory
 * entries, so a leftover staged file would be noticed.
 */
#include "modules/history_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "temp_folder.h"

namespace {

// Stores "new" and gives the file the writer was given, or nothing when the store failed.
std::optional<std::filesystem::path> Store(const std::filesystem::path& folder) {
    std::filesystem::path given;
    const bool stored = StoreHistory(folder, [&](const std::filesystem::path& path) {
        given = path;
        // The insertion binds tighter than the conditional, so the result is the stream's state: a
        // file that could not be opened gives false. The temporary stream is closed before the
        // callback returns, so the bytes are written out by then.
        return std::ofstream(path, std::ios::binary) << "new" ? true : false;
    });
    return stored ? std::optional(given) : std::nullopt;
}

// The file the writer is given in a set that is not full; it writes nothing.
std::filesystem::path Given(const std::filesystem::path& folder) {
    std::filesystem::path given;
    StoreHistory(folder, [&](const std::filesystem::path& path) {
        given = path;
        return false;
    });
    return given;
}

std::string Name(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "Hist%03d.bak", n);
    return name;
}

TEST(HistoryStore, FileNamesHaveThreeDigitsFromZero) {
    EXPECT_EQ(HistoryFilePath("/x/History", 0), "/x/History/Hist000.bak");
    EXPECT_EQ(HistoryFilePath("/x/History", 7), "/x/History/Hist007.bak");
    EXPECT_EQ(HistoryFilePath("/x/History", 99), "/x/History/Hist099.bak");
}

TEST(HistoryStore, CreatesTheFolderAndStartsAtZero) {
    TempFolder temp;
    const std::string folder = temp / "History";
    EXPECT_EQ(Store(folder), folder + "/Hist000.bak");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(HistoryStore, FillsTheLowestGap) {
    TempFolder temp;
    for (int n : {0, 1, 3, 4})
        PutFile(temp / Name(n), "x\r\n");
    // The dot name does not take slot 5. With 0, 1, 3 and 4 present the first store gets 2, and
    // once 2 is filled the next gets 5.
    PutFile(temp / ".Hist005.bak", "");
    EXPECT_EQ(Store(temp.path()), temp / Name(2));
    PutFile(temp / Name(2), "x\r\n");
    EXPECT_EQ(Store(temp.path()), temp / Name(5));
}

TEST(HistoryStore, HiddenOrSpecialFilesOfAValidNameCountAsMissing) {
    TempFolder temp;
    std::filesystem::create_directory(temp / Name(0));
    EXPECT_EQ(Given(temp.path()), temp / Name(0));
}

TEST(HistoryStore, AFullSetMovesEveryTextDownOne) {
    TempFolder temp;
    // Each file holds its own name, so a shift shows in the contents: afterwards Hist000.bak must
    // read "Hist001.bak".
    for (int n = 0; n < kHistoryFileCount; ++n)
        PutFile(temp / Name(n), Name(n));
    PutFile(temp / "Hist100.bak", "other");
    PutFile(temp / "notes.txt", "other");
    // The new text is written beside the set first and named 099 once the others moved down.
    const auto written = Store(temp.path());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->parent_path(), temp.path());
    EXPECT_EQ(written->filename().native().front(), '.');
    for (int n = 0; n < 99; ++n)
        EXPECT_EQ(FileBytes(temp / Name(n)), Name(n + 1)) << n;
    EXPECT_EQ(FileBytes(temp / Name(99)), "new");
    EXPECT_EQ(FileBytes(temp / "Hist100.bak"), "other");
    EXPECT_EQ(FileBytes(temp / "notes.txt"), "other");
    // The 100 files of the set plus the two others: the oldest text is gone and the staged name no
    // longer exists.
    EXPECT_EQ(temp.Count(), 102u);
}

TEST(HistoryStore, APlainFileNamedHistoryGivesAFileThatCannotBeWritten) {
    TempFolder temp;
    const std::string folder = temp / "History";
    PutFile(folder, "in the way");
    EXPECT_EQ(Given(folder), folder + "/Hist000.bak");
    EXPECT_EQ(Store(folder), std::nullopt);
    EXPECT_EQ(FileBytes(folder), "in the way");
}

TEST(HistoryStore, AFullSetThatCannotRotateOverwritesNothing) {
    TempFolder temp;
    for (int n = 0; n < kHistoryFileCount; ++n)
        PutFile(temp / Name(n), Name(n));
    // Hist000.bak holds the text a rotation drops, so protecting it blocks the very first move.
    chmod((temp / Name(0)).c_str(), 0444);
    EXPECT_EQ(Store(temp.path()), std::nullopt);
    for (int n = 0; n < kHistoryFileCount; ++n)
        EXPECT_EQ(FileBytes(temp / Name(n)), Name(n));
    EXPECT_EQ(temp.Count(), size_t(kHistoryFileCount));  // nothing staged is left
}

TEST(HistoryStore, AFailedWriteIntoAFullSetLeavesEveryStoredText) {
    TempFolder temp;
    for (int n = 0; n < kHistoryFileCount; ++n)
        PutFile(temp / Name(n), Name(n));
    EXPECT_FALSE(StoreHistory(temp.path(), [](const std::filesystem::path&) { return false; }));
    for (int n = 0; n < kHistoryFileCount; ++n)
        EXPECT_EQ(FileBytes(temp / Name(n)), Name(n));
    EXPECT_EQ(temp.Count(), size_t(kHistoryFileCount));
}

}  // namespace
