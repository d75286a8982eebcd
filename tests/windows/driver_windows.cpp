#include "tests/gui/driver.h"

#include <gtest/gtest.h>

#include <string>

#include "end_of_tests.h"
#include "platform/forms/control.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"

namespace {

HWND WindowOf(Form& form) {
    return forms_detail::FromHandle<HWND>(form.hWnd());
}

struct Search {
    std::wstring caption;
    HWND found = nullptr;
};

BOOL CALLBACK MatchCaption(HWND child, LPARAM lParam) {
    auto* search = reinterpret_cast<Search*>(lParam);
    wchar_t text[256] = {};
    GetWindowTextW(child, text, 256);
    if (search->caption == text) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

// The thread's keys as GetKeyState reads them, with these held down.
void HoldModifiers(int shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = (shift & vbShiftMask) ? 0x80 : 0;
    keys[VK_CONTROL] = (shift & vbCtrlMask) ? 0x80 : 0;
    keys[VK_MENU] = (shift & vbAltMask) ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

void driver::ProcessEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    forms_detail::DestroyBuried();
}

bool driver::WaitFor(const std::function<bool()>& done, int milliseconds) {
    const DWORD start = GetTickCount();
    ProcessEvents();
    while (!done()) {
        if (GetTickCount() - start > DWORD(milliseconds)) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        ProcessEvents();
    }
    return true;
}

bool driver::WaitActive(Form& form) {
    return WaitFor([&form] { return GetActiveWindow() == WindowOf(form); }, 5000);
}

bool driver::Topmost(Form& form) {
    return (GetWindowLongW(WindowOf(form), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The button takes the press and the release as from the mouse.
void driver::Click(Form& form, std::u16string_view caption) {
    Search search{std::wstring(caption.begin(), caption.end())};
    EnumChildWindows(WindowOf(form), &MatchCaption, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        ADD_FAILURE() << "no button of that caption";
        return;
    }
    SendMessageW(search.found, BM_CLICK, 0, 0);
}

// Posted as the keyboard posts them, each to the control that has the focus then, so that the
// message loop makes the character before the key comes up.
void driver::PressKey(int keyCode, int shift) {
    if (!GetFocus()) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    HoldModifiers(shift);
    const LPARAM scan = LPARAM(MapVirtualKeyW(UINT(keyCode), MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(GetFocus(), WM_KEYDOWN, WPARAM(keyCode), 1 | scan);
    ProcessEvents();
    if (const HWND focus = GetFocus()) {
        PostMessageW(focus, WM_KEYUP, WPARAM(keyCode), LPARAM(1 | scan | 0xC0000000u));
        ProcessEvents();
    }
    HoldModifiers(0);
}

void DestroyWindowsLeft() {
    forms_detail::DestroyAllForms();
}
