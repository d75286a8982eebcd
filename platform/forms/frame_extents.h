#pragma once
// The frame a window manager will put around a window, asked before the window is mapped.

#include <QMargins>

#include <optional>

class QWidget;

namespace forms_detail {

// The frame the window (created here, not shown yet) will have, with its hints as they are now:
// on X11 the window manager's answer, for which it waits a moment; elsewhere the platform's own.
// Nothing when the window manager does not answer.
std::optional<QMargins> FrameBeforeShowing(QWidget* window);

}  // namespace forms_detail
