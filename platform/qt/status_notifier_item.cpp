/*
 * Publishes a notification-area icon and its menu on the session bus, through the
 * StatusNotifierItem and dbusmenu interfaces. Each item takes a bus connection and a service name
 * of its own, registers one object under two paths and only then announces itself to the watcher.
 * The host's calls arrive in handleMessage, which answers property reads and passes the rest to
 * the item or the menu handler. Activations and clicks are queued, so the program's code runs from
 * the event loop and not inside the bus call. Nothing is stored for the menu: it is read from the
 * QMenu at each request, an entry's id being its position counted from 1, with 0 for the root.
 */
#include "platform/qt/detail/status_notifier_item.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <optional>

namespace {

// The watcher's interface has the same name as its service, so this constant is used for both.
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int kWatcherAnswerMs = 1000;  // a watcher that does not answer has no host to speak of
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
// The host learns this path from the item's Menu property, so the property and the registered
// object must agree.
const QString kMenuPath = QStringLiteral("/MenuBar");

// One size of the icon, as (iiay) on the bus. The byte array holds width * height * 4 bytes with
// no gaps between rows.
struct IconPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;  // ARGB32, big-endian, row by row
};
using IconPixmaps = QList<IconPixmap>;

// Sent as (sa(iiay)ss): the order of the fields is the order on the wire.
struct ToolTip {
    QString iconName;
    IconPixmaps icon;
    QString title;
    QString text;
};

// A menu entry with its children, id 0 being the root. Layout fills one level only, so the
// children it makes have none themselves.
struct MenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<MenuLayout> children;
};

struct MenuItemProperties {
    int id = 0;
    QVariantMap properties;
};
using MenuItemPropertiesList = QList<MenuItemProperties>;

}  // namespace

// The macro specialises a template of Qt's, so it has to stand outside the anonymous namespace,
// and ahead of the first QVariant::fromValue with one of these types.
Q_DECLARE_METATYPE(IconPixmap)
Q_DECLARE_METATYPE(ToolTip)
Q_DECLARE_METATYPE(MenuLayout)
Q_DECLARE_METATYPE(MenuItemProperties)

namespace {

// The fields streamed between beginStructure and endStructure make up the D-Bus signature, here
// (iiay). The order must match the reading operator and the introspection text; the same goes for
// each pair of operators below.
QDBusArgument& operator<<(QDBusArgument& out, const IconPixmap& p) {
    out.beginStructure();
    out << p.width << p.height << p.argb;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, IconPixmap& p) {
    in.beginStructure();
    in >> p.width >> p.height >> p.argb;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const ToolTip& t) {
    out.beginStructure();
    out << t.iconName << t.icon << t.title << t.text;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ToolTip& t) {
    in.beginStructure();
    in >> t.iconName >> t.icon >> t.title >> t.text;
    in.endStructure();
    return in;
}

// (ia{sv}av): the children are variants holding entries of the same shape.
QDBusArgument& operator<<(QDBusArgument& out, const MenuLayout& m) {
    out.beginStructure();
    out << m.id << m.properties;
    // The element type is named up front so that an entry without children still goes out as an
    // empty array of variants. A variant is needed because a D-Bus signature cannot contain
    // itself; streaming a child comes back to this operator.
    out.beginArray(qMetaTypeId<QDBusVariant>());
    for (const MenuLayout& child : m.children) {
        out << QDBusVariant(QVariant::fromValue(child));
    }
    out.endArray();
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuLayout& m) {
    in.beginStructure();
    in >> m.id >> m.properties;
    in.beginArray();
    // The target may have been used before, and the loop only appends.
    m.children.clear();
    while (!in.atEnd()) {
        QDBusVariant child;
        in >> child;
        // The cast unpacks the variant through this same operator, one level further down.
        m.children.push_back(qdbus_cast<MenuLayout>(child.variant()));
    }
    in.endArray();
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const MenuItemProperties& p) {
    out.beginStructure();
    out << p.id << p.properties;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, MenuItemProperties& p) {
    in.beginStructure();
    in >> p.id >> p.properties;
    in.endStructure();
    return in;
}

// Has to run before a value of these types is sent, as Qt cannot marshal a type whose operators it
// was not given. The static makes further calls cost nothing.
void RegisterTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<IconPixmap>();
        qDBusRegisterMetaType<IconPixmaps>();
        qDBusRegisterMetaType<ToolTip>();
        qDBusRegisterMetaType<MenuLayout>();
        qDBusRegisterMetaType<MenuItemProperties>();
        qDBusRegisterMetaType<MenuItemPropertiesList>();
        return true;
    }();
    (void)registered;
}

