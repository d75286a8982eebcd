#pragma once
// The text of a window: a caption, an edit control's text.

#include <string>

#include "platform/windows/detail/win.h"

namespace forms_detail {

std::u16string WindowText(HWND hwnd);

}  // namespace forms_detail
