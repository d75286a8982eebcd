#pragma once
// Colours as the layouts give them: 0x00BBGGRR, or a system colour (high bit set, low byte the
// COLOR_ index) that follows the user's colour scheme.

#include <cstdint>

using Colour = uint32_t;

constexpr Colour RGB(int r, int g, int b) {
    return Colour(r & 0xFF) | Colour(g & 0xFF) << 8 | Colour(b & 0xFF) << 16;
}

// System colour indexes.
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;

constexpr Colour SysColor(int index) {
    return 0x80000000u | Colour(index & 0xFF);
}

// "Use the kind's own colour" in a layout.
inline constexpr Colour DefaultColour = 0xFFFFFFFFu;
