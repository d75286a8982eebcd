// The window procedure of the program's windows: the tail of every window's chain, after any
// procedure the program puts before it.

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/form_timer_impl.h"
#include "platform/windows/detail/menu_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/registry.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

// Finds the Form behind a window. WM_NCCREATE stores the pointer given to CreateWindowExW, but
// messages go to the form only once its constructor has recorded the handle, and no longer after
// its destructor has cleared the pointer.
LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form || ImplOf(*form).hwnd != hwnd) {
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return ImplOf(*form).Proc(msg, wParam, lParam);
}

// The system asks each top-level window whether the session may end. The first question unloads
// the forms, with their chance to refuse; the later ones only look whether a form is left.
// WM_ENDSESSION makes ready for the next round.
bool sessionAsked = false;

}  // namespace

namespace forms_detail {

const wchar_t* FormClassName() {
    // The initialiser of the static runs once, so the class is registered at the first call only.
    static const wchar_t* name = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.style = CS_DBLCLKS | CS_OWNDC;  // its own drawing surface: hDC keeps what is drawn with
        c.lpfnWndProc = FormProc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hIcon = ProgramIconHandle(32);
        c.hIconSm = ProgramIconHandle(16);
        c.lpszClassName = L"MojikaekkoForm";
        RegisterClassExW(&c);
        return c.lpszClassName;
    }();
    return name;
}

}  // namespace forms_detail

LRESULT Form::Impl::Proc(UINT msg, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // AnswerChild sees every message first; what it answers never reaches the switch.
    if (AnswerChild(hwnd, msg, wParam, lParam, result)) {
        return result;
    }
    switch (msg) {
        case WM_MOVE:
            ++moves;
            SyncFromWindow();
            break;
        case WM_SIZE:
            ++sizes;
            SyncFromWindow();
            SizeReported(forceResize);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) {
                Activated();
                // A nonzero high word means the window is minimised, and no control gets the focus
                // then. Once FocusControl has placed it, the default handling must not follow, as
                // that would move the focus to the window itself.
                if (!HIWORD(wParam) && FocusControl()) {
                    return 0;
                }
            }
            break;
        case WM_CLOSE:
            UnloadForm(*form, vbFormControlMenu);  // the unload hides and destroys it itself
            return 0;
        case WM_QUERYENDSESSION:
            if (!sessionAsked) {
                sessionAsked = true;
                return EndSession() ? TRUE : FALSE;
            }
            return AnyFormLoaded() ? FALSE : TRUE;
        case WM_ENDSESSION:
            sessionAsked = false;
            return 0;
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r,
                     BrushOf(ToColorRef(form->BackColor(), SysColor(COLOR_BTNFACE))));
            // Tells the system that the background is done, so that BeginPaint does not ask for it
            // again.
            return 1;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            DrawLinesOn(hwnd, dc);
            EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_COMMAND:
            // Both are zero for a menu choice; a control's notification carries its window handle
            // in lParam, and an accelerator has 1 in the high word.
            if (lParam == 0 && HIWORD(wParam) == 0) {
                if (Menu* menu = MenuOfId(LOWORD(wParam)); menu && menu->Click) {
                    menu->Click();
                }
                return 0;
            }
            break;
        case WM_TIMER:
            if (TimerTicked(*this, wParam)) {
                return 0;
            }
            break;
        case WM_KEYDOWN:
            // Escape comes twice, as this key and then as character 27. If a Cancel button took
            // the key, the flag keeps the character from KeyPress; every further key sets the flag
            // anew.
            escapeTaken = HandleCancelKey(wParam);
            break;
        case WM_CHAR:
            if (wParam == 27 && escapeTaken) {
                escapeTaken = false;
            } else if (form->KeyPress) {
                int ascii = int(wParam);
                form->KeyPress(ascii);
            }
            return 0;
        case WM_MOUSEMOVE:
            if (form->MouseMove) {
                // The coordinates are read as signed values, since a captured mouse can be left of
                // or above the client area.
                form->MouseMove(MouseButtons(wParam), ShiftBits(), ToTwips(GET_X_LPARAM(lParam)),
                                ToTwips(GET_Y_LPARAM(lParam)));
            }
            break;
        case WM_KILLFOCUS:
            if (wParam != 0 && form->LostFocus) {  // to another of the program's windows
                form->LostFocus();
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
