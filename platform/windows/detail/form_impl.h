#pragma once
// The inside of a window: its system window, its controls and menus, and the state the toolkit
// keeps for it.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/forms/detail/form_lifecycle.h"
#include "platform/windows/detail/win.h"

struct Form::Impl {
    Impl(Form* form, const FormProps& props);

    void FinishLayout();  // once the members are built: menus, focus order, first size
    void BuildMenuBar();
    void ShowMenuBar();
    void ApplyGeometry();
    void UpdateMargins();
    void SyncFromWindow();           // the system or the user moved or sized the window
    void SendSize();                 // WM_SIZE through the window's procedures
    void SizeReported(bool always);  // the tail of WM_SIZE: Resize when the size changed
    void Activated();
    bool FocusControl();
    void ShowWindow(bool activate);
    void HideWindow();
    bool HandleCancelKey(WPARAM key);
    void MoveFocus(Control* from, bool forward);  // Tab and Shift+Tab
    void ControlFocusIn(Control* control);
    void ControlFocusOut(Control* control, HWND newFocus);
    void StopTimers();
    Menu* MenuOfId(UINT id) const;
    void SetToolTip(HWND control, const std::u16string& text);  // an empty text takes it out
    LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam);

    Form* form;
    FormProps props;
    DWORD style;
    DWORD exStyle;
    HWND hwnd = nullptr;
    HMENU bar = nullptr;
    HWND tooltip = nullptr;
    HDC hdc = nullptr;
    std::vector<Control*> controls;
    std::vector<Control*> tabOrder;  // the controls Tab visits, by TabIndex
    std::vector<Menu*> topMenus;
    std::vector<Menu*> addedMenus;  // made with After, numbered after the rest
    std::vector<Menu*> menusInOrder;
    std::vector<FormTimer*> timers;
    forms_detail::Lifecycle lifecycle;
    bool laidOut = false;  // the layout's menus and first size are applied
    bool shownOnce = false;
    bool sizeSet = false;  // the program set the outer size: the layout's client size no longer
    bool popupOpen = false;
    bool applying = false;            // the program's own place is being given to the window
    bool forceResize = false;         // the first showing's Resize
    bool escapeTaken = false;         // the Esc that clicked the cancel button types no character
    int moves = 0, sizes = 0;         // WM_MOVE and WM_SIZE seen
    std::optional<int> pendingState;  // a WindowState set while hidden
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;  // frame, title and menu bar, in pixels
    } margins;
    Control* activeControl = nullptr;
    Control* firstFocus = nullptr;
    Control* focusWhenActivated = nullptr;  // a SetFocus while the window was hidden
    // What Resize was last raised for: the outer size in twips, the client size in pixels.
    struct Resized {
        int32_t width = -1, height = -1;
        LONG clientWidth = -1, clientHeight = -1;
        bool minimised = false;
        bool operator==(const Resized&) const = default;
    } resized;
};

namespace forms_detail {

struct FormAccess {
    static Form::Impl& Of(Form& form) { return *form.impl_; }
};
inline Form::Impl& ImplOf(Form& form) {
    return FormAccess::Of(form);
}
void DestroyAllForms();  // at the end of the program
bool EndSession();       // unloads every window once, as the end of a session does; true: all gone
const wchar_t* FormClassName();  // registered on first use

}  // namespace forms_detail
