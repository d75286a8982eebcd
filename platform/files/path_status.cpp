/*
 * Takes one stat of a path and derives existence and kind from it; whatever makes stat fail counts
 * as missing.
 */
#include "platform/files/path_status.h"

PathStatus StatusOf(const std::filesystem::path& path) {
    PathStatus status;
    status.exists = stat(path.c_str(), &status.st) == 0;
    status.regular = status.exists && S_ISREG(status.st.st_mode);
    return status;
}

bool IsReadOnly(const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}
