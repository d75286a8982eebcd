/*
 * Keeps a window and the values the program reads for it in step. Position and size are held in
 * twips; ApplyGeometry turns them into pixels for the window, and SyncFromWindow takes changes
 * made from outside back. The constructor makes the window hidden, and FinishLayout, run once
 * before the first showing, builds the menus, settles the Tab order and the outer size, and opens
 * the way for Resize. The Impl also remembers which form and which control were last active, so
 * that their events come on a real change only.
 */
#include "platform/forms/form.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/menu_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/registry.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

// The tool windows return before the boxes are added, so MinButton and MaxButton count only for
// vbFixedSingleWindow and the default, sizable border. WS_CLIPCHILDREN keeps the form's own
// painting off its controls.
DWORD StyleFor(const FormProps& p) {
    DWORD style = WS_CLIPCHILDREN;
    switch (p.BorderStyle) {
        case 0:
            return style | WS_POPUP;
        case vbFixedToolWindow:
            return style | WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
        case vbSizableToolWindow:
            return style | WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
        case vbFixedSingleWindow:
            style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
            break;
        default:
            style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
            break;
    }
    return style | (p.MinButton ? WS_MINIMIZEBOX : 0) | (p.MaxButton ? WS_MAXIMIZEBOX : 0);
}

DWORD ExStyleFor(const FormProps& p) {
    const bool tool = p.BorderStyle == vbFixedToolWindow || p.BorderStyle == vbSizableToolWindow;
    return tool ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW;
}

// The form that was last told of its activation. It is not cleared when another program comes to
// the front, so returning from there raises no second Activate.
Form*& LastActive() {
    static Form* form = nullptr;
    return form;
}

}  // namespace

// ---- Form::Impl

Form::Impl::Impl(Form* f, const FormProps& p)
    : form(f), props(p), style(StyleFor(p)), exStyle(ExStyleFor(p)) {}

// Measures frame, caption and menu bar on the real window, in pixels: an outer left edge at 100
// and a client left edge at 108 give a left margin of 8. A minimised window keeps the margins it
// had.
void Form::Impl::UpdateMargins() {
    if (IsIconic(hwnd)) {
        return;
    }
    RECT outer, client;
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    margins = {client.left - outer.left, client.top - outer.top, outer.right - client.right,
               outer.bottom - client.bottom};
}

void Form::Impl::FinishLayout() {
    if (laidOut) {
        return;
    }
    BuildMenuBar();
    tabOrder = controls;
    // A negative index sorts last and equal ones keep their order in controls: 2, -1, 0 becomes 0,
    // 2, -1.
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [](Control* a, Control* b) {
        return (a->tabIndex_ < 0 ? INT_MAX : a->tabIndex_) <
               (b->tabIndex_ < 0 ? INT_MAX : b->tabIndex_);
    });
    for (Control* c : tabOrder) {
        const ControlEvents* events = ControlEvents::Of(ToHwnd(c->widget_));
        // A control without a TabStop function counts as a stop. Whether it is visible and enabled
        // is asked only when it is to get the focus.
        if (!events->TabStop || events->TabStop()) {
            firstFocus = c;
            break;
        }
    }
    // Once the program or the user has set a size, that size stands and the client size of the
    // props is passed over.
    if (!sizeSet) {
        // The menu bar's height depends on the width it wraps in: the width first.
        UpdateMargins();
        form->width_ = ToTwips(ToPixels(props.ClientWidth) + margins.left + margins.right);
        ApplyGeometry();
        UpdateMargins();
        form->height_ = ToTwips(ToPixels(props.ClientHeight) + margins.top + margins.bottom);
    }
    ApplyGeometry();
    UpdateMargins();
    laidOut = true;  // from here on every change of size raises Resize
    RECT client;
    GetClientRect(hwnd, &client);
    // Records this size as already reported, so that a WM_SIZE which changes nothing raises no
    // Resize.
    resized = {form->width_, form->height_, client.right, client.bottom, false};
}

void Form::Impl::ApplyGeometry() {
    // SetWindowPos sends WM_MOVE and WM_SIZE before it returns. Without this flag SyncFromWindow
    // could write rounded pixels over the program's twips: at 15 twips to the pixel, a width of
    // 1000 would read back as 990 or 1005.
    applying = true;
    SetWindowPos(hwnd, nullptr, ToPixels(form->left_), ToPixels(form->top_),
                 std::clamp(ToPixels(form->width_), 0, 32767),
                 std::clamp(ToPixels(form->height_), 0, 32767), SWP_NOZORDER | SWP_NOACTIVATE);
    applying = false;
}

