/*
 * Keeps the list of registered forms in order of registration and finds one by its window or
 * drawing handle. A successful lookup by drawing handle is also remembered in lastDrawn, which
 * UnregisterForm clears so that it never points to a form taken off the list.
 */
#include "platform/forms/registry.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/program_icon.h"

namespace forms_detail {

namespace {
std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}
}  // namespace

int32_t NewHandle() {
    // The step comes before the return, so the first handle given out is 0x10004.
    static int32_t next = 0x10000;
    next += 4;
    return next;
}

void RegisterForm(Form* form) {
    Forms().push_back(form);
}

void UnregisterForm(Form* form) {
    std::erase(Forms(), form);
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

Form* FindFormByHdc(int32_t hdc) {
    for (Form* form : Forms()) {
        if (hdc != 0 && form->impl().hdc == hdc) {
            lastDrawn = {hdc, form};
            return form;
        }
    }
    return nullptr;
}

// Returns a copy, so a caller can unload forms while it walks the result.
std::vector<Form*> AllForms() {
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
