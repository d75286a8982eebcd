// Notification-area icons, one per (window, uID), on whichever notification area there is.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/forms/detail/notify_record.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/registry.h"
#include "platform/qt/detail/status_notifier_item.h"
#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"

using namespace win32_detail;

namespace {

using Key = std::pair<int32_t, int32_t>;
using platform_seam::TrayIcon;

// A StatusNotifierItem host draws the icon and its menu itself; the XEmbed tray embeds a window
// of ours, whose right click pops up the program's own menu.
enum class Area { None, XEmbed, StatusNotifier };

struct PlacedIcon {
    NotifyRecord record;
    bool placed = false;  // in a notification area now; otherwise it waits for one
    std::unique_ptr<QSystemTrayIcon> embedded;
    std::unique_ptr<StatusNotifierItem> published;
};

// Never destroyed: windows that outlive the static objects (a program ended by exit()) still
// remove their icons from it.
std::map<Key, PlacedIcon>& Icons() {
    static auto* icons = new std::map<Key, PlacedIcon>;
    return *icons;
}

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
        default:
            return TrayActivation::Trigger;
    }
}

std::function<void(TrayActivation)> Messenger(const NotifyRecord& r) {
    if (!(r.uFlags & NIF_MESSAGE)) {
        return {};
    }
    return [hwnd = r.hWnd, id = r.uID, message = r.uCallbackMessage](TrayActivation activation) {
        // Posted, as the system posts them: a popup opened by the first finds the second
        // arriving while it is open.
        for (int32_t mouse : MouseMessagesFor(activation)) {
            QMetaObject::invokeMethod(
                qApp, [=] { SendMessageA(hwnd, message, id, mouse); }, Qt::QueuedConnection);
        }
    };
}

QString TipOf(const NotifyRecord& r) {
    return r.uFlags & NIF_TIP ? forms_detail::ToQ(r.tip) : QString();
}

void RightDoubleClicked(const QRect& window) {
    for (const auto& entry : Icons()) {
        const PlacedIcon& icon = entry.second;
        if (icon.embedded && icon.embedded->geometry() == window) {
            if (auto messenger = Messenger(icon.record)) {
                messenger(TrayActivation::RightDoubleClick);
            }
            return;
        }
    }
}

// Qt's embedded icon takes a right press soon after the last one for a double click and drops
// it; the system sends its messages all the same, and the release pops up the menu again.
class RightDoubleClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                RightDoubleClicked(QRect(widget->mapToGlobal(QPoint()), widget->size()));
            }
        }
        return false;
    }
};

void WatchRightDoubleClicks() {
    static QPointer<RightDoubleClicks> filter;
    if (!filter && qApp) {
        filter = new RightDoubleClicks(qApp);
        qApp->installEventFilter(filter);
    }
}

std::unique_ptr<QSystemTrayIcon> EmbeddedIcon(const NotifyRecord& r) {
    WatchRightDoubleClicks();
    auto icon = std::make_unique<QSystemTrayIcon>(forms_detail::IconFromHandle(r.hIcon));
    icon->setToolTip(TipOf(r));
    if (auto messenger = Messenger(r)) {
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                         [messenger](QSystemTrayIcon::ActivationReason reason) {
                             messenger(ActivationOf(reason));
                         });
    }
    icon->show();
    return icon;
}

// The host draws the menu itself: it is given the one the window pops up on an XEmbed tray.
std::unique_ptr<StatusNotifierItem> PublishedIcon(const NotifyRecord& r) {
    Form* form = forms_detail::FormFromHwnd(r.hWnd);
    return std::make_unique<StatusNotifierItem>(
        forms_detail::IconFromHandle(r.hIcon), TipOf(r),
        form ? forms_detail::ImplOf(*form).HiddenMenu() : nullptr, Messenger(r));
}

Area RealArea() {
    if (StatusNotifierHostPresent()) {
        return Area::StatusNotifier;
    }
    // Asked only while no host is there: Qt chooses its protocol once, at its first
    // question, and so keeps to XEmbed, leaving the other protocol to us.
    return QSystemTrayIcon::isSystemTrayAvailable() ? Area::XEmbed : Area::None;
}

