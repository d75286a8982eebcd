/*
 * Implements a picture box as a window class of its own that can show the program icon. The
 * constructor hangs the icon on the window as a property; Paint reads it back from there and takes
 * the background from the control found through ControlEvents. The window procedure needs no
 * pointer to the PictureBox itself.
 */
#include "platform/forms/picture_box.h"

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/registry.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

constexpr int kIconSide = 32;  // pixels at 96 dots per inch
constexpr wchar_t kIconProp[] = L"MojiPictureIcon";

int IconSide() {
    // At 144 dots per inch the side is 32 * 144 / 96 = 48 pixels.
    return MulDiv(kIconSide, LogicalDpi(), 96);
}

// Its background, then its picture in the corner.
void Paint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    const ControlEvents* events = ControlEvents::Of(hwnd);
    // Without a control for the window the default colour is used, which ends up as the button
    // face.
    const Colour back = events ? events->control()->BackColor() : DefaultColour;
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, BrushOf(ToColorRef(back, SysColor(COLOR_BTNFACE))));
    if (auto icon = static_cast<HICON>(GetPropW(hwnd, kIconProp))) {
        DrawIconEx(dc, 0, 0, icon, IconSide(), IconSide(), 0, nullptr, DI_NORMAL);
    }
    EndPaint(hwnd, &paint);
}

LRESULT CALLBACK PictureProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_ERASEBKGND:
            // Nonzero says the background is dealt with, so the system does not erase first and
            // cause flicker.
            return 1;  // painted whole in WM_PAINT
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            SetFocus(hwnd);  // it takes the focus
            return 0;
        case WM_NCDESTROY:
            // Only the property goes. The icon belongs to the cache behind ProgramIconHandle,
            // which gives the same handle to other callers of that size.
            RemovePropW(hwnd, kIconProp);
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

const wchar_t* PictureClass() {
    // The class is registered once, on first use; its atom then stands in for the class name.
    static const ATOM atom = [] {
        WNDCLASSW c{};
        c.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        c.lpfnWndProc = PictureProc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.lpszClassName = L"MojiPictureBox";
        return RegisterClassW(&c);
    }();
    return reinterpret_cast<const wchar_t*>(uintptr_t(atom));
}

}  // namespace

PictureBox::PictureBox(Container* parent, const ControlProps& p)
    : Control(parent, p,
              NewControlWindow(PictureClass(), u"",
                               WS_TABSTOP | (p.BorderStyle == vbBSNone ? 0 : WS_BORDER))) {
    HWND hwnd = widget<HWND__>();
    if (p.Picture == vbProgramIcon) {
        SetPropW(hwnd, kIconProp, ProgramIconHandle(IconSide()));
        if (p.AutoSize) {
            // The window's size includes both borders: with 1-pixel borders at 96 dots per inch,
            // 32 + 2 = 34 pixels, or 510 twips each way.
            const int border = p.BorderStyle == vbBSNone ? 0 : 2 * GetSystemMetrics(SM_CXBORDER);
            Move(Left(), Top(), ToTwips(IconSide() + border), ToTwips(IconSide() + border));
        }
    }
    ApplyColours();
}

void PictureBox::ApplyColours() {
    Control::ApplyColours();
}