// Renders the icon at five sizes and leaves the choice to the host. The 16 pixel one takes 16 * 16
// * 4 = 1024 bytes.
IconPixmaps PixmapsOf(const QIcon& icon) {
    IconPixmaps pixmaps;
    for (int side : {16, 22, 24, 32, 48}) {
        // An icon may hand out a pixmap smaller than the size asked for; scaling brings it to
        // exactly side by side.
        const QImage image = icon.pixmap(side, side)
                                 .toImage()
                                 .scaled(side, side)
                                 .convertToFormat(QImage::Format_ARGB32);
        IconPixmap p{image.width(), image.height(), {}};
        p.argb.resize(qsizetype(image.width()) * image.height() * 4);
        auto* out = reinterpret_cast<quint32*>(p.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            // A pixel is one number, 0xAARRGGBB, whose bytes lie in the machine's order. The bus
            // wants alpha first, so each is turned to big-endian: 0xFF102030 becomes the bytes FF
            // 10 20 30.
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                *out++ = qToBigEndian(row[x]);
            }
        }
        pixmaps.push_back(std::move(p));
    }
    return pixmaps;
}

// A menu text's "&x" is its access key; the host writes it "_x".
QString HostLabel(const QString& text) {
    // "&Save_as && quit" becomes "_Save__as & quit": a real underscore is doubled, or the host
    // would take it for an access key mark. An ampersand at the very end has nothing to mark and
    // is copied.
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&' && i + 1 < text.size()) {
            const bool ampersand = text[i + 1] == u'&';  // "&&" is one, not an access key
            label += ampersand ? u'&' : u'_';
            // Only the second half of "&&" is skipped. A letter after a single "&" is left for the
            // next round, which copies it.
            i += ampersand ? 1 : 0;
        } else {
            label += c;
        }
    }
    return label;
}

// The properties dbusmenu defines for one entry. A separator has no label and a plain entry no
// toggle keys, while enabled and visible are sent for all.
QVariantMap PropertiesOf(const QAction* action) {
    QVariantMap p;
    if (action->isSeparator()) {
        p[QStringLiteral("type")] = QStringLiteral("separator");
    } else {
        p[QStringLiteral("label")] = HostLabel(action->text());
        if (action->isCheckable()) {
            p[QStringLiteral("toggle-type")] = QStringLiteral("checkmark");
            // The protocol wants a number here, not a boolean.
            p[QStringLiteral("toggle-state")] = action->isChecked() ? 1 : 0;
        }
    }
    p[QStringLiteral("enabled")] = action->isEnabled();
    p[QStringLiteral("visible")] = action->isVisible();
    return p;
}

// Turns an id back into the action at that position; it must count as ExportedMenuItems does,
// separators and hidden actions included. Position 3 is actions[2]. A null menu, the root's 0 or
// an id past the end gives null.
QAction* ActionOf(QMenu* menu, int id) {
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    return id >= 1 && id <= actions.size() ? actions[id - 1] : nullptr;
}

// Runs the work from the event loop once the current call has returned. An action may open a
// dialog or remove the icon, neither of which should happen while a bus message is being handled.
// The work must hold copies of what it uses.
void Later(std::function<void()> work) {
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

// What introspect returns for the item's path. Calls are matched by hand in handleMessage and
// HandleItemCall, so a property or method changed here must be changed there too, and its type
// must agree with the streaming operators.
const char kItemIntrospection[] = R"xml(<interface name="org.kde.StatusNotifierItem">
<property name="Category" type="s" access="read"/>
<property name="Id" type="s" access="read"/>
<property name="Title" type="s" access="read"/>
<property name="Status" type="s" access="read"/>
<property name="WindowId" type="i" access="read"/>
<property name="IconThemePath" type="s" access="read"/>
<property name="IconName" type="s" access="read"/>
<property name="IconPixmap" type="a(iiay)" access="read"/>
<property name="OverlayIconName" type="s" access="read"/>
<property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
<property name="AttentionIconName" type="s" access="read"/>
<property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
<property name="AttentionMovieName" type="s" access="read"/>
<property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
<property name="ItemIsMenu" type="b" access="read"/>
<property name="Menu" type="o" access="read"/>
<method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
<signal name="NewTitle"/><signal name="NewIcon"/><signal name="NewAttentionIcon"/>
<signal name="NewOverlayIcon"/><signal name="NewToolTip"/>
<signal name="NewStatus"><arg name="status" type="s"/></signal>
</interface>
)xml";

