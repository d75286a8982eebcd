/*
 * Reads the window's present rectangle, derives the other end of the animation and plays it.
 */
#include "modules/modFormUP.h"

void ZoomOpen(int32_t hWnd) {
    GetWindowRect(hWnd, &modFormUP.ZoomToRect);
    // A window from (100, 50) to (500, 350) starts with left 500, top 350, right 100 and bottom
    // 50.
    modFormUP.ZoomFromRect.top = modFormUP.ZoomToRect.bottom;
    modFormUP.ZoomFromRect.bottom = modFormUP.ZoomToRect.top;
    modFormUP.ZoomFromRect.left = modFormUP.ZoomToRect.right;
    modFormUP.ZoomFromRect.right = modFormUP.ZoomToRect.left;
    DrawAnimatedRects(hWnd, IDANI_CAPTION, &modFormUP.ZoomFromRect, &modFormUP.ZoomToRect);
}

void ZoomClose(int32_t hWnd) {
    GetWindowRect(hWnd, &modFormUP.ZoomFromRect);
    modFormUP.ZoomToRect = RECT{0, 0, 0, 0};
    DrawAnimatedRects(hWnd, IDANI_CAPTION, &modFormUP.ZoomFromRect, &modFormUP.ZoomToRect);
}
