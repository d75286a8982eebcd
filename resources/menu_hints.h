#pragma once
// The string table: the hint of the main window's menu entry n is string n + 100. The kanji
// option's hint says what to install when this machine has no analyser for it.

#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<int, std::u16string>> MenuHints();
