// Whole files on UTF-8 paths. Only regular files are opened: a FIFO, a device, a socket or a
// folder counts as missing and is never opened, so nothing hangs on one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Larger files are not read.
inline constexpr size_t kMaxReadSize = size_t(64) << 20;

// The content of a regular file of at most kMaxReadSize bytes; nothing when the file is
// missing, is no regular file, is larger, or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Creates the file or empties it, then writes bytes. Fails on anything but a regular file and
// on a read-only file (one without write permission bits, whoever runs the program).
bool WriteFileBytes(const std::string& path, std::string_view bytes);

// Gives the file the content bytes, creating it when missing, by writing a new file beside it
// and renaming that over it: whatever fails on the way (a full disk, a crash, a folder that
// cannot be written), the old file stays whole. The new file keeps the old one's permission
// bits and, where allowed, its owner; a symbolic link keeps naming it. Fails as
// WriteFileBytes does.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes);

// Removes what ReplaceFileBytes leaves in folder when the program is killed between writing and
// renaming: hidden files named ".NAME.PID.N.tmp" whose process no longer runs (another instance
// may be writing one of its own). Call at start, before the program writes there.
void RemoveStaleTemporaryFiles(const std::string& folder);
