// What a path names, for the file services of this folder.
#pragma once

#include <sys/stat.h>

#include <filesystem>

struct PathStatus {
    bool exists = false;   // stat, following symbolic links, succeeded
    bool regular = false;  // a regular file
    struct stat st {};
};

PathStatus StatusOf(const std::filesystem::path& path);

// The read-only attribute of Windows, here a regular file without any write permission bit.
// Even root leaves such a file alone, as an administrator does a read-only file on Windows.
bool IsReadOnly(const struct stat& st);
