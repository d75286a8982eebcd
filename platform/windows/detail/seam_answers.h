#pragma once
// The test seam's answers for the files that include windows.h, whose RECT the seam's header
// cannot meet.

#include <filesystem>
#include <optional>
#include <string>

namespace seam_answers {
std::optional<int> MsgBox(const std::u16string& prompt, int buttons, const std::u16string& title);
// The given program folder, else the given folder of the executable.
std::optional<std::filesystem::path> ProgramFolder();
// The given arguments, joined by spaces as a command line has them.
std::optional<std::wstring> CommandTail();
}  // namespace seam_answers