void Form::Impl::SyncFromWindow() {
    UpdateMargins();
    if (applying || IsIconic(hwnd)) {
        return;  // what the program set reads back as set
    }
    RECT r;
    GetWindowRect(hwnd, &r);
    // Each value is replaced only if its pixels really differ, so a window that the user merely
    // moves keeps the exact twips of its width and height.
    if (r.left != ToPixels(form->left_)) {
        form->left_ = ToTwips(r.left);
    }
    if (r.top != ToPixels(form->top_)) {
        form->top_ = ToTwips(r.top);
    }
    if (r.right - r.left != ToPixels(form->width_)) {
        form->width_ = ToTwips(r.right - r.left);
        sizeSet = true;
    }
    if (r.bottom - r.top != ToPixels(form->height_)) {
        form->height_ = ToTwips(r.bottom - r.top);
        sizeSet = true;
    }
}

// Repeats the current size as a WM_SIZE where the system sends none. Being a message, it also
// passes through a procedure that the program has put in front.
void Form::Impl::SendSize() {
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessageW(hwnd, WM_SIZE, IsIconic(hwnd) ? SIZE_MINIMIZED : SIZE_RESTORED,
                 MAKELPARAM(client.right, client.bottom));
}

void Form::Impl::SizeReported(bool always) {
    if (!laidOut) {
        return;
    }
    RECT client;
    GetClientRect(hwnd, &client);
    const Resized now{form->width_, form->height_, client.right, client.bottom,
                      IsIconic(hwnd) != 0};
    if (!always && now == resized) {
        return;
    }
    // Stored before the handler runs: a handler that sets the size again comes back through here,
    // and the chain ends when the size no longer changes.
    resized = now;
    if (form->Resize) {
        form->Resize();
    }
}

void Form::Impl::Activated() {
    if (LastActive() != form) {
        // Set before the handler, so that an activation caused by the handler itself does not
        // raise Activate again.
        LastActive() = form;
        if (form->Activate) {
            form->Activate();
        }
    }
}

// Activation gives the focus back to the control that had it, or at first to the first in the
// Tab order; a window without one keeps it itself.
bool Form::Impl::FocusControl() {
    // A control noted here beforehand goes before the other two, but only once: the note is used
    // up even if that control turns out to be hidden or disabled.
    Control* target = std::exchange(focusWhenActivated, nullptr);
    if (!target) {
        target = activeControl ? activeControl : firstFocus;
    }
    if (!target || !IsWindowVisible(ToHwnd(target->widget_)) ||
        !IsWindowEnabled(ToHwnd(target->widget_))) {
        return false;
    }
    ::SetFocus(ToHwnd(target->widget_));
    return true;
}

void Form::Impl::ShowWindow(bool activate) {
    FinishLayout();
    if (!shownOnce) {
        shownOnce = true;
        // FinishLayout has just recorded this very size as reported, so without the flag the first
        // showing would raise no Resize.
        forceResize = true;
        SendSize();  // Resize at the first showing, before it is active
        forceResize = false;
    }
    int command = activate ? SW_SHOW : SW_SHOWNA;
    if (pendingState) {
        // A state set while the window was hidden decides the command for one showing: vbMinimized
        // without activation gives SW_SHOWMINNOACTIVE.
        command = *pendingState == vbMinimized ? (activate ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE)
                  : *pendingState == vbMaximized ? SW_SHOWMAXIMIZED
                                                 : (activate ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE);
        pendingState.reset();
    }
    ::ShowWindow(hwnd, command);
    if (activate) {
        BringWindowToTop(hwnd);
        SetForegroundWindow(hwnd);
        SetActiveWindow(hwnd);
    }
}

void Form::Impl::HideWindow() {
    ::ShowWindow(hwnd, SW_HIDE);
    // Cleared so that the next showing raises Activate again. Hiding may already have activated
    // another form of the program, and that one must stay recorded.
    if (LastActive() == form) {
        LastActive() = nullptr;
    }
}

// Presses the first Cancel button that is enabled and visible. The key counts as taken even if
// that button has no Click handler, and the window's procedure uses the answer to hold back the
// character that follows.
bool Form::Impl::HandleCancelKey(WPARAM key) {
    if (key != VK_ESCAPE) {
        return false;
    }
    for (Control* c : controls) {
        auto* button = dynamic_cast<CommandButton*>(c);
        if (button && button->Cancel() && button->Enabled() && button->Visible()) {
            if (button->Click) {
                button->Click();
            }
            return true;
        }
    }
    return false;
}

