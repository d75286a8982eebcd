/*
 * Carries what every kind of control shares: a system window, its place, look and state, and its
 * entry in the form. The window starts on a hidden parking window; the Control constructor then
 * moves it into the container, lists it with the form, attaches a ControlEvents and applies the
 * properties. Fields keep the program's values, places in twips, while the window is given pixels.
 * The destructor first takes the control out of the form, then ends its events, then destroys the
 * window.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace forms_detail {

namespace {

// An edit control and a list box tell the window they were made on about themselves (EN_CHANGE,
// LBN_SELCHANGE, colours) wherever they are placed later: the parking window passes that on.
LRESULT CALLBACK ParkingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    LRESULT result = 0;
    // The child is found by the handle in the message, so its own ControlEvents answers although
    // its container is by now another window.
    if (AnswerChild(hwnd, msg, wParam, lParam, result)) {
        return result;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

}  // namespace

HWND ParkingWindow() {
    // Made once, when the first control needs it, and kept; without WS_VISIBLE it stays hidden.
    static HWND parking = [] {
        HWND hwnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
        SetWindowSubclass(hwnd, ParkingProc, 1, 0);
        return hwnd;
    }();
    return parking;
}

Native* NewControlWindow(const wchar_t* windowClass, const std::u16string& text, DWORD style,
                         DWORD exStyle) {
    // A WS_CHILD window must have a parent when it is created, and the container is not known
    // here. It is 0 by 0 until the Control constructor places it.
    return ToNative(CreateWindowExW(exStyle, windowClass, Wide(text),
                                    WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, ParkingWindow(),
                                    nullptr, GetModuleHandleW(nullptr), nullptr));
}

}  // namespace forms_detail

// A control whose properties name no font takes the form's.
Control::Control(Container* parent, const ControlProps& p, forms_detail::Native* native)
    : form_(parent->form_),
      widget_(native),
      visible_(p.Visible),
      enabled_(p.Enabled),
      tag_(p.Tag),
      tabIndex_(p.TabIndex),
      toolTip_(p.ToolTipText),
      foreColor_(p.ForeColor),
      backColor_(p.BackColor),
      font_(p.Font.value_or(parent->form_->Font())),
      mousePointer_(p.MousePointer) {
    left_ = p.Left;
    top_ = p.Top;
    width_ = p.Width;
    height_ = p.Height;
    HWND hwnd = ToHwnd(native);
    // Comes before ApplyGeometry, because MoveWindow counts a child's place from its parent's
    // client area.
    SetParent(hwnd, ToHwnd(parent->area_));
    ImplOf(*form_).controls.push_back(this);
    // Its constructor ties it to the window, so Of(hwnd) finds it from here on. The constructors
    // of the derived kinds rely on that when they set Command.
    new ControlEvents(this, hwnd);  // the window owns it: ~Control deletes it
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font_)), FALSE);
    if (!toolTip_.empty()) {
        ImplOf(*form_).SetToolTip(hwnd, toolTip_);
    }
    EnableWindow(hwnd, enabled_);
    ApplyGeometry();
    ::ShowWindow(hwnd, visible_ ? SW_SHOWNA : SW_HIDE);
}

Control::~Control() {
    Form::Impl& d = ImplOf(*form_);
    // The form forgets the control before the window goes, so no focus change or Tab during the
    // destruction can lead back to it.
    std::erase(d.controls, this);
    std::erase(d.tabOrder, this);
    if (d.activeControl == this) {
        d.activeControl = nullptr;
    }
    if (d.firstFocus == this) {
        d.firstFocus = nullptr;
    }
    if (d.focusWhenActivated == this) {
        d.focusWhenActivated = nullptr;
    }
    HWND hwnd = ToHwnd(widget_);
    if (!toolTip_.empty()) {
        d.SetToolTip(hwnd, u"");  // takes its tool out
    }
    // Must come before DestroyWindow, which still sends messages such as WM_KILLFOCUS: Handle
    // would pass them to a control whose derived part is already gone.
    delete ControlEvents::Of(hwnd);
    DestroyWindow(hwnd);
}

void Control::ApplyGeometry() {
    // A negative size becomes 0 for the window only; width_ and height_ keep what was set.
    MoveWindow(ToHwnd(widget_), ToPixels(left_), ToPixels(top_), std::max(0, ToPixels(width_)),
               std::max(0, ToPixels(height_)), TRUE);
}

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    ::ShowWindow(ToHwnd(widget_), visible ? SW_SHOWNA : SW_HIDE);
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    EnableWindow(ToHwnd(widget_), enabled);
}

void Control::SetToolTipText(std::u16string text) {
    toolTip_ = std::move(text);
    ImplOf(*form_).SetToolTip(ToHwnd(widget_), toolTip_);
}

void Control::SetForeColor(Colour colour) {
    foreColor_ = colour;
    ApplyColours();
}

void Control::SetBackColor(Colour colour) {
    backColor_ = colour;
    ApplyColours();
}

void Control::SetFont(const FontSpec& font) {
    font_ = font;
    SendMessageW(ToHwnd(widget_), WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font_)), TRUE);
}

void Control::SetMousePointer(int pointer) {
    // Nothing is sent to the window: ControlEvents reads the value at the next WM_SETCURSOR.
    mousePointer_ = pointer;
}

// A hidden window's control gets the focus when the window is next activated.
void Control::SetFocus() {
    Form::Impl& d = ImplOf(*form_);
    HWND window = d.hwnd;
    if (!IsWindowVisible(window)) {
        // Only the last control asked for is remembered; ~Control clears it if that control goes
        // first.
        d.focusWhenActivated = this;
        return;
    }
    if (GetActiveWindow() != window) {
        SetForegroundWindow(window);
        SetActiveWindow(window);
    }
    ::SetFocus(ToHwnd(widget_));
}

// Colours come from the parent's WM_CTLCOLOR... answer: drawn again, the control asks anew.
void Control::ApplyColours() {
    InvalidateRect(ToHwnd(widget_), nullptr, TRUE);
}
