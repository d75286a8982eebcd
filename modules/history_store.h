// The history folder: the input texts of the last conversions as "Hist000.bak" to
// "Hist099.bak", the highest number the newest once the set is full.
#pragma once

#include <filesystem>
#include <functional>

inline constexpr int kHistoryFileCount = 100;

// folder / "HistNNN.bak", the number in three digits.
std::filesystem::path HistoryFilePath(const std::filesystem::path& folder, int number);

// Writes one whole file at the path it is given, or fails.
using HistoryWriter = std::function<bool(const std::filesystem::path&)>;

// Stores one more text through write: creates the folder when nothing of its name exists and
// takes the lowest missing number. In a full set the text is written first, beside the set; only
// then is 000 deleted, 001..099 renamed down by one and the new file named 099, so that a write
// that fails, or a set that cannot free 099, leaves every stored text as it was.
bool StoreHistory(const std::filesystem::path& folder, const HistoryWriter& write);
