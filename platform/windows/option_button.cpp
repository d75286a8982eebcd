#include "platform/forms/option_button.h"

#include <vector>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/window_text.h"

using namespace forms_detail;

namespace {

// The option buttons of a container: its child windows that are one.
std::vector<OptionButton*> ButtonsIn(HWND container) {
    std::vector<OptionButton*> buttons;
    for (HWND child = GetWindow(container, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (const ControlEvents* events = ControlEvents::Of(child)) {
            if (auto* button = dynamic_cast<OptionButton*>(events->control())) {
                buttons.push_back(button);
            }
        }
    }
    return buttons;
}

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

// BS_RADIOBUTTON, not the automatic kind: the buttons of one container are one group whatever
// lies between them, and the program's SetValue and a click select alike.
OptionButton::OptionButton(Container* parent, const ControlProps& p)
    : Control(parent, p, NewControlWindow(L"BUTTON", p.Caption, BS_RADIOBUTTON | WS_TABSTOP)) {
    HWND button = widget<HWND__>();
    SendMessageW(button, BM_SETCHECK, p.Value != vbFalse ? BST_CHECKED : BST_UNCHECKED, 0);
    ControlEvents* events = ControlEvents::Of(button);
    events->Command = [this](int code) {
        if (code == BN_CLICKED) {
            SetValue(vbTrue);
        }
    };
    // Tab comes to a group at its selected button, to each while none is.
    events->TabStop = [button] {
        if (IsChecked(button)) {
            return true;
        }
        for (OptionButton* other : ButtonsIn(GetParent(button))) {
            if (IsChecked(other->widget<HWND__>())) {
                return false;
            }
        }
        return true;
    };
    ApplyColours();
}

std::u16string OptionButton::Caption() const {
    return WindowText(widget<HWND__>());
}

void OptionButton::SetCaption(const std::u16string& caption) {
    SetWindowTextW(widget<HWND__>(), Wide(caption));
}

int OptionButton::Value() const {
    return IsChecked(widget<HWND__>()) ? vbTrue : vbFalse;
}

void OptionButton::SetValue(int value) {
    HWND button = widget<HWND__>();
    if (value == vbFalse) {
        SendMessageW(button, BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    if (IsChecked(button)) {
        return;
    }
    for (OptionButton* other : ButtonsIn(GetParent(button))) {
        SendMessageW(other->widget<HWND__>(), BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(button, BM_SETCHECK, BST_CHECKED, 0);
    Raise(Click);
}
