#include "modules/modFormUP.h"

void ZoomOpen(int32_t hWnd) {
    GetWindowRect(hWnd, &ZoomToRect);
    ZoomFromRect.top = ZoomToRect.bottom;
    ZoomFromRect.bottom = ZoomToRect.top;
    ZoomFromRect.left = ZoomToRect.right;
    ZoomFromRect.right = ZoomToRect.left;
    DrawAnimatedRects(hWnd, IDANI_CAPTION, &ZoomFromRect, &ZoomToRect);
}

void ZoomClose(int32_t hWnd) {
    GetWindowRect(hWnd, &ZoomFromRect);
    ZoomToRect = RECT{0, 0, 0, 0};
    DrawAnimatedRects(hWnd, IDANI_CAPTION, &ZoomFromRect, &ZoomToRect);
}
