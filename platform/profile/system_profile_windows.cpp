/*
 * Passes profile calls on to kernel32 and converts wide file names to the ANSI code page.
 */
#include "platform/profile/system_profile.h"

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

std::string SystemAnsiName(const std::wstring& name) {
    // WideCharToMultiByte rejects a length of 0, so an empty name is answered here.
    if (name.empty()) {
        return {};
    }
    // This first call only measures. The length is given explicitly, so no terminator is counted,
    // and a failure gives size 0 and an empty result.
    const int size =
        WideCharToMultiByte(CP_ACP, 0, name.data(), int(name.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_ACP, 0, name.data(), int(name.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}
