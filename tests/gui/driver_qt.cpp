#include "driver.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/qt/detail/form_impl.h"

void driver::ProcessEvents() {
    QCoreApplication::processEvents();
}

bool driver::Topmost(Form& form) {
    return forms_detail::ImplOf(form).window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}
