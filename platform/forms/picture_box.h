#pragma once
// A picture box; Picture vbProgramIcon shows the program's icon. It takes the focus.

#include "platform/forms/control.h"

class PictureBox : public Control {
  public:
    PictureBox(Container* parent, const ControlProps& props);

  private:
    bool ClicksOnRelease() const override { return true; }
    void ApplyColours() override;
};
