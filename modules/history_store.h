// The history folder: the input texts of the last conversions as "Hist000.bak" to
// "Hist099.bak", the highest number the newest once the set is full.
#pragma once

#include <filesystem>
#include <optional>

inline constexpr int kHistoryFileCount = 100;

// folder / "HistNNN.bak", the number in three digits.
std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number);

// Makes room for one more text: creates the folder when nothing of its name exists, takes the
// lowest missing number, and in a full set deletes 000 and renames 001..099 down by one.
// Gives the file to write, or nothing when a full set could not free 099, so that no stored
// text is overwritten.
std::optional<std::filesystem::path> NextHistoryFile(const std::filesystem::path& folder);
