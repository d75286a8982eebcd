// Window services of the program: z-order, the notification-area icon, and the subclass
// procedure of the main window (docking, tray messages, menu hints).
#pragma once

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

inline constexpr int32_t kTrayCallbackMessage = 1025;  // WM_USER + 1
inline constexpr int32_t kMenuHintOffset = 100;        // menu entry n has hint string n + 100

// State of the subclass procedure, kept for the whole run.
inline int32_t PrevWndProc = 0;
inline int32_t MainMenuHandle = 0;
inline Label* StatusTarget = nullptr;
inline int32_t DockedBottom = 0;  // twips, the place last given to the result window
inline int32_t DockedLeft = 0;
inline bool MenuHintBusy = false;

void HookMainWindow();
void UnhookMainWindow();
int32_t MainWindowProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

// The two 16-bit halves of a message parameter, each sign-extended.
int32_t LoWordOf(int32_t value);
int32_t HiWordOf(int32_t value);
