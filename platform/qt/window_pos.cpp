// Menu handle, window rectangle, place and z-order.

#include <QWidget>

#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/registry.h"
#include "platform/win32/win32.h"

using namespace forms_detail;

int32_t GetMenu(int32_t hWnd) {
    Form* form = FormFromHwnd(hWnd);
    return form ? forms_detail::ImplOf(*form).barHandle : 0;
}

int32_t GetWindowRect(int32_t hWnd, RECT* lpRect) {
    Form* form = FormFromHwnd(hWnd);
    if (!form || !lpRect) {
        return 0;
    }
    // Right and bottom lie one past the last pixel: x 10 and width 100 give a right of 110, where
    // QRect::right() would give 109.
    const QRect r = forms_detail::ImplOf(*form).OuterPixels();
    *lpRect = {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
    return 1;
}

int32_t SetWindowPos(int32_t hWnd, int32_t hWndInsertAfter, int32_t X, int32_t Y, int32_t cx,
                     int32_t cy, int32_t uFlags) {
    Form* form = FormFromHwnd(hWnd);
    if (!form) {
        return 0;
    }
    Form::Impl& d = forms_detail::ImplOf(*form);
    if (!(uFlags & SWP_NOZORDER)) {
        if (hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_NOTOPMOST) {
            d.SetTopmost(hWndInsertAfter == HWND_TOPMOST);
        }
        // Every value but HWND_BOTTOM raises the window, so HWND_NOTOPMOST first drops the topmost
        // state and then still raises.
        if (hWndInsertAfter == HWND_BOTTOM) {
            d.window->lower();
        } else {
            d.Raise();
        }
    }
    if (!(uFlags & SWP_NOMOVE) || !(uFlags & SWP_NOSIZE)) {
        const QRect now = d.OuterPixels();
        const bool move = !(uFlags & SWP_NOMOVE);
        const bool size = !(uFlags & SWP_NOSIZE);
        // A value is converted from pixels only if it is asked for and differs from the present
        // one; otherwise the form's own twips go back in, so that rounding cannot shift it. Where
        // a pixel is 15 twips, a Left of 1507 that shows at pixel 100 stays 1507 when X is 100,
        // instead of becoming 1500.
        form->Move(move && X != now.x() ? ToTwips(X) : form->Left(),
                   move && Y != now.y() ? ToTwips(Y) : form->Top(),
                   size && cx != now.width() ? ToTwips(cx) : form->Width(),
                   size && cy != now.height() ? ToTwips(cy) : form->Height());
    }
    // Only a window it shows is activated: a z-order change leaves the active window as it is.
    if ((uFlags & SWP_SHOWWINDOW) && !d.window->isVisible()) {
        d.ShowWindow(!(uFlags & SWP_NOACTIVATE));
    } else if (uFlags & SWP_HIDEWINDOW) {
        d.HideWindow();
    }
    return 1;
}

int32_t SetPixelV(int32_t hdc, int32_t X, int32_t Y, int32_t crColor) {
    Form* form = FormFromHdc(hdc);
    if (!form) {
        return 0;
    }
    Form::Impl& d = forms_detail::ImplOf(*form);
    d.Surface();  // sized to the client area, with its pixels at hand
    const Form::Impl::Pixels& p = d.pixels;
    // A point outside the surface returns 0 and writes nothing; this check is what keeps the index
    // below within the pixels.
    if (X < 0 || Y < 0 || X >= p.width || Y >= p.height) {
        return 0;
    }
    const auto c = uint32_t(crColor);
    // The colour has red in its low byte and qRgb wants it apart: 0xFF8040 is red 0x40, green
    // 0x80, blue 0xFF, stored as 0xFF4080FF. The stride counts pixels, not bytes.
    p.bits[Y * p.stride + X] = qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
    if (!d.repaintPending) {  // one repaint for all the pixels of a tick
        d.repaintPending = true;
        d.client->update();
    }
    return 1;
}
