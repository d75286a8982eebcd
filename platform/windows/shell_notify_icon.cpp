// The notification-area icon: the program's 32-bit record becomes the system's record of this
// build's width, its tip decoded from code page 932 so that it reads right on any system. The
// icons are kept, so that a notification area that starts later, or again after a crash of the
// shell, shows them.

#include <map>
#include <utility>

#include "platform/forms/detail/notify_record.h"
#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"
#include "platform/windows/detail/win32_bridge.h"

namespace {

using Key = std::pair<int32_t, int32_t>;

struct Kept {
    win32_bridge::TrayIcon icon;
    bool inSystem = false;  // the system's notification area shows it
    bool shown = false;     // in a notification area now, the system's or a test's
};

std::map<Key, Kept>& Placed() {
    static std::map<Key, Kept> placed;
    return placed;
}

// A test that answers whether there is a notification area has it alone: the system's is left.
void Realise(Kept& kept) {
    if (const std::optional<bool> given = platform_seam::Observed().NotificationArea()) {
        if (kept.inSystem) {
            win32_bridge::NotifyIcon(NIM_DELETE, kept.icon);
            kept.inSystem = false;
        }
        kept.shown = *given;
        return;
    }
    if (!kept.inSystem) {
        kept.inSystem = win32_bridge::NotifyIcon(NIM_ADD, kept.icon);
    }
    kept.shown = kept.inSystem;
}

// A new notification area holds none of them.
void PlaceAgain() {
    for (auto& [key, kept] : Placed()) {
        kept.inSystem = false;
        Realise(kept);
    }
}

platform_seam::TrayIcon GivenIcon(const win32_bridge::TrayIcon& icon) {
    return {icon.hWnd, icon.uID, icon.uFlags & NIF_MESSAGE ? icon.uCallbackMessage : 0,
            icon.uFlags & NIF_TIP ? icon.tip : std::u16string()};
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
    platform_seam::Observed().Shell_NotifyIconA(dwMessage, GivenIcon(icon));
    const Key key{icon.hWnd, icon.uID};
    const auto found = Placed().find(key);
    if (dwMessage == NIM_ADD) {
        // As the system, which refuses an icon it has or one of no window.
        if (found != Placed().end() || !win32_bridge::IsProgramWindow(icon.hWnd)) {
            return 0;
        }
        Kept& kept = Placed()[key];
        kept.icon = icon;
        Realise(kept);
        // Refused by the system's notification area; one that is not there yet gets it when it
        // starts.
        if (!kept.shown && !platform_seam::Observed().NotificationArea() &&
            win32_bridge::TrayPresent()) {
            Placed().erase(key);
            return 0;
        }
        win32_bridge::WatchTrayStarts(&PlaceAgain);
        return kept.shown ? 1 : 0;
    }
    if (dwMessage == NIM_DELETE) {
        if (found == Placed().end()) {
            return 0;
        }
        const bool shown = found->second.shown;
        if (found->second.inSystem) {
            win32_bridge::NotifyIcon(NIM_DELETE, icon);
        }
        Placed().erase(found);
        return shown ? 1 : 0;
    }
    return win32_bridge::NotifyIcon(dwMessage, icon) ? 1 : 0;
}

void platform_seam::AnswersChanged() {
    PlaceAgain();
}

std::vector<platform_seam::TrayIcon> platform_seam::PlacedTrayIcons() {
    std::vector<TrayIcon> icons;
    for (const auto& [key, kept] : Placed()) {
        if (kept.shown) {
            icons.push_back(GivenIcon(kept.icon));
        }
    }
    return icons;
}
