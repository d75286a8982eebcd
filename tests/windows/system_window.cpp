/*
 * Makes a plain window and acts on it and on its notification icon directly through the system's
 * wide calls, so that tests can check the Win32 subset from outside. Handles cross as 32-bit
 * integers and are widened again for each call. Posted messages wait until DeliverPosted runs on
 * the thread that made the window.
 */
#include "system_window.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstring>

namespace {

// Widened through intptr_t, which extends the sign: on 64-bit, -2 becomes 0xFFFFFFFFFFFFFFFE, the
// form in which Windows widens a 32-bit handle.
HWND Hwnd(int32_t hWnd) {
    return reinterpret_cast<HWND>(intptr_t(hWnd));
}

const wchar_t kClass[] = L"MojikaekkoWin32SubsetTest";

}  // namespace

int32_t MakeSystemWindow() {
    // Registered once per process, on the first call, since registering the same class name again
    // would fail.
    static const ATOM registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        return RegisterClassW(&windowClass);
    }();
    (void)registered;
    const HWND hwnd = CreateWindowExW(0, kClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
    return int32_t(reinterpret_cast<intptr_t>(hwnd));
}

void DestroySystemWindow(int32_t hWnd) {
    DestroyWindow(Hwnd(hWnd));
}

std::u16string SystemWindowTitle(int32_t hWnd) {
    wchar_t title[256] = {};
    // At most 255 characters come back, the last place being kept for the NUL; on failure the
    // length is 0 and the string empty.
    const int length = GetWindowTextW(Hwnd(hWnd), title, 256);
    return std::u16string(reinterpret_cast<const char16_t*>(title), size_t(length));
}

bool SetTitleFromHighMemory(int32_t hWnd, const std::u16string& title) {
    const size_t bytes = (title.size() + 1) * sizeof(char16_t);
    void* place = nullptr;
    // An address already in use makes VirtualAlloc return null, and the loop moves on by 4 GiB,
    // staying below 256 GiB: 62 tries at most.
    if constexpr (sizeof(void*) == 8) {
        // Tried from 8 GiB up until a free place is found.
        for (uintptr_t at = uintptr_t(2) << 32; !place && at < (uintptr_t(64) << 32);
             at += uintptr_t(1) << 32) {
            place = VirtualAlloc(reinterpret_cast<void*>(at), bytes, MEM_RESERVE | MEM_COMMIT,
                                 PAGE_READWRITE);
        }
    } else {
        place = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    }
    if (!place) {
        return false;
    }
    std::memcpy(place, title.c_str(), bytes);
    // SendMessageW returns only when the text has been handled, so the memory can be released
    // right after.
    const LRESULT done = SendMessageW(Hwnd(hWnd), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(place));
    VirtualFree(place, 0, MEM_RELEASE);
    return done == TRUE;
}

bool HasSystemProcedure(int32_t hWnd) {
    // Asked with the wide call, as the class was registered: a call of the other character set may
    // get a handle in place of the address.
    return GetWindowLongPtrW(Hwnd(hWnd), GWLP_WNDPROC) ==
           reinterpret_cast<LONG_PTR>(&DefWindowProcW);
}

void PostToWindow(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    // wParam is widened with zeros and lParam with its sign, so -1 arrives as 0xFFFFFFFF in the
    // first and still as -1 in the second.
    PostMessageW(Hwnd(hWnd), UINT(uMsg), WPARAM(uint32_t(wParam)), LPARAM(lParam));
}

void DeliverPosted() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageW(&msg);
    }
}

namespace {
NOTIFYICONDATAW IconRecord(int32_t hWnd, int32_t uID) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = Hwnd(hWnd);
    data.uID = UINT(uID);
    return data;
}
}  // namespace

bool SystemHasIcon(int32_t hWnd, int32_t uID) {
    // uFlags stays 0, so the modify changes nothing and succeeds only if the icon exists.
    NOTIFYICONDATAW data = IconRecord(hWnd, uID);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != 0;
}

void SystemRemoveIcon(int32_t hWnd, int32_t uID) {
    NOTIFYICONDATAW data = IconRecord(hWnd, uID);
    Shell_NotifyIconW(NIM_DELETE, &data);
}

namespace {
BOOL CALLBACK TellTrayStart(HWND hwnd, LPARAM) {
    // The shell registers the same string, and equal strings get the same message number.
    // Returning TRUE keeps the enumeration going to the next window.
    SendMessageW(hwnd, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    return TRUE;
}
}  // namespace

void BroadcastTrayStart() {
    // Sent to this program's windows alone: a broadcast waits on every window of the desktop.
    EnumThreadWindows(GetCurrentThreadId(), TellTrayStart, 0);
}
