/*
 * Tests, makes, removes and renames what a path names, with POSIX calls. The tests go through
 * StatusOf and follow symbolic links, while removing and renaming act on the link itself.
 */
#include "platform/files/file_tests.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files/path_status.h"

bool FileExists(const std::filesystem::path& path) {
    if (path.filename().native().starts_with('.'))
        return false;
    return StatusOf(path).regular;
}

bool NameExists(const std::filesystem::path& path) {
    return StatusOf(path).exists;
}

bool MakeFolder(const std::filesystem::path& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool RemoveFile(const std::filesystem::path& path) {
    struct stat st;
    // IsReadOnly is false for a link, so a link can be removed even when the file behind it is
    // read-only.
    if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || IsReadOnly(st))
        return false;
    return unlink(path.c_str()) == 0;
}

bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename.
    struct stat st;
    // Only ENOENT proves the new name free; after another error it may be taken, so nothing is
    // renamed.
    if (lstat(to.c_str(), &st) == 0 || errno != ENOENT)
        return false;
    return rename(from.c_str(), to.c_str()) == 0;
}
