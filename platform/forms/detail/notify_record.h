#pragma once
// The 96-byte record of Shell_NotifyIconA, read field by field, and the mouse messages of a
// tray activation: the same for every backend.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win32_detail {

struct NotifyRecord {
    int32_t cbSize;
    int32_t hWnd;
    int32_t uID;
    int32_t uFlags;
    int32_t uCallbackMessage;
    int32_t hIcon;
    std::u16string tip;  // decoded from code page 932 up to its first NUL
};

// Nothing when cbSize is too small to hold the fields read here.
std::optional<NotifyRecord> ReadNotifyRecord(const void* data);

// The mouse messages a tray activation stands for, in order.
enum class TrayActivation { Trigger, DoubleClick, Context, RightDoubleClick, Middle };
std::vector<int32_t> MouseMessagesFor(TrayActivation activation);

}  // namespace win32_detail
