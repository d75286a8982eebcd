// The caption animation: an outline moving from one rectangle to another, drawn synchronously.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "platform/qt/detail/desktop_animations.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"

namespace {

constexpr int kMilliseconds = 200;

// A top-level window of its own that the window manager neither frames nor places, and that takes
// no focus or clicks while it moves across the screen.
class Outline : public QWidget {
  public:
    Outline()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                               Qt::X11BypassWindowManagerHint) {
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    void Place(const QRect& r) {
        setGeometry(r);
        const QRegion all(rect());
        // The mask leaves a ring two pixels wide: a 20 x 10 rectangle loses its inner 16 x 6. At 4
        // pixels or less either way there is no inside to cut, and the whole rectangle is shown.
        setMask(r.width() > 4 && r.height() > 4 ? all.subtracted(rect().adjusted(2, 2, -2, -2))
                                                : all);
        show();
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
    }
};

int Lerp(int a, int b, double t) {
    return a + int((b - a) * t);
}

}  // namespace

int32_t DrawAnimatedRects(int32_t hWnd, int32_t idAni, const RECT* lprcFrom, const RECT* lprcTo) {
    // The observer hears of every call, including those refused or not animated below.
    platform_seam::Observed().DrawAnimatedRects(hWnd, idAni, lprcFrom, lprcTo);
    if (!lprcFrom || !lprcTo || idAni != IDANI_CAPTION) {
        return 0;
    }
    const int duration = platform_seam::Observed().AnimationMilliseconds().value_or(kMilliseconds);
    // A duration of 0 must leave here, as the loop divides by it. Skipping the animation still
    // counts as success.
    if (duration <= 0 || !win32_detail::DesktopAnimationsOn()) {
        return 1;
    }
    Outline outline;
    forms_detail::HoldTimerTicks(true);  // no tick runs in the middle of the animation
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The position follows the clock, not a count of frames, so slow drawing skips steps and
        // does not take longer: 50 of 200 ms give 0.25. The cap at 1.0 makes the last frame land
        // exactly on lprcTo.
        const double t = std::min(1.0, double(clock.elapsed()) / duration);
        const RECT& a = *lprcFrom;
        const RECT& b = *lprcTo;
        // A RECT's right and bottom lie outside it, as the window's own rectangle's do.
        const int left = Lerp(a.left, b.left, t), right = Lerp(a.right, b.right, t);
        const int top = Lerp(a.top, b.top, t), bottom = Lerp(a.bottom, b.bottom, t);
        const QRect r(std::min(left, right), std::min(top, bottom), std::abs(right - left),
                      std::abs(bottom - top));
        // A rectangle without area is drawn as a single pixel.
        outline.Place(r.isEmpty() ? QRect(r.topLeft(), QSize(1, 1)) : r);
        if (t >= 1.0) {
            break;
        }
        QEventLoop loop;
        QTimer::singleShot(15, &loop, &QEventLoop::quit);
        // Painting goes on during the 15 ms wait, but user input stays queued until the animation
        // is over.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    outline.hide();
    forms_detail::HoldTimerTicks(false);
    return 1;
}
