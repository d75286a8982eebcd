#pragma once
// What the tests that run over Qt alone reach into: a window's widget and its menus' actions.

#include <QAction>
#include <QWidget>

#include "platform/forms/form.h"

QWidget* WidgetOf(Form& form);
// The action of a menu item, by the caption of its menu ("" for the hidden one) and its own.
QAction* ActionOf(Form& form, const char* menu, const char* item);
