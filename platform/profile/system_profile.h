// The system's own profile functions (kernel32's) under names of their own: a file that sees
// both declarations would take ours for the system's.
#pragma once

#include <cstdint>
#include <string>

uint32_t SystemGetPrivateProfileString(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, uint32_t size,
                                       const char* path);
bool SystemWritePrivateProfileString(const char* section, const char* key, const char* value,
                                     const char* path);
// A file name in the system's ANSI code page, as the A functions take it.
std::string SystemAnsiName(const std::wstring& name);
