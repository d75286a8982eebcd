// Qt's part of loading and unloading: an unloaded window is deleted by the event loop that was
// running when it was unloaded.

#include <QCoreApplication>

#include "platform/qt/detail/form_impl.h"

using namespace forms_detail;

namespace {

class Reaper : public QObject {
  public:
    explicit Reaper(Form* form) : form_(form) {}
    ~Reaper() override { delete form_; }

  private:
    Form* form_;
};

}  // namespace

namespace forms_detail {

Lifecycle& LifecycleOf(Form& form) {
    return ImplOf(form).lifecycle;
}

void FinishLayout(Form& form) {
    ImplOf(form).FinishLayout();
}

void Unloaded(Form& form) {
    Form::Impl& d = ImplOf(form);
    d.StopTimers();
    d.HideWindow();
    RemoveTrayIconsOf(form.hWnd());
}

void Bury(Form* form) {
    (new Reaper(form))->deleteLater();
}

void DestroyBuried() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QuitLoop() {
    QCoreApplication::quit();
}

}  // namespace forms_detail
