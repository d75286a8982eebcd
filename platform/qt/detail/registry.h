#pragma once
// The 32-bit handles that name windows, menus, drawing surfaces and icons.

#include <cstdint>
#include <vector>

class Form;
class QIcon;

namespace forms_detail {

int32_t NewHandle();

void RegisterForm(Form* form);
void UnregisterForm(Form* form);
Form* FormFromHwnd(int32_t hwnd);

// SetPixelV asks for the window of a drawing surface thousands of times a tick: the one found
// last is remembered.
Form* FormFromHdc(int32_t hdc);
std::vector<Form*> AllForms();  // in the order they were made

// The program icon's handle, and the icon a handle names (the program icon for any other).
int32_t ProgramIconHandle();
const QIcon& IconFromHandle(int32_t handle);

}  // namespace forms_detail
