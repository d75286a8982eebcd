// On Windows the settings file is the system's: kernel32 reads and writes it, as it did for the
// original program.
#include "platform/profile/profile.h"
#include "platform/profile/system_profile.h"
#include "platform/seam/platform_seam.h"

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                  char* buffer, uint32_t size, const char* path) {
    return SystemGetPrivateProfileString(section, key, defaultValue, buffer, size, path);
}

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                   const char* path) {
    platform_seam::Observed().WritePrivateProfileStringA(section, key, value, path);
    return SystemWritePrivateProfileString(section, key, value, path) ? 1 : 0;
}

std::string ProfilePath(const std::filesystem::path& path) {
    return SystemAnsiName(path.native());
}
