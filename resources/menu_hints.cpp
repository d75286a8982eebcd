#include "resources/menu_hints.h"

std::vector<std::pair<int, std::u16string>> MenuHints() {
#define MENU_HINT(number, text) {number, u"" text},
    return {
#include "resources/menu_hints.inc"
    };
#undef MENU_HINT
}
