#pragma once
// The program's windows, and the program icon.

#include <vector>

#include "platform/windows/detail/win.h"

namespace forms_detail {

void RegisterForm(Form* form);
void UnregisterForm(Form* form);
std::vector<Form*> AllForms();  // in the order they were made

HICON ProgramIconHandle(int size);  // the program's icon near that size (pixels a side)

}  // namespace forms_detail
