// File tests and operations, as the program means them. A path is the bytes the system
// names the file by, whatever their encoding.
#pragma once

#include <filesystem>

// A regular file (a symbolic link to one counts). Folders, hidden files (a name starting with
// ".") and system files (anything but a regular file: FIFOs, devices, sockets) count as
// missing.
bool FileExists(const std::filesystem::path& path);

// Anything of that name: a folder, a file, a device. A plain file where a folder is wanted counts
// too, and then the history store makes no folder and its writes fail.
bool NameExists(const std::filesystem::path& path);

bool MakeFolder(const std::filesystem::path& path);

// Fails on a folder and on a read-only file (no write permission bits, whoever runs the program).
bool RemoveFile(const std::filesystem::path& path);

// Never replaces a file: fails when something of the new name exists.
bool RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
