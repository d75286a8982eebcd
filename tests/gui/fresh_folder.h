#pragma once
// A folder of a test's own under the system's temporary folder, on every system.

#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path MakeFreshFolder() {
    std::random_device random;
    std::filesystem::path folder;
    do {
        folder = std::filesystem::temp_directory_path() / ("moji-gui-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(folder));
    return folder;
}
