#pragma once
// The probe's window, made with the system's calls: handles in the program's 32-bit values.

#include <cstdint>
#include <string>

int32_t ProbeWindow();  // the window's handle
int32_t ProbeIcon();    // the program icon from the resources
void SetProbeTitle(const std::u16string& title);
