// Notification-area icons, one QSystemTrayIcon per (window, uID).

#include <QCoreApplication>
#include <QSystemTrayIcon>

#include <map>
#include <memory>
#include <utility>

#include "platform/forms/form_impl.h"
#include "platform/forms/qt_bridge.h"
#include "platform/forms/registry.h"
#include "platform/win32/notify_record.h"
#include "platform/win32/win32.h"

using namespace win32_detail;

namespace {

using Key = std::pair<int32_t, int32_t>;

std::map<Key, std::unique_ptr<QSystemTrayIcon>>& Icons() {
    static std::map<Key, std::unique_ptr<QSystemTrayIcon>> icons;
    return icons;
}

TrayActivation ActivationOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::DoubleClick:
            return TrayActivation::DoubleClick;
        case QSystemTrayIcon::Context:
            return TrayActivation::Context;
        case QSystemTrayIcon::MiddleClick:
            return TrayActivation::Middle;
        default:
            return TrayActivation::Trigger;
    }
}

int32_t AddIcon(const NotifyRecord& r) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() || !forms_detail::FormFromHwnd(r.hWnd) ||
        Icons().count({r.hWnd, r.uID})) {
        return 0;
    }
    auto icon = std::make_unique<QSystemTrayIcon>(forms_detail::IconFromHandle(r.hIcon));
    if (r.uFlags & NIF_TIP) {
        icon->setToolTip(forms_detail::ToQ(r.tip));
    }
    if (r.uFlags & NIF_MESSAGE) {
        const int32_t hwnd = r.hWnd;
        const int32_t id = r.uID;
        const int32_t message = r.uCallbackMessage;
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                         [=](QSystemTrayIcon::ActivationReason reason) {
                             // Posted, as the system posts them: a popup opened by the first
                             // finds the second arriving while it is open.
                             for (int32_t mouse : MouseMessagesFor(ActivationOf(reason))) {
                                 QMetaObject::invokeMethod(
                                     qApp, [=] { SendMessageA(hwnd, message, id, mouse); },
                                     Qt::QueuedConnection);
                             }
                         });
    }
    icon->show();
    Icons()[{r.hWnd, r.uID}] = std::move(icon);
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
    switch (dwMessage) {
        case NIM_ADD:
            return AddIcon(*record);
        case NIM_DELETE:
            return Icons().erase({record->hWnd, record->uID}) ? 1 : 0;
        default:
            return 0;
    }
}

void forms_detail::RemoveTrayIconsOf(int32_t hwnd) {
    std::erase_if(Icons(), [hwnd](const auto& entry) { return entry.first.first == hwnd; });
}
