#include "resources/menu_hints.h"

// The hints are the executable's STRINGTABLE.
std::vector<std::pair<int, std::u16string>> MenuHints() {
    return {};
}
