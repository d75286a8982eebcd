/*
 * Shows text in a static control that takes the mouse but never the Tab focus. The caption is kept
 * as the program gave it, and only the copy for the window has its line ends converted, so reading
 * it back does not show the change. Transparency is fixed at construction and handed on whenever
 * the colours are applied.
 */
#include "platform/forms/label.h"

#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

namespace {

// CR, LF and CR LF each break the line: the system breaks at CR LF.
std::u16string Shown(const std::u16string& caption) {
    std::u16string text;
    text.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        const char16_t c = caption[i];
        if (c == u'\r' || c == u'\n') {
            text += u"\r\n";
            // The LF of a pair is skipped, so CR LF gives one break, while LF CR gives two.
            if (c == u'\r' && i + 1 < caption.size() && caption[i + 1] == u'\n') {
                ++i;
            }
        } else {
            text += c;
        }
    }
    return text;
}

DWORD AlignmentStyle(int alignment) {
    switch (alignment) {
        case vbRightJustify:
            return SS_RIGHT;
        case vbCenter:
            return SS_CENTER;
        default:
            return SS_LEFT;
    }
}

}  // namespace

// SS_NOTIFY: a static window takes the mouse only with it. SS_NOPREFIX: "&" is a character.
Label::Label(Container* parent, const ControlProps& p)
    : Control(parent, p,
              NewControlWindow(L"STATIC", Shown(p.Caption),
                               SS_NOTIFY | SS_NOPREFIX | AlignmentStyle(p.Alignment))),
      caption_(p.Caption),
      transparent_(p.BackStyle == vbTransparent) {
    ControlEvents* events = ControlEvents::Of(widget<HWND__>());
    events->TabStop = [] { return false; };
    ApplyColours();
}

void Label::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    SetWindowTextW(widget<HWND__>(), Wide(Shown(caption_)));
}

void Label::ApplyColours() {
    // Set before the base class applies the colours, so that the flag is already in place for that
    // step.
    ControlEvents::Of(widget<HWND__>())->transparent = transparent_;
    Control::ApplyColours();
}
