#pragma once
// The program's four windows as their layouts make them, for the tests of how they look.

#include <QString>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "forms/FormSub.h"
#include "forms/frmHistory.h"
#include "forms/frmVersion.h"
#include "forms/アルベドめいん.h"
#include "platform/qt/detail/form_impl.h"

// Built directly, without their Load and without the handlers that reach other windows.
struct LayoutWindows {
    LayoutWindows() {
        for (Form* form : all()) {
            form->Resize = nullptr;
            form->Activate = nullptr;
        }
    }
    std::vector<Form*> all() { return {main.get(), sub.get(), history.get(), version.get()}; }

    std::unique_ptr<アルベドめいん> main = std::make_unique<アルベドめいん>();
    std::unique_ptr<FormSub> sub = std::make_unique<FormSub>();
    std::unique_ptr<frmHistory> history = std::make_unique<frmHistory>();
    std::unique_ptr<frmVersion> version = std::make_unique<frmVersion>();
};

inline QWidget* WindowOf(Form& form) {
    return forms_detail::ImplOf(form).window;
}

inline QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}
