/*
 * Does the same tests and operations through Win32 calls, with hidden, system and read-only taken
 * from file attributes instead of names and permission bits.
 */
#include <windows.h>

#include "platform/files/file_tests.h"
#include "platform/files/path_status.h"

bool FileExists(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // For a symbolic link these are the attributes of the link, while StatusOf below looks at what
    // it names. A folder gets past this test and is ruled out there.
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0)
        return false;
    return StatusOf(path).regular;
}

bool NameExists(const std::filesystem::path& path) {
    return StatusOf(path).exists;
}

bool MakeFolder(const std::filesystem::path& path) {
    return CreateDirectoryW(path.c_str(), nullptr) != 0;
}

bool RemoveFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0)
        return false;
    return DeleteFileW(path.c_str()) != 0;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails where something of the new name exists.
    return MoveFileExW(from.c_str(), to.c_str(), 0) != 0;
}
