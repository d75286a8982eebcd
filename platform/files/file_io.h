// Whole files. Only regular files are opened: a FIFO, a device, a socket or a folder counts as
// missing and is never opened, so nothing hangs on one. A path is the bytes the system names
// the file by, whatever their encoding.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Larger files are not read.
inline constexpr size_t kMaxReadSize = size_t(64) << 20;

// The content of a regular file of at most kMaxReadSize bytes; nothing when the file is
// missing, is no regular file, is larger, or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The first bytes of a regular file of any size, at most limit of them; nothing as for
// ReadFileBytes, size aside.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t limit);

// What ReplaceFileBytes does with a symbolic link of that name.
enum class Links {
    Follow,   // writes the file it names (a settings file kept in a folder of its own)
    Replace,  // puts the new file in its place: nothing outside the folder is touched
};

// Gives the file the content bytes, creating it when missing, by writing a new file beside it
// and renaming that over it: whatever fails on the way (a full disk, a crash, a folder that
// cannot be written), the old file stays whole, and a new one is not made. The new file keeps
// the old one's permission bits and, where allowed, its owner. Fails on anything but a regular
// file and on a read-only file (one without write permission bits, whoever runs the program).
bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      Links links = Links::Follow);

// A hidden name beside path for a file that is written whole before it takes path's place, of
// the temporary files' form, so that one left by a killed process is removed as they are.
std::filesystem::path StagingPathBeside(const std::filesystem::path& path);

// Removes what ReplaceFileBytes leaves in folder when the program is killed between writing and
// renaming: hidden files named ".NAME.PID.N.tmp" whose process no longer runs (another instance
// may be writing one of its own). Call at start, before the program writes there.
void RemoveStaleTemporaryFiles(const std::filesystem::path& folder);
