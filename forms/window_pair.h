#pragma once
// Sizes the main window and the result window share, in twips. The result window hangs under the
// main window, as wide as it.

#include <cstdint>

// The main window's size at start, which is also the least its controls follow: narrower, their
// widths and horizontal places stay; lower, the text boxes' heights stay.
inline constexpr int32_t kLeastWidth = 6930;
inline constexpr int32_t kLeastHeight = 2760;

inline constexpr int32_t kPairHeightDifference = 360;  // the main window is this much higher
inline constexpr int32_t kRuleAboveStatus = 30;        // each window's rule over its status line
