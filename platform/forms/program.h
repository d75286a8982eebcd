#pragma once
// The program's start: main() calls RunProgram, which chooses the display platform, starts the
// toolkit, calls start (which shows the main window) and runs the message loop until the last
// window is unloaded.

#include <functional>

// On a Wayland session that also offers X11, with no platform chosen, start on X11 (XWayland):
// docking and topmost need absolute window positions. Call before the application object.
void ChooseDisplayPlatform();

// The icon of every window, the notification area and vbProgramIcon pictures (PNG or ICO
// bytes), kept until the toolkit needs it, so it may be set before RunProgram. Without one the
// toolkit draws a plain icon.
void SetProgramIcon(const unsigned char* data, unsigned long size);
// The same icon drawn in another size: a notification area or a scaled screen that asks for that
// size gets it as drawn instead of scaled from another.
void AddProgramIconSize(const unsigned char* data, unsigned long size);

int RunProgram(int argc, char** argv, const std::function<void()>& start);
