#pragma once
// Option buttons. The buttons of one container are exclusive: exactly one is selected. The
// window declares them as an indexed array, whose events carry the element's index.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"

class OptionButton : public Control {
  public:
    OptionButton(Container* parent, const ControlProps& props);

    std::u16string Caption() const;
    void SetCaption(const std::u16string& caption);
    int Value() const;         // vbTrue (-1) when selected, vbFalse (0) otherwise
    void SetValue(int value);  // a non-zero value selects it and raises Click
};

class OptionButtonArray {
  public:
    // Element i gets the i-th layout.
    OptionButtonArray(Container* parent, std::initializer_list<ControlProps> elements);

    OptionButton& operator()(int index) { return *elements_.at(index); }
    OptionButton& operator[](int index) { return *elements_.at(index); }
    int Count() const { return int(elements_.size()); }

    std::function<void(int Index)> Click;
    std::function<void(int Index)> GotFocus;
    std::function<void(int Index)> LostFocus;
    std::function<void(int Index, int& KeyAscii)> KeyPress;
    std::function<void(int Index, int Button, int Shift, int X, int Y)> MouseMove;

  private:
    std::vector<std::unique_ptr<OptionButton>> elements_;
};