// The same for the menu's path. The argument types are those HandleMenuCall reads and writes, such
// as a(isvu) for EventGroup.
const char kMenuIntrospection[] = R"xml(<interface name="com.canonical.dbusmenu">
<property name="Version" type="u" access="read"/>
<property name="TextDirection" type="s" access="read"/>
<property name="Status" type="s" access="read"/>
<property name="IconThemePath" type="as" access="read"/>
<method name="GetLayout"><arg name="parentId" type="i" direction="in"/><arg name="recursionDepth" type="i" direction="in"/><arg name="propertyNames" type="as" direction="in"/><arg name="revision" type="u" direction="out"/><arg name="layout" type="(ia{sv}av)" direction="out"/></method>
<method name="GetGroupProperties"><arg name="ids" type="ai" direction="in"/><arg name="propertyNames" type="as" direction="in"/><arg name="properties" type="a(ia{sv})" direction="out"/></method>
<method name="GetProperty"><arg name="id" type="i" direction="in"/><arg name="name" type="s" direction="in"/><arg name="value" type="v" direction="out"/></method>
<method name="Event"><arg name="id" type="i" direction="in"/><arg name="eventId" type="s" direction="in"/><arg name="data" type="v" direction="in"/><arg name="timestamp" type="u" direction="in"/></method>
<method name="EventGroup"><arg name="events" type="a(isvu)" direction="in"/><arg name="idErrors" type="ai" direction="out"/></method>
<method name="AboutToShow"><arg name="id" type="i" direction="in"/><arg name="needUpdate" type="b" direction="out"/></method>
<method name="AboutToShowGroup"><arg name="ids" type="ai" direction="in"/><arg name="updatesNeeded" type="ai" direction="out"/><arg name="idErrors" type="ai" direction="out"/></method>
<signal name="ItemsPropertiesUpdated"><arg type="a(ia{sv})" direction="out"/><arg type="a(ias)" direction="out"/></signal>
<signal name="LayoutUpdated"><arg name="revision" type="u" direction="out"/><arg name="parent" type="i" direction="out"/></signal>
<signal name="ItemActivationRequested"><arg name="id" type="i" direction="out"/><arg name="timestamp" type="u" direction="out"/></signal>
</interface>
)xml";

}  // namespace

namespace win32_detail {

// Tells whether something is there to draw the icon: a watcher may run without a host. The
// property call blocks for up to a second, so the cheaper question, whether the watcher's name is
// taken at all, comes first.
bool StatusNotifierHostPresent() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(kWatcherService).value()) {
        return false;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                                      kPropertiesInterface, QStringLiteral("Get"));
    // Get takes the interface and then the property; the first is the interface here, not the
    // service.
    get << kWatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, kWatcherAnswerMs);
    // An error or a timeout comes back as another message type and counts as no host. A property
    // value arrives wrapped in a variant.
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           qvariant_cast<QDBusVariant>(reply.arguments()[0]).variant().toBool();
}

// Calls back from the event loop whenever a watcher or host may have come or gone; the callback
// must find out for itself which is there. Without a session bus it is never called. The timer
// belongs to the application and owns the service watcher, so the watch lasts as long as the
// application does.
void WatchStatusNotifierHosts(std::function<void()> changed) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // One look once the news of a burst (the watcher, then its host) has come.
    auto* look = new QTimer(qApp);
    look->setSingleShot(true);
    look->setInterval(0);
    QObject::connect(look, &QTimer::timeout, look, std::move(changed));
    // Catches the watcher itself starting, ending or crashing, when it can send no signal about
    // its hosts.
    auto* watcher = new QDBusServiceWatcher(kWatcherService, bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, look);
    QObject::connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, look,
                     [look] { look->start(); });
    // Hosts may also change while the watcher stays. This connect takes a slot by name only, hence
    // the SLOT macro, and start() ignores what the signals carry.
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), look,
                    SLOT(start()));
    }
}

