// Loading on first use, unloading, and the deferred destruction of unloaded windows.

#include <QCoreApplication>
#include <QTimer>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/registry.h"

using namespace forms_detail;

namespace {

std::vector<std::unique_ptr<Form>>& Graveyard() {
    static std::vector<std::unique_ptr<Form>> forms;
    return forms;
}

bool& QuitWhenNoForms() {
    static bool quit = false;
    return quit;
}

// The list is moved out before any window is destroyed, so a window buried by a destructor lands
// in an empty list and schedules its own timer.
void Reap() {
    auto dead = std::move(Graveyard());
    Graveyard().clear();
}

// Takes ownership of the window. Only the first burial into an empty list starts a timer; later
// ones share it, and the event loop runs it after this call has returned.
void Bury(Form* form) {
    if (Graveyard().empty()) {
        QTimer::singleShot(0, [] { Reap(); });
    }
    Graveyard().emplace_back(form);
}

}  // namespace

bool forms_detail::AnyFormLoaded() {
    for (Form* form : AllForms()) {
        // A window whose unload has begun no longer counts, even while it still waits in the
        // graveyard.
        if (!form->impl().unloading) {
            return true;
        }
    }
    return false;
}

bool UnloadForm(Form& form, int mode) {
    Form::Impl& d = form.impl();
    if (d.unloading) {
        return true;
    }
    // Set before the handlers run, so an unload requested from inside one returns true at once
    // instead of raising them again. Only a cancel resets it.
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
    RemoveTrayIconsOf(form.hWnd());
    if (d.slot) {
        // The slot lets go before the burial, so the next use of the handle builds a new window
        // while this one waits.
        d.slot->form_ = nullptr;
        d.slot = nullptr;
        Bury(&form);
    }
    if (QuitWhenNoForms() && !AnyFormLoaded()) {
        QCoreApplication::quit();
    }
    return true;
}

Form& FormSlot::Load() {
    if (!form_) {
        std::unique_ptr<Form> form = Make();
        // The slot is filled before Load runs, so a handler that uses its own handle gets this
        // window rather than making another.
        form_ = form.release();
        form_->impl().slot = this;
        form_->impl().FinishLayout();
        // Load may unload the window and so null form_; the reference is taken beforehand.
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

FormSlot::~FormSlot() {
    if (form_ && QCoreApplication::instance()) {
        delete form_;
    }
}

namespace forms_detail {

void DestroyAllForms() {
    for (Form* form : AllForms()) {
        if (FormSlot* slot = form->impl().slot) {
            slot->form_ = nullptr;
            delete form;
        }
    }
    Reap();
}

void SetQuitWhenNoForms(bool quit) {
    QuitWhenNoForms() = quit;
}

}  // namespace forms_detail
