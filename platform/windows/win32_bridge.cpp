/*
 * Carries window, drawing and tray calls between the program's 32-bit values and the native types,
 * widening on the way in and narrowing on the way out. For subclassed windows, Dispatching puts
 * each message on a stack while the program's dispatcher runs, and CallSystemProc looks there to
 * give the system back the full-width parameters that the program saw cut to 32 bits. The stack,
 * the dispatcher and the tray callback are shared by the whole process without a lock, so the
 * calls belong on one thread.
 */
#include "platform/windows/detail/win32_bridge.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <vector>

namespace win32_bridge {

namespace {

// The cast through intptr_t extends the sign, so -1 as insertAfter in PlaceWindow still means
// HWND_TOPMOST in a 64-bit process.
HWND Hwnd(int32_t hWnd) {
    return reinterpret_cast<HWND>(intptr_t(hWnd));
}

int32_t Handle(HWND hwnd) {
    return int32_t(reinterpret_cast<intptr_t>(hwnd));
}

// A message on its way through the program's procedure, with what the system gave and answered.
struct Delivery {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    // CallSystemProc fills in these two; answered tells a system answer of 0 from no answer.
    LRESULT answer = 0;
    bool answered = false;
};

// Messages nest when a procedure sends another one, so the last entry is the innermost. The
// entries point to locals of Dispatching, which removes its own before it returns.
std::vector<Delivery*>& Deliveries() {
    static std::vector<Delivery*> deliveries;
    return deliveries;
}

Dispatch dispatchTo = nullptr;

LRESULT CALLBACK Dispatching(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Delivery delivery{hwnd, msg, wParam, lParam};
    Deliveries().push_back(&delivery);
    const int32_t answer =
        dispatchTo(Handle(hwnd), int32_t(msg), int32_t(uint32_t(wParam)), int32_t(lParam));
    Deliveries().pop_back();
    // The program passes the system's answer on in 32 bits; a pointer or handle may be wider.
    return delivery.answered && int32_t(delivery.answer) == answer ? delivery.answer
                                                                   : LRESULT(answer);
}

RECT SystemRect(const Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

}  // namespace

bool IsProgramWindow(int32_t hWnd) {
    DWORD process = 0;
    // A zero thread id covers a window that is destroyed between the two calls.
    return IsWindow(Hwnd(hWnd)) && GetWindowThreadProcessId(Hwnd(hWnd), &process) != 0 &&
           process == GetCurrentProcessId();
}

void* WindowProcOf(int32_t hWnd) {
    // The value may be a handle instead of an address, so it has to be called through
    // CallWindowProcW.
    return reinterpret_cast<void*>(GetWindowLongPtrW(Hwnd(hWnd), GWLP_WNDPROC));
}

void SetWindowProc(int32_t hWnd, void* proc) {
    SetWindowLongPtrW(Hwnd(hWnd), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

// The dispatcher is stored before the address is handed out, as Dispatching calls it
// unconditionally. The address is the same each time, so callers can compare it with a window's
// current procedure.
void* DispatchingProc(Dispatch dispatch) {
    dispatchTo = dispatch;
    return reinterpret_cast<void*>(&Dispatching);
}

int32_t CallSystemProc(void* proc, int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    Delivery* delivery = Deliveries().empty() ? nullptr : Deliveries().back();
    // Only the innermost message with all four values unchanged counts as passed on; a program
    // that alters one gets its own values sent.
    const bool passedOn =
        delivery && Handle(delivery->hwnd) == hWnd && int32_t(delivery->msg) == uMsg &&
        int32_t(uint32_t(delivery->wParam)) == wParam && int32_t(delivery->lParam) == lParam;
    // Otherwise wParam is extended with zeros and lParam with its sign: -1 becomes 0xFFFFFFFF in
    // the first and stays -1 in the second.
    const WPARAM w = passedOn ? delivery->wParam : WPARAM(uint32_t(wParam));
    const LPARAM l = passedOn ? delivery->lParam : LPARAM(lParam);
    const LRESULT answer =
        CallWindowProcW(reinterpret_cast<WNDPROC>(proc), Hwnd(hWnd), UINT(uMsg), w, l);
    // The record is still alive here: messages nested in the call above have pushed and popped
    // their own.
    if (passedOn) {
        delivery->answer = answer;
        delivery->answered = true;
    }
    return int32_t(answer);
}

int32_t SendToWindow(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    return int32_t(SendMessageW(Hwnd(hWnd), UINT(uMsg), WPARAM(uint32_t(wParam)), LPARAM(lParam)));
}

int32_t MenuOf(int32_t hWnd) {
    return int32_t(reinterpret_cast<intptr_t>(GetMenu(Hwnd(hWnd))));
}

bool WindowRect(int32_t hWnd, Rect& rect) {
    RECT r{};
    // On failure rect keeps what the caller had in it.
    if (!GetWindowRect(Hwnd(hWnd), &r)) {
        return false;
    }
    rect = Rect{r.left, r.top, r.right, r.bottom};
    return true;
}

bool PlaceWindow(int32_t hWnd, int32_t insertAfter, int32_t x, int32_t y, int32_t cx, int32_t cy,
                 int32_t flags) {
    return SetWindowPos(Hwnd(hWnd), Hwnd(insertAfter), x, y, cx, cy, UINT(flags)) != 0;
}

int32_t Metric(int32_t index) {
    return GetSystemMetrics(index);
}

bool AnimateCaption(int32_t hWnd, int32_t kind, const Rect& from, const Rect& to) {
    const RECT systemFrom = SystemRect(from);
    const RECT systemTo = SystemRect(to);
    return DrawAnimatedRects(Hwnd(hWnd), kind, &systemFrom, &systemTo) != 0;
}

bool PutPixel(int32_t hdc, int32_t x, int32_t y, int32_t colour) {
    return SetPixelV(reinterpret_cast<HDC>(intptr_t(hdc)), x, y, COLORREF(uint32_t(colour))) != 0;
}

bool NotifyIcon(int32_t message, const TrayIcon& icon) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Hwnd(icon.hWnd);
    data.uID = UINT(icon.uID);
    // Other flags are masked off, since their fields in data stay zero.
    data.uFlags = UINT(icon.uFlags) & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
    data.uCallbackMessage = UINT(icon.uCallbackMessage);
    data.hIcon = reinterpret_cast<HICON>(intptr_t(icon.hIcon));
    // One unit is left for the terminator, which the zeroed data supplies: with a 128-unit szTip,
    // a tip of 200 units is cut to 127.
    const size_t length = std::min(icon.tip.size(), std::size(data.szTip) - 1);
    std::copy_n(icon.tip.begin(), length, data.szTip);
    return Shell_NotifyIconW(DWORD(message), &data) != 0;
}

bool TrayPresent() {
    return FindWindowW(L"Shell_TrayWnd", nullptr) != nullptr;
}

namespace {

void (*trayStarted)() = nullptr;

// The shell tells every top-level window when its notification area starts.
LRESULT CALLBACK TrayWatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The number is assigned at run time and is the same for every process that registers this
    // name, so one lookup serves all messages.
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (msg == taskbarCreated && trayStarted) {
        trayStarted();
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

// The first call makes the window; later calls only replace the callback, and null silences it.
// The window belongs to the thread of the first call, which must keep handling messages for the
// callback to run.
void WatchTrayStarts(void (*restarted)()) {
    trayStarted = restarted;
    static const HWND watcher = [] {
        WNDCLASSW watchClass{};
        watchClass.lpfnWndProc = TrayWatch;
        watchClass.hInstance = GetModuleHandleW(nullptr);
        watchClass.lpszClassName = L"MojikaekkoTrayWatch";
        RegisterClassW(&watchClass);
        // Top-level and never shown: a message-only window hears no broadcast.
        return CreateWindowExW(0, watchClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                               nullptr, watchClass.hInstance, nullptr);
    }();
    (void)watcher;
}

}  // namespace win32_bridge
