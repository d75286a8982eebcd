#pragma once

#include <string>

#include "platform/forms/control.h"

class CommandButton : public Control {
  public:
    CommandButton(Container* parent, const ControlProps& props);

    std::u16string Caption() const;
    void SetCaption(const std::u16string& caption);
    // The window's cancel button: Esc pressed anywhere in its window clicks it.
    bool Cancel() const { return cancel_; }

  private:
    bool cancel_;
};
