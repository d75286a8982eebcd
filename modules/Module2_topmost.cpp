/*
 * Restacks and shows a window without moving or resizing it: mode 3 raises it, 0 ends topmost,
 * other values make it topmost.
 */
#include "modules/Module2.h"

#include "platform/forms/form.h"
#include "platform/win32/win32.h"

int32_t SetTopmost(Form& window, int32_t mode) {
    const int32_t insertAfter = mode == 3 ? HWND_TOP : mode == 0 ? HWND_NOTOPMOST : HWND_TOPMOST;
    return SetWindowPos(window.hWnd(), insertAfter, 0, 0, 0, 0,
                        SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
}
