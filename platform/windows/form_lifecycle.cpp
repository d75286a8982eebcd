// Loading on first use, unloading, and the deferred destruction of unloaded windows.

#include <memory>
#include <vector>

#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/registry.h"

using namespace forms_detail;

namespace {

bool& QuitWhenNoForms() {
    static bool quit = false;
    return quit;
}

// Unloaded windows wait for the outermost loop: a loop entered later (a message box, a popup
// menu shown by one of the window's own handlers) does not delete it under that handler's feet.
std::vector<Form*>& Buried() {
    static std::vector<Form*> buried;
    return buried;
}

}  // namespace

bool forms_detail::AnyFormLoaded() {
    for (Form* form : AllForms()) {
        if (!ImplOf(*form).unloading) {
            return true;
        }
    }
    return false;
}

bool UnloadForm(Form& form, int mode) {
    Form::Impl& d = ImplOf(form);
    if (d.unloading) {
        return true;
    }
    d.unloading = true;
    int cancel = 0;
    if (form.QueryUnload) {
        form.QueryUnload(cancel, mode);
    }
    if (cancel == 0 && form.Unload) {
        form.Unload(cancel);
    }
    if (cancel != 0) {
        d.unloading = false;
        return false;
    }
    d.StopTimers();
    d.HideWindow();
    if (d.slot) {
        d.slot->form_ = nullptr;
        d.slot = nullptr;
        Buried().push_back(&form);
    }
    if (QuitWhenNoForms() && !AnyFormLoaded()) {
        PostQuitMessage(0);
    }
    return true;
}

Form& FormSlot::Load() {
    if (!form_) {
        std::unique_ptr<Form> form = Make();
        form_ = form.release();
        ImplOf(*form_).slot = this;
        ImplOf(*form_).FinishLayout();
        Form& loaded = *form_;
        if (loaded.Load) {
            loaded.Load();
        }
        return loaded;
    }
    return *form_;
}

bool FormSlot::Unload() {
    return form_ ? UnloadForm(*form_, vbFormCode) : true;
}

namespace forms_detail {

void DestroyUnloadedForms() {
    for (Form* form : std::exchange(Buried(), {})) {
        delete form;
    }
}

void DestroyAllForms() {
    for (Form* form : AllForms()) {
        if (FormSlot* slot = ImplOf(*form).slot) {
            slot->form_ = nullptr;
            delete form;
        }
    }
    DestroyUnloadedForms();
}

void SetQuitWhenNoForms(bool quit) {
    QuitWhenNoForms() = quit;
}

bool EndSession() {
    for (Form* form : AllForms()) {
        UnloadForm(*form, vbAppWindows);
    }
    return !AnyFormLoaded();
}

}  // namespace forms_detail
