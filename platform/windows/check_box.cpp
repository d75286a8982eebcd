/*
 * Keeps a check box as a value of its own beside a system BUTTON window that only shows the mark.
 * A click comes back through the Command handler set in the constructor, which calls SetValue, so
 * the user's click and the program's change share one path: store, update the mark, raise Click.
 */
#include "platform/forms/check_box.h"

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/window_text.h"

using namespace forms_detail;

// BS_CHECKBOX, not the automatic kind: the value is the program's, 2 included.
CheckBox::CheckBox(Container* parent, const ControlProps& p)
    : Control(parent, p, NewControlWindow(L"BUTTON", p.Caption, BS_CHECKBOX | WS_TABSTOP)),
      value_(p.Value) {
    HWND box = widget<HWND__>();
    SendMessageW(box, BM_SETCHECK, value_ == vbChecked ? BST_CHECKED : BST_UNCHECKED, 0);
    ControlEvents::Of(box)->Command = [this](int code) {
        if (code == BN_CLICKED) {
            // Whatever is not vbChecked, 2 included, becomes vbChecked.
            SetValue(value_ == vbChecked ? vbUnchecked : vbChecked);
        }
    };
    ApplyColours();
}

std::u16string CheckBox::Caption() const {
    return WindowText(widget<HWND__>());
}

void CheckBox::SetCaption(const std::u16string& caption) {
    SetWindowTextW(widget<HWND__>(), Wide(caption));
}

void CheckBox::SetValue(int value) {
    // Setting the value it already has raises no Click, so a Click handler may repeat the current
    // value without calling itself again.
    if (value == value_) {
        return;
    }
    value_ = value;
    SendMessageW(widget<HWND__>(), BM_SETCHECK, value == vbChecked ? BST_CHECKED : BST_UNCHECKED,
                 0);
    Raise(Click);
}
