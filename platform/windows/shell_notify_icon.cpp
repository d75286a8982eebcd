// The notification-area icon: the program's 32-bit record becomes the system's record of this
// build's width, its tip decoded from code page 932 so that it reads right on any system. The
// icons are kept, so that a notification area that starts later, or again after a crash of the
// shell, shows them.

#include <map>
#include <utility>

#include "platform/forms/detail/notify_record.h"
#include "platform/win32/win32.h"
#include "platform/windows/detail/win32_bridge.h"

namespace {

std::map<std::pair<int32_t, int32_t>, win32_bridge::TrayIcon>& Placed() {
    static std::map<std::pair<int32_t, int32_t>, win32_bridge::TrayIcon> placed;
    return placed;
}

void PlaceAgain() {
    for (const auto& [key, icon] : Placed()) {
        win32_bridge::NotifyIcon(NIM_ADD, icon);
    }
}

}  // namespace

int32_t Shell_NotifyIconA(int32_t dwMessage, const void* lpData) {
    const auto record = lpData ? win32_detail::ReadNotifyRecord(lpData) : std::nullopt;
    if (!record) {
        return 0;
    }
    const win32_bridge::TrayIcon icon{record->hWnd,   record->uID,
                                      record->uFlags, record->uCallbackMessage,
                                      record->hIcon,  record->tip};
    const bool done = win32_bridge::NotifyIcon(dwMessage, icon);
    const std::pair key{icon.hWnd, icon.uID};
    if (dwMessage == NIM_ADD && (done || !win32_bridge::TrayPresent())) {
        Placed().try_emplace(key, icon);
        win32_bridge::WatchTrayStarts(&PlaceAgain);
    } else if (dwMessage == NIM_DELETE) {
        Placed().erase(key);
    }
    return done ? 1 : 0;
}
