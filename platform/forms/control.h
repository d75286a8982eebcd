#pragma once
// The base of every visual control, and of the things that hold controls (a window, a frame).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/placement.h"
#include "platform/forms/props.h"

class Form;
class ControlEvents;

namespace forms_detail {
struct Native;  // the backend's own window object behind a control
}

// Shift bits of key and mouse events.
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;
// Key codes; Enter and Esc are also their characters' codes.
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeyA = 65;
// Mouse buttons.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;

// A window or a frame: what a control is placed in. Places are relative to its client area.
class Container {
  public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Form& ParentForm() const { return *form_; }

  protected:
    Container() = default;
    ~Container() = default;

  private:
    friend class Control;
    friend class Line;
    friend class Form;
    friend class Frame;
    Form* form_ = nullptr;
    forms_detail::Native* area_ = nullptr;  // what the children are placed on
};

class Control : public Placement<Control> {
  public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    void Move(int32_t left, int32_t top, int32_t width, int32_t height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    const std::u16string& Tag() const { return tag_; }
    void SetTag(std::u16string tag) { tag_ = std::move(tag); }
    int TabIndex() const { return tabIndex_; }
    const std::u16string& ToolTipText() const { return toolTip_; }
    void SetToolTipText(std::u16string text);
    Colour ForeColor() const { return foreColor_; }
    void SetForeColor(Colour colour);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font);
    int MousePointer() const { return mousePointer_; }
    void SetMousePointer(int pointer);
    void SetFocus();  // activates the control's window when another is active
    Form& Parent() const { return *form_; }

    // Events. KeyCode is a Windows virtual-key code (13 Enter, 27 Esc, 65 'A'); setting it to 0
    // cancels the key's own action, but its character still comes to KeyPress. KeyAscii is the
    // character (13 Enter, 1 Ctrl+A, 27 Esc); setting it to 0 discards it. Mouse positions are
    // twips relative to the control.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown;
    std::function<void(int Button, int Shift, int X, int Y)> MouseMove;
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;

  protected:
    // Takes ownership of widget and places it in parent as the layout says.
    Control(Container* parent, const ControlProps& props, forms_detail::Native* widget);
    template <class W>
    W* widget() const;  // the backend's own type of it
    virtual void ApplyColours();
    void Raise(const std::function<void()>& event) {
        if (event) {
            event();
        }
    }

  private:
    friend class ControlEvents;
    friend class Form;
    void ApplyGeometry();
    // Kinds without a Click of their own raise it when the left button is released over them.
    virtual bool ClicksOnRelease() const { return false; }
    // A kind that takes typed characters itself inserts them here and returns true.
    virtual bool InsertCharacters(const std::u16string&) { return false; }

    Form* form_;
    forms_detail::Native* widget_;
    bool visible_, enabled_;
    std::u16string tag_;
    int tabIndex_;
    std::u16string toolTip_;
    Colour foreColor_, backColor_;
    FontSpec font_;
    int mousePointer_;
};
