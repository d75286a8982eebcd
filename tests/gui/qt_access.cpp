/*
 * Leads from a form to its Qt window and, by captions, to a menu's action; a missing action fails
 * the test and gives null.
 */
#include "qt_access.h"

#include <QMenu>

#include <gtest/gtest.h>

#include "platform/qt/detail/form_impl.h"

QWidget* WidgetOf(Form& form) {
    return forms_detail::ImplOf(form).window;
}

QAction* ActionOf(Form& form, const char* menu, const char* item) {
    for (QAction* action : WidgetOf(form)->findChildren<QAction*>()) {
        // An item's caption can stand in two menus, so the owning menu's caption must match too.
        auto* owner = qobject_cast<QMenu*>(action->parent());
        if (owner && owner->menuAction()->text() == QString::fromUtf8(menu) &&
            action->text() == QString::fromUtf8(item)) {
            return action;
        }
    }
    ADD_FAILURE() << "no menu item " << item << " in " << menu;
    return nullptr;
}
