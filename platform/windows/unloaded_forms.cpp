// The system's part of loading and unloading: unloaded windows wait for the outermost loop.

#include <utility>
#include <vector>

#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/registry.h"

namespace {

std::vector<Form*>& Buried() {
    static std::vector<Form*> buried;
    return buried;
}

}  // namespace

namespace forms_detail {

Lifecycle& LifecycleOf(Form& form) {
    return ImplOf(form).lifecycle;
}

void FinishLayout(Form& form) {
    ImplOf(form).FinishLayout();
}

void Unloaded(Form& form) {
    ImplOf(form).StopTimers();
    ImplOf(form).HideWindow();
}

// RunProgram's loop deletes them between messages: no handler of theirs runs then.
void Bury(Form* form) {
    Buried().push_back(form);
}

void DestroyBuried() {
    for (Form* form : std::exchange(Buried(), {})) {
        delete form;
    }
}

void QuitLoop() {
    PostQuitMessage(0);
}

bool EndSession() {
    for (Form* form : AllForms()) {
        UnloadForm(*form, vbAppWindows);
    }
    return !AnyFormLoaded();
}

}  // namespace forms_detail
