#pragma once

#include <string>

namespace forms_detail {
// What follows the program's name in the system's command line, as Command() gives it.
std::wstring CommandTail(const wchar_t* line);
}  // namespace forms_detail
