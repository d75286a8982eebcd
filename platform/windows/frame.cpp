#include "platform/forms/frame.h"

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/window_text.h"

using namespace forms_detail;

// A group box that holds its controls: they are its child windows, placed from its corner, and
// what they tell their parent it answers as a window does (the toolkit's subclass of it).
Frame::Frame(Container* parent, const ControlProps& p)
    : Control(parent, p, NewControlWindow(L"BUTTON", p.Caption, BS_GROUPBOX | WS_CLIPCHILDREN)) {
    Container::form_ = &parent->ParentForm();
    area_ = ToNative(widget<HWND__>());
    ControlEvents* events = ControlEvents::Of(widget<HWND__>());
    events->TabStop = [] { return false; };
    // A group box lets the mouse through to its parent and leaves its inside to the parent's
    // paint, which does not reach under a child; this one takes the mouse, for its events, and
    // paints its inside.
    events->Filter = [events](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        switch (msg) {
            case WM_NCHITTEST:
                return HTCLIENT;
            case WM_ERASEBKGND: {
                const auto dc = reinterpret_cast<HDC>(wParam);
                RECT r;
                GetClientRect(events->hwnd(), &r);
                FillRect(dc, &r, events->AnswerColour(dc));
                return 1;
            }
            default:
                return std::nullopt;
        }
    };
    ApplyColours();
}

std::u16string Frame::Caption() const {
    return WindowText(widget<HWND__>());
}

void Frame::SetCaption(const std::u16string& caption) {
    SetWindowTextW(widget<HWND__>(), Wide(caption));
}
