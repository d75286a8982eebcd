#include "platform/forms/option_button.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/window_text.h"

using namespace forms_detail;

namespace {

// The option buttons of a container: its child windows that are one, from the top left.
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
    std::stable_sort(buttons.begin(), buttons.end(), [](OptionButton* a, OptionButton* b) {
        return std::pair(a->Top(), a->Left()) < std::pair(b->Top(), b->Left());
    });
    return buttons;
}

// The step an arrow key takes through a group: back for Left and Up, on for Right and Down.
int StepOf(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            return -1;
        case VK_RIGHT:
        case VK_DOWN:
            return 1;
        default:
            return 0;
    }
}

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The arrow's step from a button of the container: round the group to the next that can take it.
void Arrow(HWND container, OptionButton* from, int step) {
    const std::vector<OptionButton*> group = ButtonsIn(container);
    const auto at = std::find(group.begin(), group.end(), from);
    const auto count = std::ptrdiff_t(group.size());
    for (std::ptrdiff_t i = 1; at != group.end() && i < count; ++i) {
        const std::ptrdiff_t place = ((at - group.begin() + step * i) % count + count) % count;
        OptionButton* next = group[size_t(place)];
        if (next->Visible() && next->Enabled()) {
            next->SetFocus();
            next->SetValue(vbTrue);
            return;
        }
    }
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
    // The arrows go round the group, selecting the button they come to, after KeyDown.
    events->Filter = [this, button](UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        const int step = msg == WM_KEYDOWN ? StepOf(wParam) : 0;
        if (step == 0) {
            return std::nullopt;
        }
        int code = int(wParam);
        if (KeyDown) {
            KeyDown(code, ShiftBits());
        }
        if (code != 0) {
            Arrow(GetParent(button), this, step);
        }
        return 0;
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
