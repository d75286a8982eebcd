#pragma once
// A menu entry's Qt objects.

#include "platform/forms/menu.h"

class QAction;
class QMenu;

struct Menu::Impl {
    QAction* action = nullptr;  // the entry in its owner
    QMenu* menu = nullptr;      // the popup of an entry with children; owns action
};
