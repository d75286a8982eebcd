/*
 * Answers whether window animations should play and keeps the answer in Known(), so the X server
 * and the disk are asked only when nothing is stored. DesktopAnimationsOn tries FromXSettings,
 * then FromKdeGlobals, and settles on true when both come back empty. Each of these two fetches
 * raw bytes and hands them to a parser that works on a string_view alone. An empty optional means
 * "no answer here" throughout, so a failed request, an unreadable file or a malformed property
 * moves on to the next source and does not turn animations off.
 */
#include "platform/qt/detail/desktop_animations.h"

#include <QtGui/qguiapplication_platform.h>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>

#include <xcb/xcb.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/qt/detail/xcb_reply.h"

namespace win32_detail {

namespace {

using forms_detail::Own;

constexpr std::string_view kGtkSetting = "Gtk/EnableAnimations";
constexpr std::string_view kKdeGroup = "[KDE]";
constexpr std::string_view kKdeKey = "AnimationDurationFactor";
constexpr qint64 kLargestKdeGlobals = 1 << 20;  // far more than any real one

// Reads the fields of an XSETTINGS property in its own byte order; every read past the end fails.
class Reader {
  public:
    Reader(std::string_view bytes, bool bigEndian) : bytes_(bytes), big_(bigEndian) {}

