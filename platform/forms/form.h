#pragma once
// A window. A window class derives from Form, declares its controls and menus as members built
// from their layouts, and wires the events it handles in its constructor. It is made and loaded
// through a FormHandle (form_handle.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/placement.h"

class Form;
class Menu;
class FormSlot;
class FormWindow;
namespace forms_detail {
struct FormAccess;
}

// UnloadMode of QueryUnload
inline constexpr int vbFormControlMenu = 0;  // the close box
inline constexpr int vbFormCode = 1;         // Unload from code
inline constexpr int vbAppWindows = 2;       // the session ends
// WindowState
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Unloads a window (QueryUnload with the mode, then Unload): "Unload Me" is UnloadForm(*this).
// Safe from inside the window's own handlers; the next use of its handle makes a fresh window.
// False when a handler cancelled.
bool UnloadForm(Form& form, int mode = vbFormCode);

class Form : public Container, public Placement<Form> {
  public:
    explicit Form(const FormProps& props);
    virtual ~Form();

    void Show();  // modeless, brought forward and activated
    void Hide();
    bool Visible() const;
    void SetVisible(bool visible);

    // Left, Top, Width, Height: outer measures in twips, frame, title bar and menu bar included.
    // They read back as set; the window itself is at most 32767 pixels a side.
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    // The client area below the menu bar, in twips.
    int32_t ScaleWidth() const;
    int32_t ScaleHeight() const;

    int WindowState() const;
    void SetWindowState(int state);
    const std::u16string& Caption() const { return caption_; }
    void SetCaption(std::u16string caption);
    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour colour);
    const FontSpec& Font() const { return font_; }

    int32_t hWnd() const { return hwnd_; }
    int32_t hDC();                  // the drawing surface of the client area, for SetPixelV
    int32_t Icon() const;           // the handle of the window's icon (the program icon)
    void ZOrder(int position = 0);  // 0: to the front (activated), 1: to the back
    // Pops up a menu, hidden ones included, at the mouse; returns when it closes. A request while
    // one is open is dropped.
    void PopupMenu(Menu& menu, int flags = 0);

    std::function<void()> Load;
    std::function<void()> Activate;  // becomes the program's active window from another of its
                                     // windows, or at its first showing
    std::function<void()> Resize;    // every change of size, and the first showing
    std::function<void(int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void(int& Cancel)> Unload;
    std::function<void()> LostFocus;  // only a window without focusable controls has the focus
    std::function<void(int& KeyAscii)> KeyPress;  // only while none of its controls has focus
    std::function<void(int Button, int Shift, int X, int Y)> MouseMove;  // over the bare area

    struct Impl;  // the backend's own (form_impl.h)

  private:
    friend struct forms_detail::FormAccess;
    friend class Control;
    friend class Menu;
    friend class FormSlot;
    friend class FormWindow;
    friend bool UnloadForm(Form& form, int mode);

    std::unique_ptr<Impl> impl_;
    std::u16string caption_;
    Colour backColor_;
    FontSpec font_;
    int32_t hwnd_;
};
