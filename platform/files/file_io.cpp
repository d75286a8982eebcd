#include "platform/files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "platform/files/path_status.h"
#include "platform/files/temporary_name.h"

namespace {

constexpr int kOpenFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Opens a path that named a regular file, and checks it still does once open.
int OpenRegular(const std::filesystem::path& path, int flags) {
    const int fd = open(path.c_str(), flags | kOpenFlags, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// A regular file that may be written, or nothing of that name.
bool MayWrite(const PathStatus& status) {
    return !status.exists || (status.regular && !IsReadOnly(status.st));
}

bool Running(pid_t pid) {
    // This process never leaves one between two writes; a file with its PID is an earlier
    // process's that had the same number.
    return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM);
}

// A new, hidden file beside path; umask applies to its permissions, as to any new file.
// Attempts 0 to 99 are ReplaceFileBytes' own.
constexpr int kAttempts = 100;

std::filesystem::path TemporaryName(const std::filesystem::path& path, int attempt) {
    return ::TemporaryName(path, static_cast<unsigned long>(getpid()), attempt);
}

int CreateBeside(const std::filesystem::path& path, std::filesystem::path& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName(path, attempt);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpenFlags, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// So that the rename itself outlives a crash.
void SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Up to limit bytes; with whole, a file that holds more is not read at all.
std::optional<std::string> ReadRegular(const std::filesystem::path& path, size_t limit,
                                       bool whole) {
    const PathStatus status = StatusOf(path);
    if (!status.regular || (whole && size_t(status.st.st_size) > limit))
        return std::nullopt;
    const int fd = OpenRegular(path, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    bool ok = true;
    // A whole file asks for one byte more than the limit, to see that it grew past it.
    while (whole || bytes.size() < limit) {
        const size_t wanted = std::min(sizeof buffer, limit - bytes.size() + (whole ? 1 : 0));
        const ssize_t n = read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || bytes.size() + size_t(n) > limit) {
            ok = false;
            break;
        }
        if (n == 0)
            break;
        bytes.append(buffer, size_t(n));
    }
    close(fd);
    if (!ok)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    return ReadRegular(path, kMaxReadSize, true);
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t limit) {
    return ReadRegular(path, limit, false);
}

bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes, Links links) {
    std::filesystem::path target = path;
    PathStatus status;
    struct stat link;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (links == Links::Follow) {
            char resolved[PATH_MAX];
            if (realpath(path.c_str(), resolved) == nullptr)
                return false;
            target = resolved;
            status = StatusOf(target);
        }
    } else {
        status = StatusOf(target);
    }
    if (!MayWrite(status))
        return false;
    std::filesystem::path temporary;
    const int fd = CreateBeside(target, temporary);
    if (fd < 0)
        return false;
    bool ok = true;
    if (status.exists) {
        ok = fchmod(fd, status.st.st_mode & 07777) == 0;
        // Only root may give the file back to its owner; anyone else owns it already.
        [[maybe_unused]] const int owned = fchown(fd, status.st.st_uid, status.st.st_gid);
    }
    ok = ok && WriteAll(fd, bytes) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(target);
    return true;
}

std::filesystem::path StagingPathBeside(const std::filesystem::path& path) {
    return TemporaryName(path, kAttempts);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int fd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const pid_t writer = pid_t(TemporaryWriter(entry->d_name));
        struct stat st;
        if (writer > 0 && !Running(writer) &&
            fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            unlinkat(fd, entry->d_name, 0);
        }
    }
    closedir(dir);
}
