/*
 * Wraps a system push button: BN_CLICKED, handed back through ControlEvents, raises Click. The
 * caption lives only in the window, so reading and setting it both go there.
 */
#include "platform/forms/command_button.h"

#include <vector>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

CommandButton::CommandButton(Container* parent, const ControlProps& p)
    : Control(parent, p, NewControlWindow(L"BUTTON", p.Caption, BS_PUSHBUTTON | WS_TABSTOP)),
      cancel_(p.Cancel) {
    ControlEvents::Of(widget<HWND__>())->Command = [this](int code) {
        if (code == BN_CLICKED) {
            Raise(Click);
        }
    };
}

std::u16string CommandButton::Caption() const {
    HWND hwnd = widget<HWND__>();
    // One unit more than the text, for the NUL that GetWindowTextW writes; its returned length
    // leaves that NUL out.
    std::vector<wchar_t> text(size_t(GetWindowTextLengthW(hwnd)) + 1);
    const int length = GetWindowTextW(hwnd, text.data(), int(text.size()));
    return FromWide(text.data(), size_t(length));
}

void CommandButton::SetCaption(const std::u16string& caption) {
    SetWindowTextW(widget<HWND__>(), Wide(caption));
}
