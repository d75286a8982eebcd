#pragma once
// The frame a window manager puts around a window, and where the window system shows the window:
// asked of the window system itself, never taken from reports that may be late.

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace forms_detail {

// The frame the window (created here, not shown yet) will have, with its hints as they are now:
// on X11 the window manager's answer, for which it waits a moment; elsewhere the platform's own.
// Nothing when the window manager does not answer.
std::optional<QMargins> FrameBeforeShowing(QWidget* window);

struct ShownPlace {
    QRect client;                   // the window inside its frame, on the screen, in pixels
    std::optional<QMargins> frame;  // nothing while the window manager has not framed it yet
    // False where the window manager shows the window at a place of its own that it does not
    // tell (weston's, which publishes no frame extents and moves its frames later): then only
    // the size is the window's.
    bool placeKnown = true;
};

// Where the window is now, by the window system's own present answer (on X11 a round trip to
// the server); nothing for a window without a native window.
std::optional<ShownPlace> AskShownPlace(QWidget* window);

// Whether the window manager takes a window's place only from where its native window is when
// it maps, never from requests (weston's, which answers each request by moving the window to its
// own origin): such a window is made anew at its place before it shows.
bool PlacedOnlyAtMapping(QWidget* window);

}  // namespace forms_detail
