// The notification-area icon: the program's 32-bit record becomes the system's record of this
// build's width, its tip decoded from code page 932 so that it reads right on any system.

#include "platform/forms/detail/notify_record.h"
#include "platform/win32/win32.h"
#include "platform/windows/detail/win32_bridge.h"

int32_t Shell_NotifyIconA(int32_t dwMessage, const void* lpData) {
    const auto record = lpData ? win32_detail::ReadNotifyRecord(lpData) : std::nullopt;
    if (!record) {
        return 0;
    }
    const win32_bridge::TrayIcon icon{record->hWnd,   record->uID,
                                      record->uFlags, record->uCallbackMessage,
                                      record->hIcon,  record->tip};
    return win32_bridge::NotifyIcon(dwMessage, icon) ? 1 : 0;
}
