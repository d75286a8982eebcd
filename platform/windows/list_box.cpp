/*
 * Wraps the system's LISTBOX window as a control whose entries and selection live in that window,
 * so each query is a message to it and nothing is cached here. A user's selection arrives as a
 * notification and raises Click; SetListIndex raises the same event itself when it changes the
 * selection.
 */
#include "platform/forms/list_box.h"

#include <algorithm>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

int Selected(HWND list) {
    const LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
    return index == LB_ERR ? -1 : int(index);
}

}  // namespace

// LBS_NOINTEGRALHEIGHT: the height as set, not whole rows. The system's list box shows every
// entry on one row, its control characters as the font draws them.
ListBox::ListBox(Container* parent, const ControlProps& p)
    : Control(parent, p,
              NewControlWindow(L"LISTBOX", u"",
                               LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                               WS_EX_CLIENTEDGE)) {
    ControlEvents* events = ControlEvents::Of(widget<HWND__>());
    // The default background is the window colour; it is set before ApplyColours runs below.
    events->defaultBack = SysColor(COLOR_WINDOW);
    // The mouse and the keys; a change by the program raises Click in SetListIndex.
    events->Command = [this](int code) {
        if (code == LBN_SELCHANGE) {
            Raise(Click);
        }
    };
    ApplyColours();
}

void ListBox::AddItem(const std::u16string& item) {
    SendMessageW(widget<HWND__>(), LB_ADDSTRING, 0, LPARAM(Wide(item)));
}

void ListBox::Clear() {
    SendMessageW(widget<HWND__>(), LB_RESETCONTENT, 0, 0);
}

std::u16string ListBox::List(int index) const {
    HWND list = widget<HWND__>();
    // The length leaves out the terminating NUL. LB_GETTEXT writes that NUL too, into the slot the
    // string keeps past its last character.
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, WPARAM(index), 0);
    if (index < 0 || length == LB_ERR) {
        return {};
    }
    std::u16string text(size_t(length), u'\0');
    const LRESULT got = SendMessageW(list, LB_GETTEXT, WPARAM(index),
                                     LPARAM(reinterpret_cast<wchar_t*>(text.data())));
    // The reported length may exceed the real one, so the text is cut to what was copied; LB_ERR
    // is -1 and leaves it empty.
    text.resize(size_t(std::max<LRESULT>(0, got)));
    return text;
}

int ListBox::ListCount() const {
    return int(SendMessageW(widget<HWND__>(), LB_GETCOUNT, 0, 0));
}

int ListBox::ListIndex() const {
    return Selected(widget<HWND__>());
}

void ListBox::SetListIndex(int index) {
    HWND list = widget<HWND__>();
    // With 3 entries, 3 or -5 becomes -1, which clears the selection.
    if (index < 0 || index >= ListCount()) {
        index = -1;
    }
    if (index == Selected(list)) {
        return;
    }
    // LB_SETCURSEL sends no LBN_SELCHANGE, so Click is raised by hand, also when the selection was
    // cleared.
    SendMessageW(list, LB_SETCURSEL, WPARAM(index), 0);
    Raise(Click);
}

void ListBox::ApplyColours() {
    Control::ApplyColours();
}
