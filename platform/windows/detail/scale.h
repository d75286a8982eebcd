#pragma once
// Conversions between the toolkit's values and the system's: twips, colours, fonts, text.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/windows/detail/win.h"

namespace forms_detail {

inline const wchar_t* Wide(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}
inline std::u16string FromWide(const wchar_t* s, size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(s), length);
}

int LogicalDpi();  // of the screen, as the system tells a program that is DPI aware
int ToPixels(int32_t twips);
int32_t ToTwips(int pixels);

// A colour of the layouts as the system's; DefaultColour gives fallback.
COLORREF ToColorRef(Colour colour, Colour fallback);
// The colour of text on a background of the layouts: foreground when the layout gives one; else
// the system's pair of a system background (window text on window, button text on button), or
// black or white, whichever stands out more.
COLORREF TextColourOn(Colour foreground, Colour background);
HBRUSH BrushOf(COLORREF colour);     // kept for the program's life: a few colours are used
HFONT FontOf(const FontSpec& font);  // the same

// The shift bits of key and mouse events now.
int ShiftBits();
// The buttons held, from a mouse message's wParam.
int MouseButtons(WPARAM keys);

}  // namespace forms_detail

namespace forms_detail {
HCURSOR CursorFor(int pointer);  // a MousePointer's cursor
}  // namespace forms_detail
