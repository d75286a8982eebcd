// File tests and operations on UTF-8 paths, as the program means them.
#pragma once

#include <string>

// A regular file (a symbolic link to one counts). Folders, hidden files (a name starting with
// ".") and system files (anything but a regular file: FIFOs, devices, sockets) count as
// missing.
bool FileExists(const std::string& path);

// Anything of that name, so a plain file where a folder is wanted counts too.
bool FolderExists(const std::string& path);

bool MakeFolder(const std::string& path);

// Fails on a folder and on a read-only file (no write permission bits, whoever runs the program).
bool RemoveFile(const std::string& path);

// Never replaces a file: fails when something of the new name exists.
bool RenameFile(const std::string& from, const std::string& to);