// Lists the top level of the menu, separators and hidden entries included, so that ids stay equal
// to positions. A null menu gives an empty list.
std::vector<ExportedMenuItem> ExportedMenuItems(QMenu* menu) {
    std::vector<ExportedMenuItem> items;
    int id = 0;
    for (const QAction* action : menu ? menu->actions() : QList<QAction*>()) {
        items.push_back({++id, PropertiesOf(action)});
    }
    return items;
}

// Checks the entry again although the host has drawn it: the host works from a copy, and the entry
// may have been disabled or hidden since. One that opens a submenu has no action of its own to
// run.
bool ChooseExportedMenuItem(QMenu* menu, int id) {
    QAction* action = ActionOf(menu, id);
    if (!action || action->isSeparator() || action->menu() || !action->isEnabled() ||
        !action->isVisible()) {
        return false;
    }
    action->trigger();
    return true;
}

// The object on the bus, registered under both the item's and the menu's path; the path of a
// message tells which one was meant.
struct StatusNotifierItem::Impl : QDBusVirtualObject {
    QString service;
    QDBusConnection bus{QString()};
    QIcon icon;
    QString tip;
    // The menu is not owned and may be destroyed before the item. The pointer then turns null,
    // which the menu functions above treat as an empty menu.
    QPointer<QMenu> menu;
    std::function<void(TrayActivation)> activated;
    // Sent with each layout and raised before each LayoutUpdated, so the host can tell an old copy
    // from a new one.
    uint revision = 1;
    bool layoutChangePending = false;

    QString introspect(const QString& path) const override {
        return QLatin1String(path == kItemPath ? kItemIntrospection : kMenuIntrospection);
    }

