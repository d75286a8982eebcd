// The emptiness test of the copy commands of both windows.
#pragma once

#include <string_view>

// True when the text is empty or holds nothing but ordinary spaces (U+0020), the only character
// the copy commands trim. Tabs, line breaks and the ideographic space U+3000 are content.
bool IsBlankText(std::u16string_view text);
