#pragma once
// A frame with a caption; controls whose parent is the frame are placed in it.

#include <string>

#include "platform/forms/control.h"

class Frame : public Control, public Container {
  public:
    Frame(Container* parent, const ControlProps& props);

    std::u16string Caption() const;
    void SetCaption(const std::u16string& caption);

  private:
    bool ClicksOnRelease() const override { return true; }
};
