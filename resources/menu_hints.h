#pragma once
// The string table: the hint of the main window's menu entry n is string n + 100.

#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<int, std::u16string>> MenuHints();
