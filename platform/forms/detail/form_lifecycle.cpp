// Loading on first use and unloading: QueryUnload, then Unload, then the backend hides the window
// and destroys it later.

#include "platform/forms/detail/form_lifecycle.h"

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

using namespace forms_detail;

namespace {

bool& QuitWhenNoForms() {
    static bool quit = false;
    return quit;
}

}  // namespace

bool forms_detail::AnyFormLoaded() {
    for (Form* form : AllForms()) {
        // A window that is on its way out no longer counts, even while AllForms still lists it.
        if (!LifecycleOf(*form).unloading) {
            return true;
        }
    }
    return false;
}

bool UnloadForm(Form& form, int mode) {
    Lifecycle& d = LifecycleOf(form);
    // A handler that unloads the same window again ends here, so the handlers are not run twice.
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
        // A refusal clears the flag, so a later unload asks again.
        d.unloading = false;
        return false;
    }
    Unloaded(form);
    if (d.slot) {
        // With the handle emptied, its next Load makes a fresh window.
        d.slot->form_ = nullptr;
        d.slot = nullptr;
        Bury(&form);
    }
    if (QuitWhenNoForms() && !AnyFormLoaded()) {
        QuitLoop();
    }
    return true;
}

Form& FormSlot::Load() {
    if (!form_) {
        std::unique_ptr<Form> form = Make();
        // Set before the Load handler runs, so a handler that uses the handle gets this window,
        // not a second one.
        form_ = form.release();
        LifecycleOf(*form_).slot = this;
        FinishLayout(*form_);
        // The Load handler may unload the window, which nulls form_; the reference stays good
        // because Bury puts the deletion off.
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

void DestroyAllForms() {
    for (Form* form : AllForms()) {
        // A window already unloaded has lost its slot and is left to DestroyBuried.
        if (FormSlot* slot = LifecycleOf(*form).slot) {
            slot->form_ = nullptr;
            delete form;
        }
    }
    DestroyBuried();
}

void SetQuitWhenNoForms(bool quit) {
    QuitWhenNoForms() = quit;
}

}  // namespace forms_detail
