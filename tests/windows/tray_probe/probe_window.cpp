// A small Windows program for the desktop tier: one window, the program's icon in the
// notification area through the Win32 subset, the window's title saying what reached it.

#include "probe_window.h"

#include <windows.h>

#include "probe_tray.h"

namespace {

// Set once in main; the functions below work on it, so they need the window to exist first.
HWND window = nullptr;

// The end of the chain: the procedure StartProbe puts in front passes its messages on to this one.
// Destroying the window ends the loop in main.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

int32_t ProbeWindow() {
    return int32_t(reinterpret_cast<intptr_t>(window));
}

int32_t ProbeIcon() {
    // "#1" means the resource with the number 1. LoadIconW gives a shared icon, which nobody has
    // to destroy.
    return int32_t(reinterpret_cast<intptr_t>(LoadIconW(GetModuleHandleW(nullptr), L"#1")));
}

void SetProbeTitle(const std::u16string& title) {
    SetWindowTextW(window, reinterpret_cast<const wchar_t*>(title.c_str()));
}

int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = HICON(intptr_t(ProbeIcon()));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour stands in for a brush only as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MojikaekkoTrayProbe";
    RegisterClassW(&windowClass);
    window = CreateWindowExW(0, windowClass.lpszClassName, L"tray probe", WS_OVERLAPPEDWINDOW,
                             CW_USEDEFAULT, CW_USEDEFAULT, 400, 200, nullptr, nullptr,
                             windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    // Must follow the window's creation, as it subclasses that window and hands its handle to the
    // notification area.
    StartProbe();
    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; comparing with 0 ends the loop on both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
