#pragma once
// A control's window subclassed: its messages become the control's events, and what its parent
// is told about it (commands, colours) comes back to it.

#include <functional>
#include <optional>

#include "platform/windows/detail/win.h"

class ControlEvents {
  public:
    ControlEvents(Control* control, HWND hwnd);
    ~ControlEvents();
    ControlEvents(const ControlEvents&) = delete;
    ControlEvents& operator=(const ControlEvents&) = delete;

    static ControlEvents* Of(HWND hwnd);  // nothing for a window that is no control

    // What a kind sets: the notification its parent got from it (BN_CLICKED, EN_CHANGE, ...), its
    // own handling of a message before the toolkit's (a value: handled), the background behind
    // a default BackColor, whether Tab stops on it.
    std::function<void(int code)> Command;
    std::function<std::optional<LRESULT>(UINT msg, WPARAM wParam, LPARAM lParam)> Filter;
    Colour defaultBack = SysColor(COLOR_BTNFACE);
    bool transparent = false;       // drawn on its window's background
    std::function<bool()> TabStop;  // none: always

    Control* control() const { return control_; }
    HWND hwnd() const { return hwnd_; }
    HBRUSH AnswerColour(HDC dc);  // the parent's WM_CTLCOLOR... for this control

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                 DWORD_PTR data);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    bool KeyDown(WPARAM key);
    bool KeyUp(WPARAM key);
    bool KeyChar(WPARAM& ch);
    void Mouse(const std::function<void(int, int, int, int)>& event, int button, LPARAM lParam);

    Control* control_;
    HWND hwnd_;
    bool dropEscape_ = false;  // the Esc that clicked the cancel button leaves no character
    bool captured_ = false;    // the mouse, taken at a press
};

namespace forms_detail {
// What a parent window (a form, a frame) is told about its child controls: commands, colours,
// the lines drawn on it. True when answered.
bool AnswerChild(HWND parent, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
void DrawLinesOn(HWND area, HDC dc);  // line.cpp
bool HasLinesOn(HWND area);
HWND ParkingWindow();  // where a control's window waits until the control places it
}  // namespace forms_detail

namespace forms_detail {
// A control's window of a system class, made for the control's constructor to take: it waits on
// the parking window until the control places it in its container.
Native* NewControlWindow(const wchar_t* windowClass, const std::u16string& text, DWORD style,
                         DWORD exStyle = 0);
}  // namespace forms_detail
