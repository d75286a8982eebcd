/*
 * Looks for a character other than a space; empty text has none and so counts as blank.
 */
#include "modules/blank_text.h"

bool IsBlankText(std::u16string_view text) {
    return text.find_first_not_of(u' ') == std::u16string_view::npos;
}
