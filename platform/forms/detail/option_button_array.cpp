// The array's events carry the element's index; the same over every backend.
#include "platform/forms/option_button.h"

OptionButtonArray::OptionButtonArray(Container* parent, std::initializer_list<ControlProps> list) {
    int index = 0;
    for (const ControlProps& props : list) {
        auto& b = *elements_.emplace_back(std::make_unique<OptionButton>(parent, props));
        // Each handler holds its index by value and the array by address, so the array must stay
        // where it was built. The array's own handler is looked up when the event comes, so it may
        // be set after construction.
        b.Click = [this, index] {
            if (Click) {
                Click(index);
            }
        };
        b.GotFocus = [this, index] {
            if (GotFocus) {
                GotFocus(index);
            }
        };
        b.LostFocus = [this, index] {
            if (LostFocus) {
                LostFocus(index);
            }
        };
        // KeyAscii is passed on by reference, so a handler that sets it to 0 still discards the
        // character.
        b.KeyPress = [this, index](int& KeyAscii) {
            if (KeyPress) {
                KeyPress(index, KeyAscii);
            }
        };
        b.MouseMove = [this, index](int Button, int Shift, int X, int Y) {
            if (MouseMove) {
                MouseMove(index, Button, Shift, X, Y);
            }
        };
        ++index;
    }
}
