#pragma once
// The string table that the program registers: the hint of the main window's menu entry n is
// string n + 100. The Windows program registers none: it carries the same list
// (menu_hints.inc) as its own STRINGTABLE (mojikaekko.rc), which LoadResString reads there.

#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<int, std::u16string>> MenuHints();