void Form::Impl::MoveFocus(Control* from, bool forward) {
    const auto at = std::find(tabOrder.begin(), tabOrder.end(), from);
    if (at == tabOrder.end()) {
        return;
    }
    const size_t n = tabOrder.size();
    size_t i = size_t(at - tabOrder.begin());
    for (size_t step = 1; step < n; ++step) {
        // Adding n before subtracting keeps the unsigned index from going below zero: from 0
        // backwards among 4 controls, step 1 gives (0 + 4 - 1) % 4 = 3. The steps end at n - 1, so
        // if no other control can take the focus it stays where it is.
        Control* c = tabOrder[(forward ? i + step : i + n - step) % n];
        HWND h = ToHwnd(c->widget_);
        const ControlEvents* events = ControlEvents::Of(h);
        if (IsWindowVisible(h) && IsWindowEnabled(h) && (!events->TabStop || events->TabStop())) {
            ::SetFocus(h);
            return;
        }
    }
}

void Form::Impl::ControlFocusIn(Control* control) {
    if (activeControl == control) {
        return;  // back from another window or a menu
    }
    // In a move within the window, ControlFocusOut has already told the old control and cleared
    // it. One is left here when the focus went to another window and comes back to a different
    // control; its LostFocus was held until now.
    if (activeControl && activeControl->LostFocus) {
        activeControl->LostFocus();
    }
    activeControl = control;
    if (control->GotFocus) {
        control->GotFocus();
    }
}

// The focus leaving for another program's window, or for none, stays the control's.
void Form::Impl::ControlFocusOut(Control* control, HWND newFocus) {
    if (!newFocus || GetAncestor(newFocus, GA_ROOT) != hwnd || activeControl != control) {
        return;
    }
    // Cleared before the handler, or ControlFocusIn could raise LostFocus for the same control a
    // second time.
    activeControl = nullptr;
    if (control->LostFocus) {
        control->LostFocus();
    }
}

// An unloaded form may live on until the outermost loop deletes it, and its timers would go on
// ticking until then.
void Form::Impl::StopTimers() {
    for (FormTimer* timer : timers) {
        timer->SetEnabled(false);
    }
}

// One tooltip window serves the whole form and is made at the first text that is not empty. The
// control's old entry is always removed before a new one is added, so an empty text simply takes
// the tip away.
void Form::Impl::SetToolTip(HWND control, const std::u16string& text) {
    if (!tooltip) {
        if (text.empty()) {
            return;
        }
        tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        // With a maximum width set, long texts wrap and line breaks count; without one the tip is
        // a single line.
        SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, 600);
    }
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    // The tool is identified by the control's window handle, and the tooltip listens to that
    // control's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = hwnd;
    info.uId = reinterpret_cast<UINT_PTR>(control);
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    if (!text.empty()) {
        std::u16string copy = text;
        info.lpszText = reinterpret_cast<wchar_t*>(copy.data());
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

// ---- Form

Form::Form(const FormProps& props)
    : impl_(std::make_unique<Impl>(this, props)),
      caption_(props.Caption),
      backColor_(props.BackColor),
      font_(props.Font),
      hwnd_(0) {
    Container::form_ = this;
    HWND hwnd = CreateWindowExW(impl_->exStyle, FormClassName(), Wide(caption_), impl_->style, 0, 0,
                                0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    // Messages sent during CreateWindowExW arrive before this line and get the default handling,
    // as FormProc does not yet find the handle here.
    impl_->hwnd = hwnd;
    hwnd_ = ToHandle(hwnd);
    area_ = ToNative(hwnd);
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIconHandle(32)));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramIconHandle(16)));
    // The layout's client area until the menus are known.
    RECT r{0, 0, ToPixels(props.ClientWidth), ToPixels(props.ClientHeight)};
    AdjustWindowRectEx(&r, impl_->style, FALSE, impl_->exStyle);
    width_ = ToTwips(r.right - r.left);
    height_ = ToTwips(r.bottom - r.top);
    impl_->ApplyGeometry();
    impl_->UpdateMargins();
    RegisterForm(this);
}

Form::~Form() {
    if (LastActive() == this) {
        LastActive() = nullptr;
    }
    UnregisterForm(this);
    SetWindowLongPtrW(impl_->hwnd, GWLP_USERDATA, 0);  // its last messages find no window
    if (impl_->hdc) {
        ReleaseDC(impl_->hwnd, impl_->hdc);
    }
    DestroyWindow(impl_->hwnd);
}

