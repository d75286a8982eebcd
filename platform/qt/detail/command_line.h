#pragma once
// The program's arguments as Command() gives them: RunProgram sets them from main's, a test sets
// its own.

#include <filesystem>
#include <vector>

namespace forms_detail {
void SetCommandLine(std::vector<std::filesystem::path> arguments);
}
