/*
 * Fills the lowest gap in a numbered set of files, or shifts a full set down to make room at the
 * top. The writer passed in produces the content, and its failure ends the call with false.
 */
#include "modules/history_store.h"

#include <cstdio>

#include "platform/files/file_io.h"
#include "platform/files/file_tests.h"

std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Hist%03d.bak", number);
    return folder / name;
}

bool StoreHistory(const std::filesystem::path& folder, const HistoryWriter& write) {
    if (!NameExists(folder)) {
        MakeFolder(folder);
    }
    int n = 0;
    // With 000, 001 and 003 present the search stops at 2, so a gap is filled before higher
    // numbers are used.
    while (n < kHistoryFileCount && FileExists(HistoryFilePath(folder, n))) {
        ++n;
    }
    if (n < kHistoryFileCount) {
        return write(HistoryFilePath(folder, n));
    }
    const std::filesystem::path newest = HistoryFilePath(folder, kHistoryFileCount - 1);
    const std::filesystem::path staged = StagingPathBeside(newest);
    if (!write(staged)) {
        return false;
    }
    RemoveFile(HistoryFilePath(folder, 0));
    // The order must ascend: 001 moves into the place 000 left, which frees 001 for 002.
    for (int k = 1; k < kHistoryFileCount; ++k) {
        RenameFile(HistoryFilePath(folder, k), HistoryFilePath(folder, k - 1));
    }
    if (NameExists(newest) || !RenameFile(staged, newest)) {
        RemoveFile(staged);
        return false;
    }
    return true;
}
