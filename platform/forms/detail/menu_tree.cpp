// What a menu entry does the same over every backend: its properties and its number.
#include "platform/forms/menu.h"

void Menu::SetCaption(const std::u16string& caption) {
    p_.Caption = caption;
    Apply();
}

void Menu::SetChecked(bool checked) {
    p_.Checked = checked;
    Apply();
}

void Menu::SetEnabled(bool enabled) {
    p_.Enabled = enabled;
    Apply();
}

void Menu::SetVisible(bool visible) {
    p_.Visible = visible;
    Apply();
}

// Numbers entries depth first from 1, so an id is the entry's index in the result plus one.
// Entries with After are passed over, children included, and numbered from added at the end: A
// with child B, then C, get 1, 2 and 3, and an added D gets 4 wherever it stands.
std::vector<Menu*> Menu::NumberTree(const std::vector<Menu*>& top,
                                    const std::vector<Menu*>& added) {
    std::vector<Menu*> inOrder;
    auto number = [&](auto&& self, Menu* menu) -> void {
        inOrder.push_back(menu);
        menu->id_ = int32_t(inOrder.size());
        for (Menu* child : menu->children_) {
            if (!child->p_.After) {
                self(self, child);
            }
        }
    };
    for (Menu* menu : top) {
        if (!menu->p_.After) {
            number(number, menu);
        }
    }
    for (Menu* menu : added) {
        number(number, menu);
    }
    return inOrder;
}