    std::optional<uint32_t> Card(int size) {
        // at_ never passes the end, so this subtraction cannot wrap. A failed read leaves at_
        // where it was.
        if (bytes_.size() - at_ < size_t(size)) {
            return std::nullopt;
        }
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            // The most significant byte is taken first, whichever end it lies at: the bytes 01 02
            // give 258 when big_ is set and 513 when it is not.
            const auto byte = uint8_t(bytes_[at_ + (big_ ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        at_ += size_t(size);
        return value;
    }

    // n bytes, then the padding to a multiple of four.
    std::optional<std::string_view> Padded(uint32_t n) {
        // A length of 5 takes 8 bytes, 4 takes 4 and 0 takes none. n is widened before the
        // addition so that, with a 64-bit size_t, a length near the 32-bit limit does not wrap to
        // a small one and pass the check below.
        const size_t padded = (size_t(n) + 3) / 4 * 4;
        if (bytes_.size() - at_ < padded) {
            return std::nullopt;
        }
        const std::string_view text = bytes_.substr(at_, n);
        at_ += padded;
        return text;
    }

  private:
    std::string_view bytes_;
    bool big_;
    size_t at_ = 0;
};

std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    // Without this, substr would be given npos as its start and throw on a blank line.
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<bool> FromXSettings() {
    // On a platform other than X11 the interface is null, and the answer is left to kdeglobals.
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) {
        return std::nullopt;
    }
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    // Only the screen number is wanted: DISPLAY=":0.1" gives 1 and so the selection _XSETTINGS_S1.
    // On success host is allocated by xcb and has to be freed here; on failure screen stays 0.
    if (xcb_parse_display(nullptr, &host, &display, &screen)) {
        std::free(host);
    }
    const std::string selection = "_XSETTINGS_S" + std::to_string(screen);
    const std::string_view property = "_XSETTINGS_SETTINGS";
    // The 1 asks for the atom only if it exists, so looking does not create it. Both requests go
    // out before either reply is awaited, which costs one round trip instead of two.
    const auto selectionCookie =
        xcb_intern_atom(c, 1, uint16_t(selection.size()), selection.data());
    const auto propertyCookie = xcb_intern_atom(c, 1, uint16_t(property.size()), property.data());
    const auto selectionAtom = Own(xcb_intern_atom_reply(c, selectionCookie, nullptr));
    const auto propertyAtom = Own(xcb_intern_atom_reply(c, propertyCookie, nullptr));
    // Atoms that do not exist yet mean no settings manager ever ran on this display.
    if (!selectionAtom || !propertyAtom || !selectionAtom->atom || !propertyAtom->atom) {
        return std::nullopt;
    }
    const auto owner = Own(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selectionAtom->atom), nullptr));
    if (!owner || owner->owner == XCB_NONE) {
        return std::nullopt;
    }
    // The owner may be gone by now: its error comes back here, not to the toolkit.
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        Own(xcb_get_property_reply(c,
                                   xcb_get_property(c, 0, owner->owner, propertyAtom->atom,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                                   &error));
    std::free(error);
    // A property that does not exist still gets a reply, with format 0, so this check covers that
    // case as well as data of the wrong width.
    if (!reply || reply->format != 8) {
        return std::nullopt;
    }
    // The view points into reply, which lives until this function returns; the parser hands back a
    // plain bool and keeps nothing of it.
    return XSettingsAnimations(
        std::string_view(static_cast<const char*>(xcb_get_property_value(reply.get())),
                         size_t(xcb_get_property_value_length(reply.get()))));
}

std::optional<bool> FromKdeGlobals() {
    // The user's file first, then the system's folders in their order: the first that sets it.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : folders) {
        const QString path = folder + QStringLiteral("/kdeglobals");
        QFile file(path);
        // The isFile test comes before open, which could block on a named pipe.
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        // A longer file is parsed only as far as its first 1048576 bytes. A failed read gives
        // empty text, which the parser reports as not set, and the next folder is tried.
        const QByteArray text = file.read(kLargestKdeGlobals);
        if (auto on =
                KdeGlobalsAnimations(std::string_view(text.constData(), size_t(text.size())))) {
            return on;
        }
    }
    return std::nullopt;
}

// The one stored answer, empty until the first question and again after ForgetDesktopAnimations.
std::optional<bool>& Known() {
    static std::optional<bool> on;
    return on;
}

}  // namespace

std::optional<bool> XSettingsAnimations(std::string_view property) {
    if (property.empty()) {
        return std::nullopt;
    }
    // The first byte is the X byte order, LSBFirst 0 or MSBFirst 1; some managers write 'l', 'B'.
    const char order = property[0];
    if (order != 0 && order != 1 && order != 'l' && order != 'B') {
        return std::nullopt;
    }
    Reader in(property, order == 1 || order == 'B');
    // The byte order mark and the three bytes after it are read as one number, only to step over
    // them.
    const auto head = in.Card(4);
    const auto serial = in.Card(4);
    const auto count = in.Card(4);
    if (!head || !serial || !count) {
        return std::nullopt;
    }
    std::optional<bool> found;
    // A count larger than the entries really there does no harm: the first read past the end
    // leaves the function. The walk goes on after a match, so a malformed later entry discards the
    // answer, and of two entries with the same name the last one counts.
    for (uint32_t i = 0; i < *count; ++i) {
        const auto type = in.Card(1);
        const auto unused = in.Card(1);
        const auto nameLength = in.Card(2);
        const auto name = nameLength ? in.Padded(*nameLength) : std::nullopt;
        const auto lastChange = in.Card(4);
        // One check after all the reads is enough: a read that failed stays empty even if a
        // shorter one after it succeeds.
        if (!type || !unused || !name || !lastChange) {
            return std::nullopt;
        }
        std::optional<uint32_t> value;
        switch (*type) {
            case 0:  // integer
                value = in.Card(4);
                if (!value) {
                    return std::nullopt;
                }
                if (*name == kGtkSetting) {
                    found = *value != 0;
                }
                break;
            case 1:  // string
                value = in.Card(4);
                if (!value || !in.Padded(*value)) {
                    return std::nullopt;
                }
                break;
            case 2:  // colour: four 16-bit parts
                if (!in.Card(4) || !in.Card(4)) {
                    return std::nullopt;
                }
                break;
            // The length of an unknown type's value is unknown too, so the start of the next entry
            // cannot be found.
            default:
                return std::nullopt;
        }
    }
    return found;
}

std::optional<bool> KdeGlobalsAnimations(std::string_view text) {
    std::optional<bool> found;
    bool inGroup = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('[')) {
            // The whole trimmed line must match, so a header such as [KDE][Other] ends the group.
            inGroup = line == kKdeGroup;
            continue;
        }
        const auto equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos ||
            Trimmed(line.substr(0, equals)) != kKdeKey) {
            continue;
        }
        const std::string_view value = Trimmed(line.substr(equals + 1));
        double factor = 1;
        const auto [rest, error] =
            std::from_chars(value.data(), value.data() + value.size(), factor);
        // A later line of the same key wins, as in KDE's own reader.
        found = error != std::errc() || rest != value.data() + value.size() || factor != 0;
    }
    return found;
}

bool DesktopAnimationsOn() {
    if (!Known()) {
        std::optional<bool> on = FromXSettings();
        if (!on) {
            on = FromKdeGlobals();
        }
        // The default is stored as well, so Known() is filled from here on and the sources are not
        // asked again on the next call.
        Known() = on.value_or(true);
    }
    return *Known();
}

void ForgetDesktopAnimations() {
    Known().reset();
}

}  // namespace win32_detail
