#pragma once

#include <string>

#include "platform/forms/control.h"

class CheckBox : public Control {
  public:
    CheckBox(Container* parent, const ControlProps& props);

    std::u16string Caption() const;
    void SetCaption(const std::u16string& caption);
    int Value() const { return value_; }
    // A value that differs from the present one raises Click before this returns. Only 1 shows
    // as checked.
    void SetValue(int value);

  private:
    int value_;
};
