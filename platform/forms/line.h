#pragma once
// A line drawn on its container. It takes no mouse events: its area counts as the bare window.

#include <cstdint>

#include "platform/forms/control.h"

class Line {
  public:
    Line(Container* parent, const LineProps& props);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    int32_t X1() const { return p_.X1; }
    int32_t Y1() const { return p_.Y1; }
    int32_t X2() const { return p_.X2; }
    int32_t Y2() const { return p_.Y2; }
    void SetX1(int32_t v);
    void SetY1(int32_t v);
    void SetX2(int32_t v);
    void SetY2(int32_t v);
    Colour BorderColor() const { return p_.BorderColor; }
    void SetBorderColor(Colour colour);
    bool Visible() const { return p_.Visible; }
    void SetVisible(bool visible);

  private:
    void Apply();
    Form* form_;
    forms_detail::Native* widget_;
    LineProps p_;
};
