// What a path names, by the handle of what it names (symbolic links followed), so that devices
// (NUL, CON, COM1, pipes) are told from files.
#include <windows.h>

#include <climits>

#include "platform/files/path_status.h"

PathStatus StatusOf(const std::filesystem::path& path) {
    PathStatus status;
    // No access asked: a device or a file held open by another program still answers.
    const HANDLE file =
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return status;
    status.exists = true;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info)) {
        const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        status.regular = !folder;
        status.st.st_mode = folder ? _S_IFDIR : _S_IFREG;
        status.st.st_mode |= _S_IREAD;
        if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0)
            status.st.st_mode |= _S_IWRITE;
        // st_size holds 2 GiB at most: a larger file is as large as it can say.
        const unsigned long long size =
            (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
        status.st.st_size = size > LONG_MAX ? LONG_MAX : static_cast<long>(size);
    }
    CloseHandle(file);
    return status;
}

bool IsReadOnly(const struct stat& st) {
    return (st.st_mode & _S_IFMT) == _S_IFREG && (st.st_mode & _S_IWRITE) == 0;
}