void Realise(PlacedIcon& icon, Area area) {
    const std::optional<bool> given = platform_seam::Observed().NotificationArea();
    icon.placed = given.value_or(area != Area::None);
    if (given && area == Area::None) {
        return;  // a test's notification area: listed only
    }
    if (area == Area::StatusNotifier) {
        icon.embedded.reset();
        if (!icon.published) {
            icon.published = PublishedIcon(icon.record);
        }
        return;
    }
    icon.published.reset();
    if (!icon.embedded) {
        icon.embedded = EmbeddedIcon(icon.record);  // Qt embeds it as soon as a tray is there
    }
}

// A host came or went.
void AreaChanged() {
    if (Icons().empty()) {
        return;
    }
    const Area area = RealArea();
    for (auto& entry : Icons()) {
        Realise(entry.second, area);
    }
}

void WatchAreas() {
    static bool watching = false;
    if (watching) {
        return;
    }
    watching = true;
    WatchStatusNotifierHosts([] { AreaChanged(); });
}

int32_t AddIcon(const NotifyRecord& r) {
    if (!forms_detail::FormFromHwnd(r.hWnd) || Icons().count({r.hWnd, r.uID})) {
        return 0;
    }
    WatchAreas();
    PlacedIcon& icon = Icons()[{r.hWnd, r.uID}];
    icon.record = r;
    Realise(icon, RealArea());
    return icon.placed ? 1 : 0;
}

int32_t DeleteIcon(const NotifyRecord& r) {
    const auto found = Icons().find({r.hWnd, r.uID});
    if (found == Icons().end()) {
        return 0;
    }
    const PlacedIcon& icon = found->second;
    // Qt embeds an icon in a tray that comes later without a word.
    const bool placed = icon.placed || (icon.embedded && !icon.embedded->geometry().isEmpty());
    Icons().erase(found);
    return placed ? 1 : 0;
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
    platform_seam::Observed().Shell_NotifyIconA(dwMessage, GivenIcon(*record));
    switch (dwMessage) {
        case NIM_ADD:
            return AddIcon(*record);
        case NIM_DELETE:
            return DeleteIcon(*record);
        default:
            return 0;
    }
}

void forms_detail::RemoveTrayIconsOf(int32_t hwnd) {
    std::erase_if(Icons(), [hwnd](const auto& entry) { return entry.first.first == hwnd; });
}

void platform_seam::AnswersChanged() {
    AreaChanged();
}

std::vector<TrayIcon> platform_seam::PlacedTrayIcons() {
    std::vector<TrayIcon> icons;
    for (const auto& entry : Icons()) {
        if (entry.second.placed) {
            icons.push_back(GivenIcon(entry.second.record));
        }
    }
    return icons;
}

std::vector<ExportedMenuEntry> win32_detail::ExportedTrayMenu(int32_t hWnd) {
    Form* form = forms_detail::FormFromHwnd(hWnd);
    std::vector<ExportedMenuEntry> entries;
    for (const ExportedMenuItem& item :
         ExportedMenuItems(form ? forms_detail::ImplOf(*form).HiddenMenu() : nullptr)) {
        const QVariantMap& p = item.properties;
        entries.push_back({p.value(QStringLiteral("label")).toString().toStdU16String(),
                           p.value(QStringLiteral("type")) == QStringLiteral("separator"),
                           p.value(QStringLiteral("toggle-type")) == QStringLiteral("checkmark"),
                           p.value(QStringLiteral("toggle-state")).toInt() == 1,
                           p.value(QStringLiteral("enabled")).toBool()});
    }
    return entries;
}

bool win32_detail::ChooseFromExportedTrayMenu(int32_t hWnd, int position) {
    Form* form = forms_detail::FormFromHwnd(hWnd);
    return form && ChooseExportedMenuItem(forms_detail::ImplOf(*form).HiddenMenu(), position + 1);
}
