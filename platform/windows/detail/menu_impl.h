#pragma once
// A menu entry's place among the system's menus.

#include "platform/windows/detail/win.h"

struct Menu::Impl {
    HMENU owner = nullptr;  // the menu bar or the popup it is an entry of
    bool inOwner = false;   // a hidden entry is taken out of its owner and put back at its place
};
