#pragma once
// The version window: the program's name and version rise over a field of drifting dots and
// then keep changing colour, until Enter, Esc or " OK " closes it.

#include <vector>

#include "forms/version_dots.h"
#include "platform/forms/forms.h"

class frmVersion : public Form {
  public:
    frmVersion();

    // Moves the dots.
    FormTimer Timer2{this, {.Enabled = false, .Interval = 10}};
    // Raises the version text, then changes its colour.
    FormTimer Timer1{this, {.Enabled = false, .Interval = 1}};
    // Holds the focus while the window is open.
    PictureBox Picture1{this,
                        {.Left = 150,
                         .Top = 420,
                         .Width = 480,
                         .Height = 480,
                         .TabIndex = 0,
                         .ForeColor = SysColor(COLOR_WINDOWTEXT),
                         .BackColor = SysColor(COLOR_WINDOWFRAME),
                         .BorderStyle = vbBSNone,
                         .AutoSize = true,
                         .Picture = vbProgramIcon}};
    Label lblVersion{this,
                     {.Left = 930,
                      .Top = 180,
                      .Width = 2595,
                      .Height = 1815,
                      .ForeColor = RGB(255, 255, 255),
                      .BackStyle = vbTransparent,
                      .Alignment = vbLeftJustify}};
    // Made after lblVersion so that it lies above it: the risen text covers most of " OK ".
    Label lblOK{this,
                {.Caption = u" OK ",
                 .Left = 3150,
                 .Top = 2130,
                 .Width = 465,
                 .Height = 225,
                 .Font = FontSpec{.Name = u"ＭＳ ゴシック", .Size = 9, .Underline = true},
                 .ForeColor = RGB(255, 255, 255),
                 .BackStyle = vbTransparent,
                 .Alignment = vbCenter}};

    // The state Load makes for the dots.
    const std::vector<VersionDot>& Dots() const { return dots_; }
    float Angle() const { return angle_; }

  private:
    // Opening and the animation (forms/frmVersion_animation.cpp).
    void Form_Load();
    void Timer2_Timer();
    void Timer1_Timer();

    // Closing (forms/frmVersion_closing.cpp).
    void Form_KeyPress(int& KeyAscii);
    void Picture1_KeyPress(int& KeyAscii);
    void Picture1_KeyDown(int& KeyCode);
    void Picture1_KeyUp(int& KeyCode);
    void lblOK_MouseDown();
    void lblOK_MouseUp();
    void Form_QueryUnload();

    std::vector<VersionDot> dots_;
    float angle_ = 0;
    double cosine_ = 1;  // of angle_, for every step of every dot
    double sine_ = 0;
    bool closingKeyDown_ = false;  // Enter or Esc went down in this window
};

namespace Forms {
inline FormHandle<::frmVersion> frmVersion;
}
