#include "modules/history_store.h"

#include <cstdio>

#include "platform/files/file_tests.h"

std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Hist%03d.bak", number);
    return folder / name;
}

std::optional<std::filesystem::path> NextHistoryFile(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) {
        MakeFolder(folder);
    }
    int n = 0;
    while (n < kHistoryFileCount && FileExists(HistoryFilePath(folder, n))) {
        ++n;
    }
    if (n < kHistoryFileCount) {
        return HistoryFilePath(folder, n);
    }
    RemoveFile(HistoryFilePath(folder, 0));
    for (int k = 1; k < kHistoryFileCount; ++k) {
        RenameFile(HistoryFilePath(folder, k), HistoryFilePath(folder, k - 1));
    }
    std::filesystem::path newest = HistoryFilePath(folder, kHistoryFileCount - 1);
    if (FolderExists(newest)) {
        return std::nullopt;
    }
    return newest;
}
