#pragma once
// A top-level window of the system's own for the Win32 subset's tests, through calls in plain
// types (this header meets win32.h, which windows.h cannot).

#include <cstdint>
#include <string>

int32_t MakeSystemWindow();  // hidden, with the system's default procedure
void DestroySystemWindow(int32_t hWnd);
std::u16string SystemWindowTitle(int32_t hWnd);
// Sets the title with WM_SETTEXT from text placed above 4 GiB where the build is 64-bit, so
// that a pointer cut to 32 bits on its way would miss it. True when it went through.
bool SetTitleFromHighMemory(int32_t hWnd, const std::u16string& title);
bool HasSystemProcedure(int32_t hWnd);  // the window's procedure is the system's default again
void PostToWindow(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);
void DeliverPosted();  // dispatches what is queued for this thread

// The notification area as the system holds it.
bool SystemHasIcon(int32_t hWnd, int32_t uID);
void SystemRemoveIcon(int32_t hWnd, int32_t uID);  // as a shell that restarts loses it
void BroadcastTrayStart();                         // as the shell says a new area has started