    // Returning false leaves the message to Qt, which answers with an error; true means a reply
    // has been sent here.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> args = message.arguments();
        std::optional<QDBusMessage> reply;
        // Both paths have the standard properties interface, so it is dealt with before the path
        // decides the handler.
        if (message.interface() == kPropertiesInterface) {
            const QVariantMap all =
                message.path() == kItemPath ? ItemProperties() : MenuProperties();
            // Get looks up its second argument, the property's name, and does not compare the
            // interface in the first. An unknown name, or a Set, ends in the InvalidArgs error, as
            // these properties are read-only.
            if (message.member() == u"GetAll") {
                reply = message.createReply(QVariant::fromValue(all));
            } else if (message.member() == u"Get" && args.size() == 2 &&
                       all.contains(args[1].toString())) {
                reply = message.createReply(
                    QVariant::fromValue(QDBusVariant(all.value(args[1].toString()))));
            } else {
                reply = message.createErrorReply(QDBusError::InvalidArgs, QString());
            }
        } else if (message.path() == kItemPath) {
            reply = HandleItemCall(message);
        } else if (message.path() == kMenuPath) {
            reply = HandleMenuCall(message, args);
        }
        if (!reply) {
            return false;
        }
        connection.send(*reply);
        return true;
    }

    // Built anew for each request, icon sizes included. The tip serves as both the title and the
    // tooltip's title. The icon goes as pixels and not by a theme name, since it comes from the
    // program.
    QVariantMap ItemProperties() const {
        const IconPixmaps none;
        return {
            {QStringLiteral("Category"), QStringLiteral("ApplicationStatus")},
            {QStringLiteral("Id"), QCoreApplication::applicationName()},
            {QStringLiteral("Title"), tip},
            {QStringLiteral("Status"), QStringLiteral("Active")},
            {QStringLiteral("WindowId"), 0},
            {QStringLiteral("IconThemePath"), QString()},
            {QStringLiteral("IconName"), QString()},
            {QStringLiteral("IconPixmap"), QVariant::fromValue(PixmapsOf(icon))},
            {QStringLiteral("OverlayIconName"), QString()},
            {QStringLiteral("OverlayIconPixmap"), QVariant::fromValue(none)},
            {QStringLiteral("AttentionIconName"), QString()},
            {QStringLiteral("AttentionIconPixmap"), QVariant::fromValue(none)},
            {QStringLiteral("AttentionMovieName"), QString()},
            {QStringLiteral("ToolTip"), QVariant::fromValue(ToolTip{{}, {}, tip, {}})},
            {QStringLiteral("ItemIsMenu"), false},
            {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(kMenuPath))},
        };
    }

    // The suffix on 3u matters: Version is declared as an unsigned number, and a plain 3 would be
    // sent as a signed one.
    static QVariantMap MenuProperties() {
        return {
            {QStringLiteral("Version"), 3u},
            {QStringLiteral("TextDirection"), QStringLiteral("ltr")},
            {QStringLiteral("Status"), QStringLiteral("normal")},
            {QStringLiteral("IconThemePath"), QStringList()},
        };
    }

    // Maps the host's calls to activations and leaves out the screen position they carry. Scroll
    // is acknowledged without an effect; another name gives no reply, so handleMessage returns
    // false.
    std::optional<QDBusMessage> HandleItemCall(const QDBusMessage& message) {
        const QString& member = message.member();
        std::optional<TrayActivation> activation;
        if (member == u"Activate") {
            activation = TrayActivation::Trigger;
        } else if (member == u"SecondaryActivate") {
            activation = TrayActivation::Middle;
        } else if (member == u"ContextMenu") {
            activation = TrayActivation::Context;  // a host that draws no menu of its own
        } else if (member != u"Scroll") {
            return std::nullopt;
        }
        if (activation && activated) {
            // The callback is copied, because the item may be destroyed before the queued call
            // runs.
            Later([activated = activated, a = *activation] { activated(a); });
        }
        return message.createReply();
    }

    // Gives the root with all entries below it, or a single entry without children when parent is
    // that entry's id. The depth and the property names the host asks for are not used: it gets
    // everything at once.
    MenuLayout Layout(int parent) const {
        MenuLayout root{0, {{QStringLiteral("children-display"), QStringLiteral("submenu")}}, {}};
        for (ExportedMenuItem& item : ExportedMenuItems(menu)) {
            if (parent == item.id) {
                return {item.id, std::move(item.properties), {}};
            }
            root.children.push_back({item.id, std::move(item.properties), {}});
        }
        return root;
    }

    // The root has no action behind it, so its properties come from Layout. An id without an
    // action gives an empty map.
    QVariantMap PropertiesOfId(int id) const {
        if (id == 0) {
            return Layout(0).properties;
        }
        const QAction* action = ActionOf(menu, id);
        return action ? PropertiesOf(action) : QVariantMap();
    }

    std::optional<QDBusMessage> HandleMenuCall(const QDBusMessage& message,
                                               const QList<QVariant>& args) {
        const QString& member = message.member();
        if (member == u"GetLayout" && !args.empty()) {
            QDBusMessage reply = message.createReply();
            // The revision goes first, then the layout, as the method's two results are declared.
            reply << revision << QVariant::fromValue(Layout(args[0].toInt()));
            return reply;
        }
        if (member == u"GetGroupProperties" && !args.empty()) {
            QList<int> ids = qdbus_cast<QList<int>>(args[0]);
            // An empty list of ids asks for all entries, not for none.
            if (ids.isEmpty()) {
                for (const ExportedMenuItem& item : ExportedMenuItems(menu)) {
                    ids.push_back(item.id);
                }
            }
            MenuItemPropertiesList found;
            for (int id : ids) {
                found.push_back({id, PropertiesOfId(id)});
            }
            return message.createReply(QVariant::fromValue(found));
        }
        if (member == u"GetProperty" && args.size() == 2) {
            return message.createReply(QVariant::fromValue(
                QDBusVariant(PropertiesOfId(args[0].toInt()).value(args[1].toString()))));
        }
        if (member == u"Event" && args.size() >= 2) {
            Clicked(args[0].toInt(), args[1].toString());
            return message.createReply();
        }
        if (member == u"EventGroup" && !args.empty()) {
            // No C++ type is registered for a(isvu), so the argument arrives undecoded and is read
            // by hand. All four fields must be taken out, even the two not used, to keep the
            // reading position right.
            const QDBusArgument events = args[0].value<QDBusArgument>();
            events.beginArray();
            while (!events.atEnd()) {
                int id = 0;
                QString kind;
                QDBusVariant data;
                uint timestamp = 0;
                events.beginStructure();
                events >> id >> kind >> data >> timestamp;
                events.endStructure();
                Clicked(id, kind);
            }
            events.endArray();
            // This list names ids that were not found; it stays empty, and a click on an unknown
            // id does nothing.
            return message.createReply(QVariant::fromValue(QList<int>()));
        }
        if (member == u"AboutToShow") {
            // No update is needed before showing, since MenuChanged reports changes as they
            // happen.
            return message.createReply(false);
        }
        if (member == u"AboutToShowGroup") {
            QDBusMessage reply = message.createReply();
            reply << QVariant::fromValue(QList<int>()) << QVariant::fromValue(QList<int>());
            return reply;
        }
        return std::nullopt;
    }

    // Hosts also report hovering, opening and closing; only a click has an effect. The guarded
    // menu pointer is copied instead of this, so the queued call still works when the item or the
    // menu has gone by then.
    void Clicked(int id, const QString& kind) {
        if (kind == u"clicked") {
            Later([menu = menu, id] { ChooseExportedMenuItem(menu, id); });
        }
    }

    // Checks and captions follow the program's menu while the host holds a copy of it.
    void MenuChanged() {
        // A program often changes several actions in one go. The first change queues the signal
        // and the others find it pending, so three changes raise the revision once, from 1 to 2,
        // and send one LayoutUpdated.
        if (layoutChangePending) {
            return;
        }
        layoutChangePending = true;
        // With this as the context object, Qt drops the queued call if the item is destroyed
        // first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                layoutChangePending = false;
                ++revision;
                QDBusMessage signal = QDBusMessage::createSignal(kMenuPath, kMenuInterface,
                                                                 QStringLiteral("LayoutUpdated"));
                // Parent 0 tells the host to fetch the whole menu again from the root.
                signal << revision << 0;
                bus.send(signal);
            },
            Qt::QueuedConnection);
    }
};

