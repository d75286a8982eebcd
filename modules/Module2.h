// Window services of the program: z-order, the notification-area icon, and the subclass
// procedure of the main window (docking, tray messages, menu hints).
#pragma once

#include <cstddef>
#include <cstdint>

class Form;
class Label;

// 3 brings the window to the top, 0 takes it out of the topmost band, any other value makes it
// topmost. The window is shown; its place and size stay.
int32_t SetTopmost(Form& window, int32_t mode);

// The notification-area icon of the main window: identifier 1, callback message 1025, the
// application's title as tooltip. Both return Shell_NotifyIconA's result.
int32_t TrayAddIcon();
int32_t TrayDeleteIcon();

// The icon record as Shell_NotifyIconA takes it: the seven fields of the system's record, then
// two of the program's own that stay zero.
struct TrayIconRecord {
    int32_t cbSize;
    int32_t hWnd;
    int32_t uID;
    int32_t uFlags;
    int32_t uCallbackMessage;
    int32_t hIcon;
    char szTip[64];  // code page 932
    int32_t Reserved1;
    int32_t Reserved2;
};
static_assert(sizeof(TrayIconRecord) == 96);
static_assert(offsetof(TrayIconRecord, hWnd) == 4 && offsetof(TrayIconRecord, uID) == 8 &&
              offsetof(TrayIconRecord, uFlags) == 12 &&
              offsetof(TrayIconRecord, uCallbackMessage) == 16 &&
              offsetof(TrayIconRecord, hIcon) == 20 && offsetof(TrayIconRecord, szTip) == 24 &&
              offsetof(TrayIconRecord, Reserved1) == 88 &&
              offsetof(TrayIconRecord, Reserved2) == 92);

// The record of the main window's icon that TrayAddIcon (NIM_ADD) or TrayDeleteIcon (NIM_DELETE)
// passes.
TrayIconRecord MakeTrayRecord(int32_t message);

inline constexpr int32_t kTrayCallbackMessage = 1025;  // WM_USER + 1
inline constexpr int32_t kMenuHintOffset = 100;        // menu entry n has hint string n + 100

// State of the subclass procedure, kept for the whole run, all in one record so that a new run
// (a test) starts from Module2 = {}.
struct Module2State {
    int32_t PrevWndProc = 0;
    int32_t MainMenuHandle = 0;
    Label* StatusTarget = nullptr;
    int32_t DockedBottom = 0;  // twips, the place last given to the result window
    int32_t DockedLeft = 0;
    bool MenuHintBusy = false;
};
inline Module2State Module2;

void HookMainWindow();
void UnhookMainWindow();
int32_t MainWindowProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

// The two 16-bit halves of a message parameter, each sign-extended.
int32_t LoWordOf(int32_t value);
int32_t HiWordOf(int32_t value);
