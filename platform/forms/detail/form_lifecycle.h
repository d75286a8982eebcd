#pragma once
// Loading on first use and unloading, the same over every backend: each backend gives the steps
// that are its own.

#include <vector>

class Form;
class FormSlot;

namespace forms_detail {

struct Lifecycle {
    FormSlot* slot = nullptr;  // the handle that loaded it; none for a window built directly
    bool unloading = false;
};

// The backend's own.
Lifecycle& LifecycleOf(Form& form);
std::vector<Form*> AllForms();  // in the order they were made
void FinishLayout(Form& form);  // once the members are built: menus, focus order, first size
void Unloaded(Form& form);      // stops its timers and hides it
// Deletes an unloaded window once control is back in the loop that was running when it was
// unloaded: a loop entered later (a message box, a popup menu shown by one of the window's own
// handlers) does not delete it under that handler's feet.
void Bury(Form* form);
void DestroyBuried();  // at the end of the program
void QuitLoop();       // the last window is unloaded

// Shared.
bool AnyFormLoaded();
void SetQuitWhenNoForms(bool quit);

}  // namespace forms_detail
