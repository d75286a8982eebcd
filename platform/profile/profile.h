// Private-profile (settings) files with the calls and results of the Windows functions of the
// same names. Sections, keys, values and defaults are bytes in code page 932; the format and
// the matching rules are those of profile_text.h.
//
// A file in UTF-16 (after its mark, either order) or in UTF-8 (after its mark, or valid UTF-8
// that is not ASCII only and reads as UTF-8 by ReadsAsUtf8) is read as such and written back
// in the same form, mark included; a value that code page 932 cannot hold comes back with "?"
// for what it lacks. Any other file, and a new one, is code page 932.
//
// path is the bytes the system names the file by, whatever their encoding (not converted from
// code page 932). Only a regular file is read or written: a FIFO, a device or a folder reads as
// missing and fails a write. A symbolic link is followed: the file it names is written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Copies the value of key in section, else the default (a null default is empty), into buffer:
// at most size - 1 bytes, then a NUL, cutting bytes as Windows' "A" function does (a cut can
// fall inside a double-byte character). Returns the bytes copied, without the NUL. Size 0
// copies nothing. A null section or key (enumerating, which the program never asks for)
// gives an empty buffer and 0.
uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                  char* buffer, uint32_t size, const char* path);

// Sets key in section to value, creating the file and the section when missing. A null value
// removes the key, a null key removes the whole section. Returns non-zero on success and 0 when
// the file cannot be written: read-only (no write permission bits, whoever runs the program),
// in a folder that cannot be written, not a regular file. The file is replaced through a new
// file beside it, so a failure at any point leaves it as it was.
int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                   const char* path);

// The name of a file as the path argument above takes it: its bytes on Linux, the system's ANSI
// code page on Windows (a name the code page cannot hold does not name the file).
std::string ProfilePath(const std::filesystem::path& path);
