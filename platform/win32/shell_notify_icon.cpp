// Notification-area icons, one QSystemTrayIcon per (window, uID).

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/forms/form_impl.h"
#include "platform/forms/qt_bridge.h"
#include "platform/forms/registry.h"
#include "platform/win32/notify_record.h"
#include "platform/win32/win32.h"

using namespace win32_detail;

namespace {

using Key = std::pair<int32_t, int32_t>;
using win32_testing::TrayIcon;

// Owns the icon on screen: erasing the map entry destroys the QSystemTrayIcon and so takes it out
// of the area.
struct PlacedIcon {
    TrayIcon given;
    std::unique_ptr<QSystemTrayIcon> shown;  // none where the area is only assumed by a test
};

// Never destroyed: windows that outlive the static objects (a program ended by exit()) still
// remove their icons from it.
std::map<Key, PlacedIcon>& Icons() {
    static auto* icons = new std::map<Key, PlacedIcon>;
    return *icons;
}

// Empty until a test sets it; then its value goes before what Qt reports.
std::optional<bool>& AreaAssumed() {
    static std::optional<bool> assumed;
    return assumed;
}

std::function<void(int32_t, const TrayIcon&)>& Listener() {
    static std::function<void(int32_t, const TrayIcon&)> listener;
    return listener;
}

// Takes a field only when its flag is set, so that whatever lies in an unflagged one is never
// reported.
TrayIcon GivenIcon(const NotifyRecord& r) {
    return {r.hWnd, r.uID, r.uFlags & NIF_MESSAGE ? r.uCallbackMessage : 0,
            r.uFlags & NIF_TIP ? r.tip : std::u16string()};
}

TrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return TrayActivation::DoubleClick;
        case QSystemTrayIcon::Context:
            return TrayActivation::Context;
        case QSystemTrayIcon::MiddleClick:
            return TrayActivation::Middle;
        // Trigger and Unknown both count as a plain left click.
        default:
            return TrayActivation::Trigger;
    }
}

std::unique_ptr<QSystemTrayIcon> ShownIcon(const NotifyRecord& r) {
    auto icon = std::make_unique<QSystemTrayIcon>(forms_detail::IconFromHandle(r.hIcon));
    if (r.uFlags & NIF_TIP) {
        icon->setToolTip(forms_detail::ToQ(r.tip));
    }
    if (r.uFlags & NIF_MESSAGE) {
        // Copied out because the handler runs long after the record is gone.
        const int32_t hwnd = r.hWnd;
        const int32_t id = r.uID;
        const int32_t message = r.uCallbackMessage;
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                         [=](QSystemTrayIcon::ActivationReason reason) {
                             // Posted, as the system posts them: a popup opened by the first
                             // finds the second arriving while it is open.
                             for (int32_t mouse : MouseMessagesFor(ActivationOf(reason))) {
                                 // A left click on icon 1 queues two calls, with 513 and then 514
                                 // as the last argument. They are queued on the application, not
                                 // the icon, so they still arrive if the icon is removed in
                                 // between; if the window is gone too, SendMessageA finds no form
                                 // and returns 0.
                                 QMetaObject::invokeMethod(
                                     qApp, [=] { SendMessageA(hwnd, message, id, mouse); },
                                     Qt::QueuedConnection);
                             }
                         });
    }
    icon->show();
    return icon;
}

int32_t AddIcon(const NotifyRecord& r) {
    const bool real = QSystemTrayIcon::isSystemTrayAvailable();
    // Refuses the icon if there is no area, real or assumed, if the window is unknown, or if the
    // same window and uID already have one; the icon placed earlier then stays as it was.
    if (!AreaAssumed().value_or(real) || !forms_detail::FormFromHwnd(r.hWnd) ||
        Icons().count({r.hWnd, r.uID})) {
        return 0;
    }
    // With an area only assumed, the icon is listed but nothing is shown. With a real one it is
    // shown too, even if a test has also assumed it.
    Icons()[{r.hWnd, r.uID}] = {GivenIcon(r), real ? ShownIcon(r) : nullptr};
    return 1;
}

}  // namespace

int32_t Shell_NotifyIconA(int32_t dwMessage, const void* lpData) {
    if (!lpData) {
        return 0;
    }
    const std::optional<NotifyRecord> record = ReadNotifyRecord(lpData);
    if (!record) {
        return 0;
    }
    // Told before anything is done, so the listener hears of calls that then fail and of messages
    // the switch below does not handle.
    if (Listener()) {
        Listener()(dwMessage, GivenIcon(*record));
    }
    switch (dwMessage) {
        case NIM_ADD:
            return AddIcon(*record);
        case NIM_DELETE:
            // Only the window and uID matter here; the other fields of the record are ignored.
            // Removing an icon that is not there returns 0.
            return Icons().erase({record->hWnd, record->uID}) ? 1 : 0;
        default:
            return 0;
    }
}

// Unloaded calls this for each window, so an icon the program did not delete itself goes with its
// window.
void forms_detail::RemoveTrayIconsOf(int32_t hwnd) {
    std::erase_if(Icons(), [hwnd](const auto& entry) { return entry.first.first == hwnd; });
}

namespace win32_testing {

// Looked at when an icon is added; icons already placed stay as they are.
void SetNotificationAreaAvailable(bool available) {
    AreaAssumed() = available;
}

// The map is sorted by its key, so the icons come by window, then uID, whatever the order they
// were added in.
std::vector<TrayIcon> TrayIcons() {
    std::vector<TrayIcon> icons;
    for (const auto& entry : Icons()) {
        icons.push_back(entry.second.given);
    }
    return icons;
}

void SetNotifyIconListener(
    std::function<void(int32_t dwMessage, const TrayIcon& record)> listener) {
    // An empty function ends the listening.
    Listener() = std::move(listener);
}

}  // namespace win32_testing
