/*
 * Converts the toolkit's units, colours, fonts, keys and pointers into what Windows takes. Lengths
 * and font sizes both rest on LogicalDpi, which is read once and then fixed for the process.
 * Brushes and fonts are made on first request and kept in maps, so callers share the handles and
 * must not delete them.
 */
#include "platform/windows/detail/scale.h"

#include <cmath>
#include <map>
#include <tuple>

namespace forms_detail {

int LogicalDpi() {
    static const int dpi = [] {
        HDC screen = GetDC(nullptr);
        const int d = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return d > 0 ? d : 96;
    }();
    return dpi;
}

int ToPixels(int32_t twips) {
    // An inch is 1440 twips, so at 96 dots per inch a pixel is 15. Rounding loses detail: 100
    // twips give 7 pixels, and 7 pixels give back 105 twips.
    return int(std::lround(double(twips) * LogicalDpi() / 1440.0));
}

int32_t ToTwips(int pixels) {
    return int32_t(std::lround(double(pixels) * 1440.0 / LogicalDpi()));
}

COLORREF ToColorRef(Colour colour, Colour fallback) {
    if (colour == DefaultColour) {
        colour = fallback;
    }
    // The high bit marks a system colour, whose index is the low byte; otherwise the low 24 bits
    // are the colour itself.
    if (colour & 0x80000000u) {
        return GetSysColor(int(colour & 0xFF));
    }
    return COLORREF(colour & 0xFFFFFFu);
}

// A foreground that was set wins. Otherwise a known system background gets its matching system
// text colour, and other backgrounds get black or white by contrast.
COLORREF TextColourOn(Colour foreground, Colour background) {
    if (foreground != DefaultColour) {
        return ToColorRef(foreground, foreground);
    }
    if (background == DefaultColour) {
        background = SysColor(COLOR_BTNFACE);
    }
    if (background & 0x80000000u) {
        switch (background & 0xFF) {
            case COLOR_WINDOW:
                return GetSysColor(COLOR_WINDOWTEXT);
            case COLOR_BTNFACE:
                return GetSysColor(COLOR_BTNTEXT);
            case COLOR_HIGHLIGHT:
                return GetSysColor(COLOR_HIGHLIGHTTEXT);
            default:
                break;
        }
    }
    // Relative luminance, as contrast ratios for readability count it.
    const COLORREF back = ToColorRef(background, background);
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(GetRValue(back)) + 0.7152 * linear(GetGValue(back)) +
                             0.0722 * linear(GetBValue(back));
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onBlack = (luminance + 0.05) / 0.05;
    // Pure blue has luminance 0.0722: white gives 1.05 / 0.1222 = 8.6 and black 2.4, so the text
    // is white. Mid grey (128) gives about 3.9 against 5.3, so black.
    return onBlack >= onWhite ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

HBRUSH BrushOf(COLORREF colour) {
    static std::map<COLORREF, HBRUSH> brushes;
    HBRUSH& brush = brushes[colour];
    // A brush that could not be made stays null in the map and is tried again at the next call.
    if (!brush) {
        brush = CreateSolidBrush(colour);
    }
    return brush;
}

HFONT FontOf(const FontSpec& spec) {
    using Key = std::tuple<std::u16string, double, bool, bool, bool, int>;
    static std::map<Key, HFONT> fonts;
    HFONT& font =
        fonts[Key{spec.Name, spec.Size, spec.Bold, spec.Italic, spec.Underline, spec.Charset}];
    if (!font) {
        // A size of 0 or less means 9 points.
        const double points = spec.Size > 0 ? spec.Size : 9;
        // A negative height asks for the character height rather than the cell height: 9 points at
        // 96 dots per inch is -12.
        font = CreateFontW(-int(std::lround(points * LogicalDpi() / 72.0)), 0, 0, 0,
                           spec.Bold ? FW_BOLD : FW_NORMAL, spec.Italic, spec.Underline, FALSE,
                           DWORD(spec.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(spec.Name));
    }
    return font;
}

int ShiftBits() {
    // A key that is down sets the high bit, which makes the state negative. VK_MENU is Alt.
    return (GetKeyState(VK_SHIFT) < 0 ? vbShiftMask : 0) |
           (GetKeyState(VK_CONTROL) < 0 ? vbCtrlMask : 0) |
           (GetKeyState(VK_MENU) < 0 ? vbAltMask : 0);
}

int MouseButtons(WPARAM keys) {
    return (keys & MK_LBUTTON ? vbLeftButton : 0) | (keys & MK_RBUTTON ? vbRightButton : 0) |
           (keys & MK_MBUTTON ? vbMiddleButton : 0);
}

}  // namespace forms_detail

namespace forms_detail {

HCURSOR CursorFor(int pointer) {
    const wchar_t* id = IDC_ARROW;
    switch (pointer) {
        case vbCrosshair:
            id = IDC_CROSS;
            break;
        case vbIbeam:
            id = IDC_IBEAM;
            break;
        case vbSizeNS:
            id = IDC_SIZENS;
            break;
        case vbSizeWE:
            id = IDC_SIZEWE;
            break;
        case vbHourglass:
            id = IDC_WAIT;
            break;
        default:
            break;
    }
    // These are the system's shared cursors, so callers do not destroy them; an unlisted pointer
    // gets the arrow.
    return LoadCursorW(nullptr, id);
}

}  // namespace forms_detail
