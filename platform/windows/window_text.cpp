/*
 * Reads a window's text as UTF-16, sized by the reported length, which may be too large, then cut
 * to the count copied.
 */
#include "platform/windows/detail/window_text.h"

#include <algorithm>

namespace forms_detail {

std::u16string WindowText(HWND hwnd) {
    std::u16string text(size_t(std::max(0, GetWindowTextLengthW(hwnd))), u'\0');
    const int length =
        GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), int(text.size() + 1));
    text.resize(size_t(std::max(0, length)));
    return text;
}

}  // namespace forms_detail
