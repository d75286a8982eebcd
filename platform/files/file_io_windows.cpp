/*
 * Reads files whole or from their start, and replaces a file by moving a finished temporary file
 * over it, all through Win32 handles. Both readers share ReadRegular, which looks at the path
 * before opening it and at the handle afterwards. Replacement keeps a fixed order: resolve the
 * link, test the target, create the temporary, write, flush, close, copy attributes, move. A
 * failure after the temporary exists deletes it; one left by a killed process is known later by
 * the process number in its name.
 */
#include <windows.h>

#include <algorithm>
#include <system_error>

#include "platform/files/file_io.h"
#include "platform/files/path_status.h"
#include "platform/files/temporary_name.h"

namespace {

// Other programs may go on reading, writing, renaming or deleting a file while it is read here.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Owns one handle and closes it once, in the destructor unless Close came first. The invalid value
// means empty, so the result of a failed CreateFileW can be put in as it is and tested with
// IsOpen.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Passes on the result of CloseHandle, so that ReplaceFileBytes can count a failed close as a
    // failed write. A second call has nothing to close and succeeds.
    bool Close() {
        const bool closed = !IsOpen() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

  private:
    HANDLE handle_;
};

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so longer content goes out in pieces of at most 1 GiB.
        const DWORD wanted = DWORD(std::min<size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        // A success that wrote nothing counts as a failure, or the loop would not end.
        if (!WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A regular file that may be written, or nothing of that name.
bool MayWrite(const PathStatus& status) {
    return !status.exists || (status.regular && !IsReadOnly(status.st));
}

bool Running(DWORD pid) {
    // This process never leaves one between two writes; a file with its PID is an earlier
    // process's that had the same number.
    if (pid == GetCurrentProcessId())
        return false;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    // A refusal for lack of rights still shows that the process exists.
    if (process == nullptr)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    // A process object outlives its process while somebody holds a handle to it, so the exit code
    // has to be asked too.
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

// Attempts 0 to 99 are ReplaceFileBytes' own.
constexpr int kAttempts = 100;

std::filesystem::path TemporaryName(const std::filesystem::path& path, int attempt) {
    return ::TemporaryName(path, GetCurrentProcessId(), attempt);
}

HANDLE CreateBeside(const std::filesystem::path& path, std::filesystem::path& name) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        name = TemporaryName(path, attempt);
        const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a taken name is worth another number; other errors would come back at each attempt.
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// Up to limit bytes; with whole, a file that holds more is not read at all.
std::optional<std::string> ReadRegular(const std::filesystem::path& path, size_t limit,
                                       bool whole) {
    const PathStatus status = StatusOf(path);
    if (!status.regular || (whole && size_t(status.st.st_size) > limit))
        return std::nullopt;
    const Handle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    // Checked again once open: the name may have changed hands in between.
    if (!file.IsOpen() || GetFileType(file.get()) != FILE_TYPE_DISK)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    // A whole file asks for one byte more than the limit, to see that it grew past it.
    while (whole || bytes.size() < limit) {
        // With whole and a limit of 10, one byte is asked for once 10 are in: getting it makes 11
        // and fails, getting none ends the loop.
        const size_t wanted = std::min(sizeof buffer, limit - bytes.size() + (whole ? 1 : 0));
        DWORD n = 0;
        if (!ReadFile(file.get(), buffer, DWORD(wanted), &n, nullptr) || bytes.size() + n > limit)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

// The file a symbolic link names, or the path itself.
std::filesystem::path Target(const std::filesystem::path& path, Links links, bool& ok) {
    std::error_code error;
    ok = true;
    // is_symlink is false for a missing path, which so comes back unchanged and can be created.
    if (links == Links::Replace || !std::filesystem::is_symlink(path, error))
        return path;
    // canonical needs something to exist at the end of the link, so a link to nothing clears ok.
    std::filesystem::path target = std::filesystem::canonical(path, error);
    ok = !error;
    return target;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    return ReadRegular(path, kMaxReadSize, true);
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t limit) {
    return ReadRegular(path, limit, false);
}

bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes, Links links) {
    bool found = false;
    const std::filesystem::path target = Target(path, links, found);
    if (!found)
        return false;
    std::error_code error;
    const bool link = links == Links::Replace && std::filesystem::is_symlink(path, error);
    // When the link itself is replaced, the file behind it plays no part: an empty status passes
    // MayWrite and no attributes are copied.
    const PathStatus status = link ? PathStatus{} : StatusOf(target);
    if (!MayWrite(status))
        return false;
    std::filesystem::path temporary;
    Handle file(CreateBeside(target, temporary));
    if (!file.IsOpen())
        return false;
    bool ok = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    // The file was opened without sharing, so it has to be closed before it can be moved. Close
    // stands first in the expression so that it runs after a failed write too.
    ok = file.Close() && ok;
    // The new file keeps the old one's attributes (hidden, system, archive), as the system's
    // own replacement does.
    if (ok && status.exists) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        ok = attributes != INVALID_FILE_ATTRIBUTES &&
             SetFileAttributesW(temporary.c_str(), attributes);
    }
    ok = ok && MoveFileExW(temporary.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

std::filesystem::path StagingPathBeside(const std::filesystem::path& path) {
    // The number just past those CreateBeside tries, so the two cannot meet on one name.
    return TemporaryName(path, kAttempts);
}

void RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
    WIN32_FIND_DATAW entry;
    // A search handle is closed by FindClose, not CloseHandle, so it does not go into a Handle.
    const HANDLE find = FindFirstFileW((folder / L"*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const unsigned long writer = TemporaryWriter(entry.cFileName);
        const DWORD notFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if (writer > 0 && (entry.dwFileAttributes & notFile) == 0 && !Running(DWORD(writer)))
            DeleteFileW((folder / entry.cFileName).c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}
