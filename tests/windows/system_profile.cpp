/*
 * Forwards profile reads and writes to the system under names of their own, so that a test can
 * call them beside the program's functions of the same names. Callers are spared windows.h.
 */
#include "system_profile.h"

#include <windows.h>

uint32_t SystemGetPrivateProfileString(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, uint32_t size,
                                       const char* path) {
    return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, path);
}

bool SystemWritePrivateProfileString(const char* section, const char* key, const char* value,
                                     const char* path) {
    return WritePrivateProfileStringA(section, key, value, path) != 0;
}

unsigned long ThisProcessId() {
    return GetCurrentProcessId();
}
