/*
 * Keeps the registered forms in order of registration; AllForms returns a copy, so forms may
 * unregister while a caller walks it.
 */
#include "platform/windows/detail/registry.h"

#include <algorithm>

namespace forms_detail {

namespace {
std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}
}  // namespace

void RegisterForm(Form* form) {
    Forms().push_back(form);
}

void UnregisterForm(Form* form) {
    std::erase(Forms(), form);
}

std::vector<Form*> AllForms() {
    return Forms();
}

}  // namespace forms_detail
