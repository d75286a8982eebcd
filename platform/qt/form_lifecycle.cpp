// Loading on first use, unloading, and the deferred destruction of unloaded windows.

#include <QCoreApplication>

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/registry.h"

using namespace forms_detail;

namespace {

bool& QuitWhenNoForms() {
    static bool quit = false;
    return quit;
}

// Deletes an unloaded window once control is back in the event loop that was running when it
// was unloaded; a loop entered later (a message box, a popup menu shown by one of the window's
// own handlers) does not delete it under that handler's feet.
class Reaper : public QObject {
  public:
    explicit Reaper(Form* form) : form_(form) {}
    ~Reaper() override { delete form_; }

  private:
    Form* form_;
};

void Bury(Form* form) {
    (new Reaper(form))->deleteLater();
}

}  // namespace

bool forms_detail::AnyFormLoaded() {
    for (Form* form : AllForms()) {
        if (!forms_detail::ImplOf(*form).unloading) {
            return true;
        }
    }
    return false;
}

bool UnloadForm(Form& form, int mode) {
    Form::Impl& d = forms_detail::ImplOf(form);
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
    RemoveTrayIconsOf(form.hWnd());
    if (d.slot) {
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
        form_ = form.release();
        forms_detail::ImplOf(*form_).slot = this;
        forms_detail::ImplOf(*form_).FinishLayout();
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
        if (FormSlot* slot = forms_detail::ImplOf(*form).slot) {
            slot->form_ = nullptr;
            delete form;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SetQuitWhenNoForms(bool quit) {
    QuitWhenNoForms() = quit;
}

}  // namespace forms_detail
