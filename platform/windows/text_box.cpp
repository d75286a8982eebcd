/*
 * Wraps a system EDIT control as a form's text box and keeps two texts in step: the program's
 * string and the one on screen, which may differ in its line ends. Text set by the program goes
 * into the model and is then shown; edits made in the control arrive as EN_CHANGE, are read back
 * whole and may be patched on screen. The updating flag, set around writes made here, keeps those
 * writes from being taken for edits. Selection and the locked state are not stored: they are asked
 * of the control each time.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/drop_target.h"
#include "platform/windows/detail/dropped_files.h"
#include "platform/windows/detail/edit_text.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/window_text.h"
// after windows.h
#include <shellapi.h>

using namespace forms_detail;

namespace {

DWORD EditStyle(const ControlProps& p) {
    DWORD style = WS_TABSTOP | (p.HideSelection ? 0 : ES_NOHIDESEL);
    if (!p.MultiLine) {
        // ScrollBars plays no part for a single line, which scrolls sideways as the caret moves.
        return style | ES_AUTOHSCROLL;
    }
    // ES_WANTRETURN makes Enter insert a line break in a dialog instead of pressing its default
    // button.
    style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    // A horizontal bar means no wrapping.
    if (p.ScrollBars == vbHorizontal || p.ScrollBars == vbBoth) {
        style |= WS_HSCROLL | ES_AUTOHSCROLL;
    }
    if (p.ScrollBars == vbVertical || p.ScrollBars == vbBoth) {
        style |= WS_VSCROLL;
    }
    return style;
}

// The buttons held now, as a mouse event gives them.
int ButtonsNow() {
    // GetKeyState is negative while a key is down, as of the last message this thread took. Left
    // and right held together give vbLeftButton | vbRightButton.
    return (GetKeyState(VK_LBUTTON) < 0 ? vbLeftButton : 0) |
           (GetKeyState(VK_RBUTTON) < 0 ? vbRightButton : 0) |
           (GetKeyState(VK_MBUTTON) < 0 ? vbMiddleButton : 0);
}

}  // namespace

struct TextBox::Model {
    Model(TextBox* box, HWND edit) : box(box), edit(edit) {}

    void Show() {
        // Setting the text can send EN_CHANGE before the call returns; without the flag, Changed
        // would read the shown text back as an edit.
        updating = true;
        SetWindowTextW(edit, Wide(text.Shown()));
        updating = false;
    }

    // The control changed its text: the program text follows, and a pasted line end that the
    // control would not show as a break becomes CR LF on the screen too.
    void Changed() {
        if (updating) {
            return;
        }
        const std::optional<EditText::Fix> fix = text.Changed(WindowText(edit));
        if (!fix) {
            return;
        }
        // The selection is taken before the patch, which moves it, and put back afterwards.
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        // Positions past the replaced span shift by the change in length; earlier ones stay. With
        // start 5, removed 1 and two units inserted, a caret at 6 moves to 7 and one at 5 stays.
        const auto follow = [&](DWORD p) {
            return p >= DWORD(fix->start + fix->removed)
                       ? DWORD(int32_t(p) + int32_t(fix->inserted.size()) - fix->removed)
                       : p;
        };
        updating = true;
        // EM_REPLACESEL works on the current selection, so the span is selected first. FALSE keeps
        // the patch out of the control's undo.
        SendMessageW(edit, EM_SETSEL, WPARAM(fix->start), LPARAM(fix->start + fix->removed));
        SendMessageW(edit, EM_REPLACESEL, FALSE, LPARAM(Wide(fix->inserted)));
        SendMessageW(edit, EM_SETSEL, WPARAM(follow(start)), LPARAM(follow(end)));
        updating = false;
    }

    ~Model() {
        // Only a registration that was made is revoked. Members are destroyed before the Control
        // base, so this runs ahead of the base's destructor.
        if (oleDrops) {
            RevokeDragDrop(edit);
        }
    }

    void Dropped(const std::optional<std::vector<std::filesystem::path>>& files, POINT at,
                 int buttons, int shift) {
        if (box->OLEDragDrop) {
            box->OLEDragDrop(files, buttons, shift, ToTwips(at.x), ToTwips(at.y));
        }
    }

    // Where the system's drag and drop is not at hand, dropped files still come.
    void Dropped(HDROP drop) {
        // Files and position are read before DragFinish, which frees the memory behind drop.
        const std::vector<std::filesystem::path> files = DroppedFiles(drop);
        POINT at{};
        DragQueryPoint(drop, &at);
        DragFinish(drop);
        // WM_DROPFILES carries neither buttons nor shift keys, so both are sampled now.
        Dropped(files, at, ButtonsNow(), ShiftBits());
    }

    TextBox* box;
    HWND edit;
    EditText text;
    bool updating = false;
    bool oleDrops = false;  // drops of any data, by the system's drag and drop
};

TextBox::TextBox(Container* parent, const ControlProps& p)
    : Control(parent, p,
              NewControlWindow(L"EDIT", u"", EditStyle(p),
                               p.BorderStyle == vbBSNone ? 0 : WS_EX_CLIENTEDGE)) {
    HWND edit = widget<HWND__>();
    // Made before the handlers below, which capture the raw pointer.
    model_ = std::make_unique<Model>(this, edit);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);  // as much as memory holds
    ControlEvents* events = ControlEvents::Of(edit);
    events->defaultBack = SysColor(COLOR_WINDOW);
    events->Command = [m = model_.get()](int code) {
        if (code == EN_CHANGE) {
            m->Changed();
        }
    };
    // In the other modes neither way of dropping is set up and no filter is installed.
    if (p.OLEDropMode == vbOLEDropManual) {
        model_->oleDrops = AcceptDrops(
            edit, [m = model_.get()](const auto& files, POINT at, int buttons, int shift) {
                m->Dropped(files, at, buttons, shift);
            });
        DragAcceptFiles(edit, TRUE);
        events->Filter = [m = model_.get()](UINT msg, WPARAM wParam,
                                            LPARAM) -> std::optional<LRESULT> {
            if (msg != WM_DROPFILES) {
                return std::nullopt;
            }
            // Dropped releases the handle, so it must not be used after this call.
            m->Dropped(reinterpret_cast<HDROP>(wParam));
            return 0;
        };
    }
    // Read-only stops typing, not WM_SETTEXT, so the text can still be filled in below.
    SetLocked(p.Locked);
    model_->text.SetText(p.Text);
    model_->Show();
    ApplyColours();
}

// Defined here because unique_ptr needs the complete Model to delete it.
TextBox::~TextBox() = default;

const std::u16string& TextBox::Text() const {
    return model_->text.Text();
}

void TextBox::SetText(std::u16string_view text) {
    model_->text.SetText(text);
    model_->Show();
}

int32_t TextBox::SelStart() const {
    DWORD start = 0;
    // EM_GETSEL accepts a null pointer for the end that is not wanted.
    SendMessageW(model_->edit, EM_GETSEL, WPARAM(&start), 0);
    return int32_t(start);
}

int32_t TextBox::SelLength() const {
    DWORD start = 0, end = 0;
    SendMessageW(model_->edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    return int32_t(end - start);
}

// Start and end are the same, so any selection collapses to a caret: SelStart has to be set before
// SelLength. EM_SETSEL does not scroll by itself, hence the second message.
void TextBox::SetSelStart(int32_t start) {
    const int32_t at = model_->text.ToShown(start);
    SendMessageW(model_->edit, EM_SETSEL, WPARAM(at), LPARAM(at));
    SendMessageW(model_->edit, EM_SCROLLCARET, 0, 0);
}

// Extends from the current start; a negative length counts as 0. From start 4, a length of 3 asks
// ToShown for 7 and a length of -2 asks it for 4.
void TextBox::SetSelLength(int32_t length) {
    const int32_t start = SelStart();
    const int32_t end = model_->text.ToShown(start + std::max(0, length));
    SendMessageW(model_->edit, EM_SETSEL, WPARAM(start), LPARAM(end));
}

bool TextBox::Locked() const {
    // EM_SETREADONLY changes this style bit, so it is the state itself and no copy can fall out of
    // step.
    return (GetWindowLongW(model_->edit, GWL_STYLE) & ES_READONLY) != 0;
}

void TextBox::SetLocked(bool locked) {
    SendMessageW(model_->edit, EM_SETREADONLY, locked, 0);
}

// The control types the characters that KeyPress lets through itself.
bool TextBox::InsertCharacters(const std::u16string&) {
    return false;
}

void TextBox::ApplyColours() {
    Control::ApplyColours();
}