StatusNotifierItem::StatusNotifierItem(const QIcon& icon, const QString& tip, QMenu* menu,
                                       std::function<void(TrayActivation)> activated)
    : impl_(std::make_unique<Impl>()) {
    RegisterTypes();
    static int count = 0;
    Impl& d = *impl_;
    // The process id and a counter keep the name unique, also between items of one process: the
    // third in process 1200 ends in -1200-3. The same string names the connection, and the
    // destructor needs it for that.
    d.service = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++count);
    d.icon = icon;
    d.tip = tip;
    d.menu = menu;
    d.activated = std::move(activated);
    if (menu) {
        for (QAction* action : menu->actions()) {
            // Giving d as the receiver ends the connection with the item, while the actions may
            // live on.
            QObject::connect(action, &QAction::changed, &d, [&d] { d.MenuChanged(); });
        }
    }
    // A connection of its own: the service name goes with it, and the watcher forgets the item.
    d.bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, d.service);
    // Without a bus or the name the item exists but is not published, and nothing tells the
    // caller.
    if (!d.bus.isConnected() || !d.bus.registerService(d.service)) {
        return;
    }
    // The objects must be in place before the registration below, since the host may ask for the
    // properties as soon as the watcher announces the item.
    d.bus.registerVirtualObject(kItemPath, &d);
    d.bus.registerVirtualObject(kMenuPath, &d);
    QDBusMessage registration =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherService,
                                       QStringLiteral("RegisterStatusNotifierItem"));
    registration << d.service;
    // The answer is not waited for, so a slow watcher does not hold up the program.
    d.bus.asyncCall(registration);
}

StatusNotifierItem::~StatusNotifierItem() {
    // The bus knows the object by pointer, so both paths go before impl_ is freed. Disconnecting
    // only forgets the connection's name; the connection itself closes once the last copy, the bus
    // member, is destroyed with impl_.
    impl_->bus.unregisterObject(kItemPath);
    impl_->bus.unregisterObject(kMenuPath);
    QDBusConnection::disconnectFromBus(impl_->service);
}

}  // namespace win32_detail
