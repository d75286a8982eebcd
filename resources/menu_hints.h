#pragma once
// The string table that the program registers: the hint of the main window's menu entry n is
// string n + 100. The Windows program carries the same list (menu_hints.inc) as its own
// STRINGTABLE (mojikaekko.rc), which LoadResString reads there, and registers only the kanji
// option's hint; that hint says what to install when this machine has no analyser for it.

#include <string>
#include <utility>
#include <vector>

std::vector<std::pair<int, std::u16string>> MenuHints();
