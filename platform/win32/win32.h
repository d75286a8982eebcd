#pragma once
// The Win32 calls the program makes, as our own functions over the forms toolkit. Handles,
// window procedures and message parameters are 32-bit values, measures are pixels.

#include <cstdint>

struct RECT {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

using WindowProc = int32_t (*)(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

// Messages
inline constexpr int32_t WM_MOVE = 3;  // lParam: client area's screen x, y
inline constexpr int32_t WM_SIZE = 5;  // wParam: 0 restored, 1 minimised; lParam: client w, h
inline constexpr int32_t WM_MENUSELECT = 0x11F;
inline constexpr int32_t WM_USER = 0x400;
inline constexpr int32_t WM_MOUSEMOVE = 512;
inline constexpr int32_t WM_LBUTTONDOWN = 513;
inline constexpr int32_t WM_LBUTTONUP = 514;
inline constexpr int32_t WM_LBUTTONDBLCLK = 515;
inline constexpr int32_t WM_RBUTTONDOWN = 516;
inline constexpr int32_t WM_RBUTTONUP = 517;
inline constexpr int32_t WM_RBUTTONDBLCLK = 518;
inline constexpr int32_t WM_MBUTTONDOWN = 519;
inline constexpr int32_t WM_MBUTTONUP = 520;
// WM_MENUSELECT flags (high word of wParam); 0xFFFF with lParam 0: the menu closed
inline constexpr int32_t MF_GRAYED = 0x1;
inline constexpr int32_t MF_CHECKED = 0x8;
inline constexpr int32_t MF_POPUP = 0x10;
inline constexpr int32_t MF_SEPARATOR = 0x800;
inline constexpr int32_t MF_SYSMENU = 0x2000;

// Window procedures
inline constexpr int32_t GWL_WNDPROC = -4;
int32_t AddressOf(WindowProc proc);  // the procedure's 32-bit value, the same at every call
// Installs a procedure; returns the previous one (0 for an unknown window or index).
int32_t SetWindowLongA(int32_t hWnd, int32_t nIndex, int32_t dwNewLong);
int32_t CallWindowProcA(int32_t lpPrevWndFunc, int32_t hWnd, int32_t uMsg, int32_t wParam,
                        int32_t lParam);
// Sends a message through the window's procedure chain now.
int32_t SendMessageA(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

// Menus
int32_t GetMenu(int32_t hWnd);  // the menu bar's handle, 0 without one

// Place and z-order
inline constexpr int32_t HWND_TOP = 0;
inline constexpr int32_t HWND_BOTTOM = 1;
inline constexpr int32_t HWND_TOPMOST = -1;
inline constexpr int32_t HWND_NOTOPMOST = -2;
inline constexpr int32_t SWP_NOSIZE = 0x1;
inline constexpr int32_t SWP_NOMOVE = 0x2;
inline constexpr int32_t SWP_NOZORDER = 0x4;
inline constexpr int32_t SWP_NOACTIVATE = 0x10;
inline constexpr int32_t SWP_SHOWWINDOW = 0x40;
inline constexpr int32_t SWP_HIDEWINDOW = 0x80;
int32_t GetWindowRect(int32_t hWnd, RECT* lpRect);  // outer rectangle, screen pixels
// SWP_SHOWWINDOW shows a hidden window and activates it unless SWP_NOACTIVATE; a window already
// shown keeps or leaves the activation as it is.
int32_t SetWindowPos(int32_t hWnd, int32_t hWndInsertAfter, int32_t X, int32_t Y, int32_t cx,
                     int32_t cy, int32_t uFlags);
// The least outer size a window can be sized to with its title bar and buttons still showing, in
// pixels; 0 for any other index.
inline constexpr int32_t SM_CXMINTRACK = 34;
inline constexpr int32_t SM_CYMINTRACK = 35;
int32_t GetSystemMetrics(int32_t nIndex);

// An outline moving from one rectangle to the other, about 200 ms, taking no user input.
inline constexpr int32_t IDANI_CAPTION = 3;
int32_t DrawAnimatedRects(int32_t hWnd, int32_t idAni, const RECT* lprcFrom, const RECT* lprcTo);

// Notification-area icon. The record: cbSize at 0, hWnd 4, uID 8, uFlags 12, uCallbackMessage 16,
// hIcon 20, szTip (64 bytes, code page 932, up to its first NUL) at 24. Returns 0 when there is no
// notification area, the icon is already placed, or there is nothing to remove. An icon added
// without a notification area still appears once one does, and again after it restarts.
inline constexpr int32_t NIM_ADD = 0;
inline constexpr int32_t NIM_DELETE = 2;
inline constexpr int32_t NIF_MESSAGE = 1;
inline constexpr int32_t NIF_ICON = 2;
inline constexpr int32_t NIF_TIP = 4;
int32_t Shell_NotifyIconA(int32_t dwMessage, const void* lpData);

// Writes one pixel into a window's drawing surface; shown at the next repaint.
int32_t SetPixelV(int32_t hdc, int32_t X, int32_t Y, int32_t crColor);
