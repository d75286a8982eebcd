// The caption animation played when a window opens and when the main window closes.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

// The rectangles of the last animation, screen pixels, in one record so that a new run (a test)
// starts from modFormUP = {}.
struct ModFormUPState {
    RECT ZoomFromRect{};
    RECT ZoomToRect{};
};
inline ModFormUPState modFormUP;

// From the window's rectangle with both pairs of edges exchanged to the rectangle itself.
void ZoomOpen(int32_t hWnd);

// From the window's rectangle to the empty rectangle at the screen's origin.
void ZoomClose(int32_t hWnd);
