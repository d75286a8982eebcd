// The system's own profile functions, apart from ours of the same names: a file that sees
// both declarations would take ours for the system's.
#pragma once

#include <cstdint>

uint32_t SystemGetPrivateProfileString(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, uint32_t size,
                                       const char* path);
bool SystemWritePrivateProfileString(const char* section, const char* key, const char* value,
                                     const char* path);
unsigned long ThisProcessId();
