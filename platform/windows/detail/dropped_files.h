#pragma once
// The files of a drop on a window that accepts dropped files, as the system names them.

#include <filesystem>
#include <vector>

namespace forms_detail {

// `drop` is the HDROP of WM_DROPFILES; releasing it stays the caller's part. Names of any
// length come whole.
std::vector<std::filesystem::path> DroppedFiles(void* drop);

}  // namespace forms_detail
