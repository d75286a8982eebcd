#pragma once
// A notification-area icon published on the session bus for a StatusNotifierItem host, with its
// menu exported for the host to draw (com.canonical.dbusmenu).

#include <QIcon>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/detail/notify_record.h"

class QMenu;

namespace win32_detail {

// Whether the session bus has a watcher with a host that shows the items it is given.
bool StatusNotifierHostPresent();
// changed runs after a watcher or a host has come or gone.
void WatchStatusNotifierHosts(std::function<void()> changed);

// The menu as the host is given it: entry n is the menu's action n - 1, 0 the menu itself.
struct ExportedMenuItem {
    int id;
    QVariantMap properties;
};
std::vector<ExportedMenuItem> ExportedMenuItems(QMenu* menu);
// The host's "clicked" on entry id; false for an entry that is not there or cannot be chosen.
bool ChooseExportedMenuItem(QMenu* menu, int id);

// The window's popup menu as a host is given it with the window's icon, and an entry chosen
// there (position from 0, as the host's click); false for one it cannot choose.
struct ExportedMenuEntry {
    std::u16string label;  // an access key written "_x"
    bool separator;
    bool checkmark;  // drawn with a check box, ticked when checked
    bool checked;
    bool enabled;
    bool operator==(const ExportedMenuEntry&) const = default;
};
std::vector<ExportedMenuEntry> ExportedTrayMenu(int32_t hWnd);
bool ChooseFromExportedTrayMenu(int32_t hWnd, int position);

class StatusNotifierItem {
  public:
    // menu may be null; activated gets the host's clicks on the icon itself.
    StatusNotifierItem(const QIcon& icon, const QString& tip, QMenu* menu,
                       std::function<void(TrayActivation)> activated);
    ~StatusNotifierItem();
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace win32_detail
