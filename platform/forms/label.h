#pragma once

#include <string>

#include "platform/forms/control.h"

class Label : public Control {
  public:
    Label(Container* parent, const ControlProps& props);

    const std::u16string& Caption() const { return caption_; }
    // CR, LF and CR LF each break the line.
    void SetCaption(std::u16string caption);

  private:
    bool ClicksOnRelease() const override { return true; }
    void ApplyColours() override;
    std::u16string caption_;
    bool transparent_;
};
