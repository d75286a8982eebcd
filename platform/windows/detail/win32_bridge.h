#pragma once
// The system's calls behind the Win32 subset (platform/win32/win32.h) in plain types, since that
// header and windows.h cannot meet in one file. Handles are the program's 32-bit values; the
// system's are those sign-extended.

#include <cstdint>
#include <string>

namespace win32_bridge {

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

bool IsProgramWindow(int32_t hWnd);  // a live window of this process

// Window procedures as the system holds them (opaque), and the one of ours that hands every
// message to dispatch in 32-bit values.
using Dispatch = int32_t (*)(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);
void* WindowProcOf(int32_t hWnd);
void SetWindowProc(int32_t hWnd, void* proc);
void* DispatchingProc(Dispatch dispatch);
// Calls a system procedure. For the message being dispatched the system's own wide parameters
// and answer go through, not their 32-bit cuts.
int32_t CallSystemProc(void* proc, int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);
int32_t SendToWindow(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

int32_t MenuOf(int32_t hWnd);
bool WindowRect(int32_t hWnd, Rect& rect);
bool PlaceWindow(int32_t hWnd, int32_t insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy,
                 int32_t flags);
int32_t Metric(int32_t index);
bool AnimateCaption(int32_t hWnd, int32_t kind, const Rect& from, const Rect& to);
bool PutPixel(int32_t hdc, int32_t x, int32_t y, int32_t colour);

struct TrayIcon {
    int32_t hWnd;
    int32_t uID;
    int32_t uFlags;
    int32_t uCallbackMessage;
    int32_t hIcon;
    std::u16string tip;
};
bool NotifyIcon(int32_t message, const TrayIcon& icon);
bool TrayPresent();  // the shell's notification area is there
// Calls restarted whenever a notification area starts, for a new one holds no icon.
void WatchTrayStarts(void (*restarted)());

}  // namespace win32_bridge
