/*
 * Turns the messages of a control's window into the control's events. Proc gets them through the
 * subclass and passes them to Handle, which tries Filter, then AnswerChild, then the control's
 * handlers, and leaves the rest to the window's own procedure. What a parent is told about a child
 * takes another way: AnswerChild finds the child's ControlEvents by a window property and runs its
 * Command or AnswerColour. A key handler that sets its code to 0 uses the key up.
 */
#include "platform/windows/detail/control_events.h"

#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

constexpr wchar_t kEventsProp[] = L"MojiControlEvents";
// Proc and this id together name the subclass, so setting and removing it must use the same pair.
constexpr UINT_PTR kSubclassId = 0x4D4F4A49;

int ButtonOf(UINT msg) {
    switch (msg) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return vbRightButton;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return vbMiddleButton;
        default:
            return vbLeftButton;
    }
}

}  // namespace

// The property serves Of, which has only a handle; the subclass data serves Proc. Both hold a bare
// pointer, so the destructor has to take both out.
ControlEvents::ControlEvents(Control* control, HWND hwnd) : control_(control), hwnd_(hwnd) {
    SetPropW(hwnd, kEventsProp, this);
    SetWindowSubclass(hwnd, Proc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

ControlEvents::~ControlEvents() {
    RemoveWindowSubclass(hwnd_, Proc, kSubclassId);
    RemovePropW(hwnd_, kEventsProp);
}

ControlEvents* ControlEvents::Of(HWND hwnd) {
    return hwnd ? static_cast<ControlEvents*>(GetPropW(hwnd, kEventsProp)) : nullptr;
}

HBRUSH ControlEvents::AnswerColour(HDC dc) {
    Form& form = control_->Parent();
    // A transparent control takes the form's colour even when it has a BackColor of its own;
    // otherwise DefaultColour stands for defaultBack.
    const Colour back = transparent                              ? form.BackColor()
                        : control_->BackColor() == DefaultColour ? defaultBack
                                                                 : control_->BackColor();
    SetTextColor(dc, TextColourOn(control_->ForeColor(), back));
    const COLORREF backRef = ToColorRef(back, SysColor(COLOR_BTNFACE));
    SetBkColor(dc, backRef);
    if (transparent) {
        SetBkMode(dc, TRANSPARENT);
    }
    // The caller must not delete this brush: BrushOf keeps it and gives it out again.
    return BrushOf(backRef);
}

LRESULT CALLBACK ControlEvents::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR data) {
    auto* self = reinterpret_cast<ControlEvents*>(data);
    // The last message of a window that is destroyed with the subclass still on it. It goes round
    // Handle, so self is not used this late.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, Proc, kSubclassId);
        return DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    return self->Handle(msg, wParam, lParam);
}

// True means the key is used up and the window does not see it. Tab and the form's cancel key are
// taken before the program's KeyDown, which therefore never hears of them.
bool ControlEvents::KeyDown(WPARAM key) {
    Form::Impl& form = ImplOf(control_->Parent());
    if (key == VK_TAB) {
        // GetKeyState is negative while a key is held. Ctrl+Tab is used up too, but moves nothing.
        if (!(GetKeyState(VK_CONTROL) < 0)) {
            form.MoveFocus(control_, GetKeyState(VK_SHIFT) >= 0);
        }
        return true;
    }
    if (form.HandleCancelKey(key)) {
        // The same press also brings a character 27, which KeyChar drops by this flag.
        dropEscape_ = true;
        return true;
    }
    if (!control_->KeyDown) {
        return false;
    }
    int code = int(key);
    control_->KeyDown(code, ShiftBits());
    return code == 0;
}

bool ControlEvents::KeyUp(WPARAM key) {
    // Tab raises no KeyUp, as it raised no KeyDown, but the window still gets the message.
    if (key == VK_TAB || !control_->KeyUp) {
        return false;
    }
    int code = int(key);
    control_->KeyUp(code, ShiftBits());
    return code == 0;
}

bool ControlEvents::KeyChar(WPARAM& ch) {
    if (ch == '\t') {
        return true;  // moved the focus
    }
    if (ch == 27 && dropEscape_) {
        dropEscape_ = false;
        return true;
    }
    if (!control_->KeyPress) {
        return false;
    }
    int ascii = int(ch);
    control_->KeyPress(ascii);
    if (ascii == 0) {
        return true;
    }
    // ch is Handle's own wParam, so a changed character reaches the window: a handler that turns
    // 97 into 65 makes a typed "a" an "A".
    ch = WPARAM(char16_t(ascii));
    return false;
}

void ControlEvents::Mouse(const std::function<void(int, int, int, int)>& event, int buttons,
                          LPARAM lParam) {
    if (event) {
        // The macros keep the sign: with the mouse captured, a point left of or above the control
        // gives negative twips.
        event(buttons, ShiftBits(), ToTwips(GET_X_LPARAM(lParam)), ToTwips(GET_Y_LPARAM(lParam)));
    }
}

LRESULT ControlEvents::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (Filter) {
        // Having a value is what counts, so an answer of 0 also ends the message.
        if (const std::optional<LRESULT> answer = Filter(msg, wParam, lParam)) {
            return *answer;
        }
    }
    LRESULT result = 0;
    // For a control that is itself the parent of others: these messages concern a child and not
    // this control.
    if (AnswerChild(hwnd_, msg, wParam, lParam, result)) {
        return result;
    }
    switch (msg) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // Each press starts afresh, so a flag whose character never came cannot swallow a
            // later Esc.
            dropEscape_ = false;
            if (KeyDown(wParam)) {
                return 0;
            }
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (KeyUp(wParam)) {
                return 0;
            }
            break;
        case WM_CHAR:
        case WM_IME_CHAR:  // a character the input method composed
            if (KeyChar(wParam)) {
                return 0;
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            Mouse(control_->MouseDown, ButtonOf(msg), lParam);
            const LRESULT own = DefSubclassProc(hwnd_, msg, wParam, lParam);
            // The pressed control follows the mouse until the last button is up, as a button
            // and a text box do of their own: a splitter is dragged beyond its few pixels.
            if (!GetCapture() && IsWindow(hwnd_)) {
                SetCapture(hwnd_);
                // Marks only a capture taken here; one that the window took for itself is left for
                // it to release.
                captured_ = true;
            }
            return own;
        }
        case WM_CAPTURECHANGED:
            // Also comes when another window takes the mouse, after which there is nothing of ours
            // to release.
            captured_ = false;
            break;
        case WM_MOUSEMOVE:
            Mouse(control_->MouseMove, MouseButtons(wParam), lParam);
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            Mouse(control_->MouseUp, ButtonOf(msg), lParam);
            RECT r;
            GetClientRect(hwnd_, &r);
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Only for kinds without a click notification of their own to rely on, as
            // ClicksOnRelease tells. A release outside is no click; PtInRect leaves out the right
            // and bottom edges, so in a width of 100, x = 99 counts and x = 100 does not.
            if (msg == WM_LBUTTONUP && control_->ClicksOnRelease() && PtInRect(&r, at) &&
                control_->Click) {
                control_->Click();
            }
            // wParam names the buttons still down: with left and right pressed, letting go of the
            // left keeps the capture until the right is up.
            if (captured_ && !(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
                ReleaseCapture();
            }
            break;
        }
        case WM_LBUTTONDBLCLK: {
            // The window's own double click (a text box selects a word) comes first, so what
            // the handler does, such as selecting all, is what stays.
            const LRESULT own = DefSubclassProc(hwnd_, msg, wParam, lParam);
            if (control_->DblClick) {
                control_->DblClick();
            }
            return own;
        }
        case WM_SETFOCUS: {
            const LRESULT own = DefSubclassProc(hwnd_, msg, wParam, lParam);
            // Told after the window's own handling, when the control has already taken the focus.
            ImplOf(control_->Parent()).ControlFocusIn(control_);
            return own;
        }
        case WM_KILLFOCUS: {
            const LRESULT own = DefSubclassProc(hwnd_, msg, wParam, lParam);
            // wParam is the window that gets the focus, null when there is none.
            ImplOf(control_->Parent()).ControlFocusOut(control_, reinterpret_cast<HWND>(wParam));
            return own;
        }
        case WM_SETCURSOR:
            // The low word is the hit test: outside the client area, on a scroll bar or border,
            // the system's cursor stays.
            if (control_->MousePointer() != vbDefault && LOWORD(lParam) == HTCLIENT) {
                SetCursor(CursorFor(control_->MousePointer()));
                return TRUE;
            }
            break;
        case WM_PAINT:
            if (HasLinesOn(hwnd_)) {
                // The window paints first, or it would cover the lines. Its own paint has ended by
                // then, so they need a device context of their own.
                const LRESULT own = DefSubclassProc(hwnd_, msg, wParam, lParam);
                HDC dc = GetDC(hwnd_);
                DrawLinesOn(hwnd_, dc);
                ReleaseDC(hwnd_, dc);
                return own;
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd_, msg, wParam, lParam);
}

namespace forms_detail {

// result is written only when the answer is true.
bool AnswerChild(HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
        case WM_COMMAND: {
            // A menu's command has a null lParam, for which Of gives nothing, so it is left to the
            // parent.
            ControlEvents* child = ControlEvents::Of(reinterpret_cast<HWND>(lParam));
            if (!child || !child->Command) {
                return false;
            }
            child->Command(HIWORD(wParam));
            result = 0;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: {
            ControlEvents* child = ControlEvents::Of(reinterpret_cast<HWND>(lParam));
            if (!child) {
                return false;
            }
            result = reinterpret_cast<LRESULT>(child->AnswerColour(reinterpret_cast<HDC>(wParam)));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace forms_detail
