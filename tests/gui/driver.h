#pragma once
// What a test does to or asks of the windows beyond the forms API, as a person would, the same
// on every backend: driver_qt.cpp over Qt, tests/windows/driver_windows.cpp over the system's
// windows.

#include <cstdint>
#include <functional>
#include <string_view>

class Form;

namespace driver {
// Delivers what the toolkit has queued: posted messages, windows waiting to be destroyed.
void ProcessEvents();
// Delivers events until done, for at most the milliseconds given; whether it got done.
bool WaitFor(const std::function<bool()>& done, int milliseconds);
bool WaitActive(Form& form);  // until it is the active window
// The window stays above the windows that do not.
bool Topmost(Form& form);
// The mouse pointer moved, by the window system, to this point of the window's client area
// (twips).
void MoveMouse(Form& form, int32_t x, int32_t y);
// A left click on the button of the window that shows this caption.
void Click(Form& form, std::u16string_view caption);
// The entry chosen from the window's menu of that caption ("" for its popup menu, the one kept
// out of the menu bar), as the mouse chooses it.
void Choose(Form& form, const char* menu, const char* item);
// Whether the entry of the window's menu bar shows its check mark.
bool MenuChecked(Form& form, const char* menu, const char* item);
// The window's close box.
void CloseBox(Form& form);
inline constexpr int kKeyTab = 9;  // a vbKey code the forms API has no name for
// The key (a vbKey code) pressed and released in the control that has the focus, with the
// modifiers (vbShiftMask, vbCtrlMask, vbAltMask) held.
void PressKey(int keyCode, int shift);
}  // namespace driver
