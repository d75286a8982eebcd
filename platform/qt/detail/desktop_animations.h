#pragma once
// Whether the desktop wants window animations, as Windows has a setting for its caption
// animation: XSETTINGS Gtk/EnableAnimations (GNOME, Xfce), else KDE's AnimationDurationFactor in
// kdeglobals. Without either setting the animations play.

#include <optional>
#include <string_view>

namespace win32_detail {

// Read once, at the first call.
bool DesktopAnimationsOn();

// Gtk/EnableAnimations in the bytes of an _XSETTINGS_SETTINGS property; nothing when the
// property does not hold it as an integer or is not well formed.
std::optional<bool> XSettingsAnimations(std::string_view property);

// AnimationDurationFactor of the group [KDE] in the text of a kdeglobals file: off when it is 0;
// nothing when the file does not set it. A value that is no number counts as on, as KDE reads it.
std::optional<bool> KdeGlobalsAnimations(std::string_view text);

void ForgetDesktopAnimations();  // the next DrawAnimatedRects reads the setting again

}  // namespace win32_detail
