#pragma once
// What a test does to or asks of the windows beyond the forms API, the same on every backend:
// driver_qt.cpp over Qt, tests/windows/driver_windows.cpp over the system's windows.

class Form;

namespace driver {
// Delivers what the toolkit has queued: posted messages, windows waiting to be destroyed.
void ProcessEvents();
// The window stays above the windows that do not.
bool Topmost(Form& form);
}  // namespace driver
