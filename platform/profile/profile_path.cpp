/*
 * Hands over the path's native characters as they are, without converting them.
 */
#include "platform/profile/profile.h"

std::string ProfilePath(const std::filesystem::path& path) {
    return path.native();
}
