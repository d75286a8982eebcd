#include "tests/gui/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ansi/utf8.h"
#include "platform/forms/control.h"
#include "platform/forms/menu.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "test_desktop.h"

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

// The system's pointer itself, so that the system finds the window under it.
void driver::MoveMouse(Form& form, int32_t x, int32_t y) {
    POINT at{forms_detail::ToPixels(x), forms_detail::ToPixels(y)};
    ClientToScreen(WindowOf(form), &at);
    SetCursorPos(at.x, at.y);
    ProcessEvents();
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

namespace {

// The entries of a top-level menu are the ones numbered after it up to the next, as the menus
// are numbered in tree order.
const Menu* EntryOf(Form& form, const char* menu, const char* item) {
    const auto& d = forms_detail::ImplOf(form);
    const std::u16string menuCaption = DecodeUtf8(menu), itemCaption = DecodeUtf8(item);
    const auto top = std::find_if(d.topMenus.begin(), d.topMenus.end(), [&](const Menu* m) {
        return menuCaption.empty() ? !m->Visible() : m->Caption() == menuCaption;
    });
    if (top == d.topMenus.end()) {
        ADD_FAILURE() << "no menu " << menu;
        return nullptr;
    }
    const int32_t first = (*top)->Id();
    int32_t next = int32_t(d.menusInOrder.size()) + 1;
    for (const Menu* m : d.topMenus) {
        if (m->Id() > first && m->Id() < next) {
            next = m->Id();
        }
    }
    for (int32_t id = first + 1; id < next; ++id) {
        if (d.menusInOrder[size_t(id - 1)]->Caption() == itemCaption) {
            return d.menusInOrder[size_t(id - 1)];
        }
    }
    // Entries made with After are numbered after the whole tree: found by their caption alone.
    for (const Menu* m : d.addedMenus) {
        if (m->Caption() == itemCaption) {
            return m;
        }
    }
    ADD_FAILURE() << "no menu item " << item << " in " << menu;
    return nullptr;
}

}  // namespace

// A greyed entry cannot be chosen.
void driver::Choose(Form& form, const char* menu, const char* item) {
    if (const Menu* entry = EntryOf(form, menu, item); entry && entry->Enabled()) {
        SendMessageW(WindowOf(form), WM_COMMAND, MAKEWPARAM(entry->Id(), 0), 0);
    }
}

// The check mark the menu bar's menus show.
bool driver::MenuChecked(Form& form, const char* menu, const char* item) {
    const Menu* entry = EntryOf(form, menu, item);
    return entry && (GetMenuState(GetMenu(WindowOf(form)), UINT(entry->Id()), MF_BYCOMMAND) &
                     MF_CHECKED) != 0;
}

void driver::CloseBox(Form& form) {
    SendMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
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

void PutPointerAway() {
    SetCursorPos(0, 0);
    driver::ProcessEvents();
}

void DestroyWindowsLeft() {
    forms_detail::DestroyAllForms();
}
