#pragma once
// Where a menu entry goes among its siblings, the same for every backend.

#include <algorithm>
#include <vector>

class Menu;

namespace forms_detail {

// Right after the entry's After among its siblings, else at the end.
inline void PlaceAfter(std::vector<Menu*>& siblings, Menu* entry, const Menu* after) {
    const auto it = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(it == siblings.end() ? it : it + 1, entry);
}

}  // namespace forms_detail
