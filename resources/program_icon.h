#pragma once
// The program icon, 32 x 32 in 256 colours, built into the binary as PNG bytes.

#include <span>

std::span<const unsigned char> ProgramIconPng();
