#pragma once
// What is dropped on a window by any program: the dropped files' names, or no list when the
// dropped data holds no files (a text, say).

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/windows/detail/win.h"
// after windows.h
#include <ole2.h>

namespace forms_detail {

// Where the drop ended, in the window's client pixels, and the mouse buttons and shift bits then.
using DropHandler =
    std::function<void(const std::optional<std::vector<std::filesystem::path>>& files, POINT at,
                       int buttons, int shift)>;

// A drop target that takes every drop as a copy and hands it over; it lives as long as the
// system holds it.
IDropTarget* NewDropTarget(HWND hwnd, DropHandler handler);

// Takes the window's drops until RevokeDragDrop, which must come before the window goes. False
// when the system takes no drops this way.
bool AcceptDrops(HWND hwnd, DropHandler handler);

}  // namespace forms_detail
