#include "platform/profile/profile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/path_status.h"
#include "platform/profile/profile_text.h"

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                  char* buffer, uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0)
        return 0;
    if (section == nullptr || key == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    const auto content = path != nullptr ? ReadFileBytes(path) : std::nullopt;
    std::optional<std::string_view> found;
    if (content)
        found = FindProfileValue(*content, section, key);
    const std::string_view value = found ? *found : defaultValue ? defaultValue : "";
    const size_t n = std::min<size_t>(value.size(), size - 1);
    std::memmove(buffer, value.data(), n);  // the default may lie in the buffer
    buffer[n] = '\0';
    return uint32_t(n);
}

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                   const char* path) {
    if (section == nullptr || path == nullptr)
        return 0;
    const PathStatus status = StatusOf(path);
    std::string content;
    if (status.exists) {
        auto bytes = ReadFileBytes(path);
        if (!bytes)
            return 0;
        content = std::move(*bytes);
    } else if (key == nullptr || value == nullptr) {
        return 1;  // nothing to remove, and no file is made for it
    }
    if (key == nullptr)
        content = RemoveProfileSection(content, section);
    else if (value == nullptr)
        content = RemoveProfileKey(content, section, key);
    else
        content = SetProfileValue(content, section, key, value);
    return ReplaceFileBytes(path, content) ? 1 : 0;
}
