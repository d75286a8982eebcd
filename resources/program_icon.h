#pragma once
// The program icon built into the binary as PNG bytes: the windows' 32 x 32 picture in 256
// colours, and the same picture drawn in other sizes.

#include <span>
#include <vector>

std::span<const unsigned char> ProgramIconPng();
std::vector<std::span<const unsigned char>> ProgramIconSizes();