void Form::Show() {
    impl_->ShowWindow(true);
}

void Form::Hide() {
    impl_->HideWindow();
}

bool Form::Visible() const {
    return IsWindowVisible(impl_->hwnd);
}

void Form::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    const bool moved = left != left_ || top != top_;
    const bool sized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (sized) {
        impl_->sizeSet = true;
    }
    if (!moved && !sized) {
        return;
    }
    // The window's procedure counts its WM_MOVE and WM_SIZE messages. At 15 twips to the pixel,
    // widths of 3000 and 3003 are both 200 pixels, so the system sends no WM_SIZE and the count
    // stands still; the one sent below then raises Resize, as the twips differ.
    const int movesBefore = impl_->moves;
    const int sizesBefore = impl_->sizes;
    impl_->ApplyGeometry();
    // A change smaller than a pixel still tells the window's procedure, as every set does.
    if (moved && impl_->moves == movesBefore) {
        RECT client{};
        GetClientRect(impl_->hwnd, &client);
        MapWindowPoints(impl_->hwnd, nullptr, reinterpret_cast<POINT*>(&client), 1);
        SendMessageW(impl_->hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    }
    if (sized && impl_->sizes == sizesBefore) {
        impl_->SendSize();
    }
}

// Reckoned from the twips and not from the client's pixels: a width of 6000 with margins of 8 and
// 8 pixels, at 15 twips each, gives 6000 - 240 = 5760.
int32_t Form::ScaleWidth() const {
    const Impl::Margins& m = impl_->margins;
    return std::max(0, width_ - ToTwips(m.left + m.right));
}

int32_t Form::ScaleHeight() const {
    const Impl::Margins& m = impl_->margins;
    return std::max(0, height_ - ToTwips(m.top + m.bottom));
}

int Form::WindowState() const {
    // A state that waits for the next showing reads back as if it were already in force.
    if (impl_->pendingState) {
        return *impl_->pendingState;
    }
    return IsIconic(impl_->hwnd) ? vbMinimized : IsZoomed(impl_->hwnd) ? vbMaximized : vbNormal;
}

void Form::SetWindowState(int state) {
    if (!IsWindowVisible(impl_->hwnd)) {
        impl_->pendingState = state;  // ShowWindow would show it: it takes the state when shown
        return;
    }
    ::ShowWindow(impl_->hwnd, state == vbMinimized   ? SW_MINIMIZE
                              : state == vbMaximized ? SW_MAXIMIZE
                                                     : SW_RESTORE);
}

void Form::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    SetWindowTextW(impl_->hwnd, Wide(caption_));
}

void Form::SetBackColor(Colour colour) {
    backColor_ = colour;
    // The controls are redrawn too, since a transparent one shows the form's colour.
    RedrawWindow(impl_->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

int32_t Form::hDC() {
    if (!impl_->hdc) {
        impl_->hdc = GetDC(impl_->hwnd);  // the class's own: it keeps what is selected into it
    }
    return ToHandle(impl_->hdc);
}

int32_t Form::Icon() const {
    return ToHandle(ProgramIconHandle(32));
}

// Position 1 sends the window to the back without activating anything; other values bring it to
// the front, and activate it only if it is visible.
void Form::ZOrder(int position) {
    if (position == 1) {
        SetWindowPos(impl_->hwnd, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    BringWindowToTop(impl_->hwnd);
    if (IsWindowVisible(impl_->hwnd)) {
        SetForegroundWindow(impl_->hwnd);
        SetActiveWindow(impl_->hwnd);
    }
}

// The chosen entry's Click comes before this returns, as the menu's own loop runs it.
void Form::PopupMenu(Menu& menu, int flags) {
    // The menu's loop runs the program's handlers, so one of them could ask for a second menu
    // while the first is open; that request is dropped.
    if (impl_->popupOpen || !menu.handle_) {
        return;
    }
    impl_->popupOpen = true;
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(impl_->hwnd);  // else the menu stays open when clicked beside
    const UINT id =
        UINT(TrackPopupMenu(FromHandle<HMENU>(menu.handle_), UINT(flags) | TPM_RETURNCMD, at.x,
                            at.y, 0, impl_->hwnd, nullptr));
    PostMessageW(impl_->hwnd, WM_NULL, 0, 0);
    impl_->popupOpen = false;
    // Zero means nothing was chosen. A choice takes the same way as one from the menu bar, and
    // popupOpen is already false, so its Click may open another menu.
    if (id != 0) {
        SendMessageW(impl_->hwnd, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
}
