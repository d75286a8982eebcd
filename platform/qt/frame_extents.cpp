/*
 * Finds out how large a window's frame is and where its client area lies. On X11 it asks the
 * server and the window manager directly over Qt's xcb connection, and elsewhere it relies on Qt's
 * own figures. FrameBeforeShowing serves the first layout, AskShownPlace the later synchronising,
 * and PlacedOnlyAtMapping tells ShowWindow whether to make the native window anew. Server pixels
 * are converted to Qt's before they are returned.
 */
#include "platform/qt/detail/frame_extents.h"

#include <QtGui/qguiapplication_platform.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/qt/detail/xcb_reply.h"

namespace forms_detail {

namespace {

// Openbox answers within a millisecond; a manager that says it answers and does not costs this.
constexpr int kAnswerWaitMs = 200;

// An atom lives as long as the server: asked once, not at each of the many questions before the
// first paint, each a round trip.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::pair(c, std::string(name));
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const auto reply = Own(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    if (!reply) {
        // A failed request is not remembered, so the next call asks again.
        return XCB_ATOM_NONE;
    }
    return known[key] = reply->atom;
}

// Only sends the request; the caller collects the reply through the cookie, so several questions
// can share one round trip. The length counts units of 32 bits, not bytes.
xcb_get_property_cookie_t AskProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type, uint32_t length) {
    return xcb_get_property(c, 0, window, property, type, 0, length);
}

xcb_get_property_cookie_t AskSupported(xcb_connection_t* c, xcb_window_t root) {
    return AskProperty(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
}

bool Supported(xcb_connection_t* c, xcb_get_property_cookie_t asked, xcb_atom_t feature) {
    const auto reply = Own(xcb_get_property_reply(c, asked, nullptr));
    // A property that is not set still gets a reply, with format 0, so the format has to be
    // checked before the value is read.
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

bool Supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    return Supported(c, AskSupported(c, root), feature);
}

xcb_get_property_cookie_t AskFrameExtents(xcb_connection_t* c, xcb_window_t window,
                                          xcb_atom_t atom) {
    return AskProperty(c, window, atom, XCB_ATOM_CARDINAL, 4);
}

std::optional<QMargins> FrameExtentsOf(xcb_connection_t* c, xcb_get_property_cookie_t asked) {
    const auto reply = Own(xcb_get_property_reply(c, asked, nullptr));
    // Four values of 32 bits make 16 bytes; anything shorter or longer is taken as no answer.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // left, right, top, bottom
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 1, 2, 20, 5 from
    // the property becomes QMargins(1, 20, 2, 5).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    return FrameExtentsOf(c, AskFrameExtents(c, window, atom));
}

std::optional<QMargins> AskWindowManager(xcb_connection_t* c, QWidget* widget) {
    // winId() creates the native window if there is none yet, so this works before the first
    // showing.
    const auto window = xcb_window_t(widget->winId());
    const auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    // A manager that does not list the request would never answer it, and the wait below would be
    // spent for nothing.
    if (!tree || !Supports(c, tree->root, request)) {
        return std::nullopt;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // Addressed to the root window with the substructure masks, which is how a client message
    // reaches the window manager.
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    QElapsedTimer clock;
    clock.start();
    // The answer arrives as a property on the window, so it is polled every millisecond until it
    // appears or the wait runs out. A property already there is returned at once.
    for (;;) {
        if (auto margins = FrameExtents(c, window, extents)) {
            return margins;
        }
        if (clock.elapsed() > kAnswerWaitMs) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The X server counts the screen's pixels; the program counts Qt's, ratio of them to one at
// scales above 100 %.
int Logical(int pixels, qreal ratio) {
    // At a ratio of 1.5, 30 screen pixels become 20, and 25 become 17 by rounding.
    return qRound(pixels / ratio);
}

QMargins Logical(const QMargins& m, qreal ratio) {
    return QMargins(Logical(m.left(), ratio), Logical(m.top(), ratio), Logical(m.right(), ratio),
                    Logical(m.bottom(), ratio));
}

// The questions go out together, two round trips in all: this runs several times before the
// first paint.
std::optional<ShownPlace> AskServer(xcb_connection_t* c, xcb_window_t window, qreal ratio) {
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");
    // Sent before the wait for the tree, so both replies come back in the first round trip. The
    // second batch needs the root window that the tree reply names.
    const auto geometryAsked = xcb_get_geometry(c, window);
    const auto tree = Own(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    const auto geometry = Own(xcb_get_geometry_reply(c, geometryAsked, nullptr));
    if (!geometry || !tree) {
        return std::nullopt;
    }
    // Translating the window's own corner to the root gives its place on the screen. The
    // geometry's position would not do, since it is relative to the parent, which may be the
    // manager's frame.
    const auto originAsked = xcb_translate_coordinates(c, window, tree->root, 0, 0);
    const auto supportedAsked = AskSupported(c, tree->root);
    const auto frameAsked = AskFrameExtents(c, window, extents);
    const auto origin = Own(xcb_translate_coordinates_reply(c, originAsked, nullptr));
    // Every reply is collected before the check on origin below, so that none is left unclaimed on
    // an early return.
    const bool supported = Supported(c, supportedAsked, extents);
    const std::optional<QMargins> frame = FrameExtentsOf(c, frameAsked);
    if (!origin) {
        return std::nullopt;
    }
    ShownPlace shown;
    shown.client = QRect(Logical(origin->dst_x, ratio), Logical(origin->dst_y, ratio),
                         Logical(geometry->width, ratio), Logical(geometry->height, ratio));
    if (supported) {
        // Without the property the frame stays unset: the manager does report frames but has not
        // yet set this one, and SyncFromWindow then leaves its margins alone.
        if (frame) {
            shown.frame = Logical(*frame, ratio);
        }
    } else {
        shown.frame = QMargins();  // a frame it does not tell: the window is all there is
        // A window whose parent is not the root has been put inside another one, so its position
        // includes a frame of unknown size. SyncFromWindow then keeps the last place given and
        // takes only the size.
        shown.placeKnown = tree->parent == tree->root;
    }
    return shown;
}

}  // namespace

std::optional<ShownPlace> AskShownPlace(QWidget* window) {
    // Without a QWindow there is nothing to ask about, and calling winId() would create one.
    if (!window->windowHandle()) {
        return std::nullopt;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
        return AskServer(c, xcb_window_t(window->winId()), window->devicePixelRatioF());
    }
    // Elsewhere the platform's own account is the present one.
    const QRect frame = window->frameGeometry();
    const QRect geo = window->geometry();
    // QRect's right and bottom are the last pixel inside, for both rectangles alike, so the
    // differences need no correction: 809 against 804 is a margin of 5.
    ShownPlace shown{geo, QMargins(geo.left() - frame.left(), geo.top() - frame.top(),
                                   frame.right() - geo.right(), frame.bottom() - geo.bottom())};
    return shown;
}

// True when a window manager is running, shown by a check property holding one window id of 4
// bytes, but does not list frame extents as supported. Any failed question about the window tree
// counts as false, and the existing native window is kept.
bool PlacedOnlyAtMapping(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window->windowHandle()) {
        return false;
    }
    const auto tree =
        Own(xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window->winId())), nullptr));
    if (!tree) {
        return false;
    }
    const auto checkAsked =
        AskProperty(c, tree->root, Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    const auto supportedAsked = AskSupported(c, tree->root);
    const auto check = Own(xcb_get_property_reply(c, checkAsked, nullptr));
    const bool supported = Supported(c, supportedAsked, Atom(c, "_NET_FRAME_EXTENTS"));
    const bool managed = check && xcb_get_property_value_length(check.get()) == 4;
    return managed && !supported;
}

std::optional<QMargins> FrameBeforeShowing(QWidget* window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* c = x11 ? x11->connection() : nullptr) {
        const auto frame = AskWindowManager(c, window);
        // An empty result sends GuessMargins on to the last frame seen on any window.
        return frame ? std::optional(Logical(*frame, window->devicePixelRatioF())) : std::nullopt;
    }
    // Called for its side effect: it creates the QWindow, whose margins can then be read without
    // showing anything.
    window->winId();
    const QWindow* handle = window->windowHandle();
    return handle ? std::optional(handle->frameMargins()) : std::nullopt;
}

}  // namespace forms_detail
