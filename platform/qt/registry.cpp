/*
 * Keeps the program's forms as unowned pointers in order of registration and finds one by window
 * or drawing handle, so a form must be unregistered before it is destroyed.
 */
#include "platform/qt/detail/registry.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/program_icon.h"

namespace forms_detail {

namespace {
std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

struct DrawnForm {
    int32_t hdc = 0;
    Form* form = nullptr;
};
DrawnForm lastDrawn;
}  // namespace

int32_t NewHandle() {
    static int32_t next = 0x10000;
    // The first handle is 0x10004, the next 0x10008; 0 stays free for "none".
    next += 4;
    return next;
}

void RegisterForm(Form* form) {
    Forms().push_back(form);
}

void UnregisterForm(Form* form) {
    std::erase(Forms(), form);
    // The remembered form must go too, or FormFromHdc could return a dangling pointer.
    if (lastDrawn.form == form) {
        lastDrawn = {};
    }
}

Form* FormFromHwnd(int32_t hwnd) {
    for (Form* form : Forms()) {
        if (form->hWnd() == hwnd) {
            return form;
        }
    }
    return nullptr;
}

Form* FormFromHdc(int32_t hdc) {
    if (hdc == 0) {
        return nullptr;
    }
    if (hdc == lastDrawn.hdc) {
        return lastDrawn.form;
    }
    for (Form* form : Forms()) {
        if (forms_detail::ImplOf(*form).hdc == hdc) {
            lastDrawn = {hdc, form};
            return form;
        }
    }
    return nullptr;
}

std::vector<Form*> AllForms() {
    // A copy, so forms may unregister while a caller walks it.
    return Forms();
}

int32_t ProgramIconHandle() {
    static const int32_t handle = NewHandle();
    return handle;
}

const QIcon& IconFromHandle(int32_t) {
    return ProgramIcon();
}

}  // namespace forms_detail
