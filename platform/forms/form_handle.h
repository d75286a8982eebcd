#pragma once
// Names a window of the program and loads it on first use: the layout is built, then Load runs
// once. Unload destroys it (deferred, so it is safe from the window's own handlers); the next
// use makes a fresh one from the layout.
//
//   inline FormHandle<FormSub> FormSub_;   // e.g. in the window's header
//   FormSub_->Show();  FormSub_.IsLoaded();  FormSub_.Unload();

#include <memory>

class Form;
namespace forms_detail {
void DestroyAllForms();
}

class FormSlot {
  public:
    FormSlot() = default;
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool IsLoaded() const { return form_ != nullptr; }
    bool Unload();  // nothing when not loaded; false when cancelled

  protected:
    // Leaves the window alone: the program destroys its windows at the end of its loop
    // (DestroyAllForms), and one that ends by exit() (the display gone) leaves them to the system
    // rather than destroy them among other static objects already gone.
    ~FormSlot() = default;
    Form& Load();

  private:
    friend bool UnloadForm(Form& form, int mode);
    friend void forms_detail::DestroyAllForms();
    virtual std::unique_ptr<Form> Make() = 0;
    Form* form_ = nullptr;
};

template <class T>
class FormHandle : public FormSlot {
  public:
    T& Get() { return static_cast<T&>(Load()); }
    T* operator->() { return &Get(); }
    T& operator*() { return Get(); }

  private:
    std::unique_ptr<Form> Make() override { return std::make_unique<T>(); }
};
