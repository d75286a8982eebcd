#include "modules/history_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"

namespace {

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
    EXPECT_EQ(NextHistoryFile(folder), folder + "/Hist000.bak");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(HistoryStore, FillsTheLowestGap) {
    TempFolder temp;
    for (int n : {0, 1, 3, 4})
        PutFile(temp / Name(n), "x\r\n");
    PutFile(temp / ".Hist005.bak", "");
    EXPECT_EQ(NextHistoryFile(temp.path()), temp / Name(2));
    PutFile(temp / Name(2), "x\r\n");
    EXPECT_EQ(NextHistoryFile(temp.path()), temp / Name(5));
}

TEST(HistoryStore, HiddenOrSpecialFilesOfAValidNameCountAsMissing) {
    TempFolder temp;
    std::filesystem::create_directory(temp / Name(0));
    EXPECT_EQ(NextHistoryFile(temp.path()), temp / Name(0));
}

TEST(HistoryStore, AFullSetMovesEveryTextDownOne) {
    TempFolder temp;
    for (int n = 0; n < kHistoryFileCount; ++n)
        PutFile(temp / Name(n), Name(n));
    PutFile(temp / "Hist100.bak", "other");
    PutFile(temp / "notes.txt", "other");
    EXPECT_EQ(NextHistoryFile(temp.path()), temp / Name(99));
    for (int n = 0; n < 99; ++n)
        EXPECT_EQ(FileBytes(temp / Name(n)), Name(n + 1)) << n;
    EXPECT_FALSE(std::filesystem::exists(temp / Name(99)));
    EXPECT_EQ(FileBytes(temp / "Hist100.bak"), "other");
    EXPECT_EQ(FileBytes(temp / "notes.txt"), "other");
    EXPECT_EQ(temp.Count(), 101u);
}

TEST(HistoryStore, APlainFileNamedHistoryGivesAFileThatCannotBeWritten) {
    TempFolder temp;
    const std::string folder = temp / "History";
    PutFile(folder, "in the way");
    EXPECT_EQ(NextHistoryFile(folder), folder + "/Hist000.bak");
    EXPECT_EQ(FileBytes(folder), "in the way");
}

TEST(HistoryStore, AFullSetThatCannotRotateOverwritesNothing) {
    TempFolder temp;
    for (int n = 0; n < kHistoryFileCount; ++n)
        PutFile(temp / Name(n), Name(n));
    chmod((temp / Name(0)).c_str(), 0444);
    EXPECT_EQ(NextHistoryFile(temp.path()), std::nullopt);
    for (int n = 0; n < kHistoryFileCount; ++n)
        EXPECT_EQ(FileBytes(temp / Name(n)), Name(n));
}

}  // namespace
