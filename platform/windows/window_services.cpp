// The menu, place, measure, animation and pixel calls of the Win32 subset: the system's own.

#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"
#include "platform/windows/detail/win32_bridge.h"

// Answers the Win32 subset's calls through win32_bridge, turning its bools into 1 or 0 and copying
// rectangles between the two RECT-like types. Only the animation call consults the platform seam,
// which can record it and suppress the drawing.
int32_t GetMenu(int32_t hWnd) {
    return win32_bridge::MenuOf(hWnd);
}

int32_t GetWindowRect(int32_t hWnd, RECT* lpRect) {
    win32_bridge::Rect rect{};
    // The null test comes first, and a failed call leaves *lpRect untouched.
    if (!lpRect || !win32_bridge::WindowRect(hWnd, rect)) {
        return 0;
    }
    *lpRect = RECT{rect.left, rect.top, rect.right, rect.bottom};
    return 1;
}

int32_t SetWindowPos(int32_t hWnd, int32_t hWndInsertAfter, int32_t X, int32_t Y, int32_t cx,
                     int32_t cy, int32_t uFlags) {
    return win32_bridge::PlaceWindow(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags) ? 1 : 0;
}

int32_t GetSystemMetrics(int32_t nIndex) {
    // Any other index gets 0 without asking the system.
    if (nIndex != SM_CXMINTRACK && nIndex != SM_CYMINTRACK) {
        return 0;
    }
    return win32_bridge::Metric(nIndex);
}

int32_t DrawAnimatedRects(int32_t hWnd, int32_t idAni, const RECT* lprcFrom, const RECT* lprcTo) {
    // Reported before the null check, so a call with missing rectangles is observed too.
    platform_seam::Observed().DrawAnimatedRects(hWnd, idAni, lprcFrom, lprcTo);
    if (!lprcFrom || !lprcTo) {
        return 0;
    }
    // The system draws it at its own pace: a test can only leave it out.
    if (platform_seam::Observed().AnimationMilliseconds() == 0) {
        // Success, so the caller carries on as if the animation had been drawn.
        return 1;
    }
    const auto bridged = [](const RECT& r) {
        return win32_bridge::Rect{r.left, r.top, r.right, r.bottom};
    };
    return win32_bridge::AnimateCaption(hWnd, idAni, bridged(*lprcFrom), bridged(*lprcTo)) ? 1 : 0;
}

int32_t SetPixelV(int32_t hdc, int32_t X, int32_t Y, int32_t crColor) {
    return win32_bridge::PutPixel(hdc, X, Y, crColor) ? 1 : 0;
}
