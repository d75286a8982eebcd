#include "platform/forms/menu.h"

#include <algorithm>

#include "platform/forms/detail/menu_order.h"
#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/menu_impl.h"
#include "platform/windows/detail/native.h"
#include "platform/windows/detail/scale.h"

using namespace forms_detail;

Menu::Menu(Form* parent, const MenuProps& props)
    : form_(parent), parent_(nullptr), p_(props), impl_(std::make_unique<Impl>()) {
    Form::Impl& d = ImplOf(*form_);
    PlaceAfter(d.topMenus, this, p_.After);
    if (p_.After) {
        d.addedMenus.push_back(this);
    }
}

Menu::Menu(Menu* parent, const MenuProps& props)
    : form_(parent->form_), parent_(parent), p_(props), impl_(std::make_unique<Impl>()) {
    PlaceAfter(parent->children_, this, p_.After);
    if (p_.After) {
        ImplOf(*form_).addedMenus.push_back(this);
    }
}

// A popup out of its owner is the entry's alone; one in it goes with its owner.
Menu::~Menu() {
    if (handle_ && !impl_->inOwner) {
        DestroyMenu(FromHandle<HMENU>(handle_));
    }
}

// Makes the popup of this entry's children and the children's entries, once the whole tree is
// declared.
void Menu::Build() {
    impl_->owner = parent_ ? FromHandle<HMENU>(parent_->handle_) : ImplOf(*form_).bar;
    if (!children_.empty()) {
        handle_ = ToHandle(CreatePopupMenu());
    }
    Apply();
    for (Menu* child : children_) {
        child->Build();
    }
}

void Menu::Apply() {
    if (!impl_->owner) {
        return;
    }
    const std::vector<Menu*>& siblings = parent_ ? parent_->children_ : ImplOf(*form_).topMenus;
    UINT position = 0;
    for (const Menu* sibling : siblings) {
        if (sibling == this) {
            break;
        }
        position += sibling->impl_->inOwner ? 1 : 0;
    }
    if (!p_.Visible) {
        if (impl_->inOwner) {
            RemoveMenu(impl_->owner, position, MF_BYPOSITION);  // its popup stays
            impl_->inOwner = false;
        }
    } else {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        // A separator's "-" is its kind, not a text to draw beside the line.
        item.fType = p_.Caption == u"-" ? MFT_SEPARATOR : MFT_STRING;
        item.fState = (p_.Checked ? MFS_CHECKED : 0) | (p_.Enabled ? 0 : MFS_GRAYED);
        item.wID = UINT(id_);
        item.hSubMenu = FromHandle<HMENU>(handle_);
        std::u16string text = p_.Caption;
        item.dwTypeData = reinterpret_cast<wchar_t*>(text.data());
        if (item.fType == MFT_SEPARATOR) {
            item.fMask &= ~UINT(MIIM_STRING);
        }
        if (impl_->inOwner) {
            SetMenuItemInfoW(impl_->owner, position, TRUE, &item);
        } else {
            InsertMenuItemW(impl_->owner, position, TRUE, &item);
            impl_->inOwner = true;
        }
    }
    if (!parent_) {
        ImplOf(*form_).ShowMenuBar();
    }
}

// An entry's number is its command id, so WM_MENUSELECT and WM_COMMAND carry it.
void Form::Impl::BuildMenuBar() {
    if (topMenus.empty()) {
        return;
    }
    bar = CreateMenu();
    menusInOrder = Menu::NumberTree(topMenus, addedMenus);
    for (Menu* menu : topMenus) {
        menu->Build();
    }
}

// The bar shows while one of its menus does.
void Form::Impl::ShowMenuBar() {
    const bool any =
        std::any_of(topMenus.begin(), topMenus.end(), [](const Menu* m) { return m->Visible(); });
    HMENU shown = any ? bar : nullptr;
    if (GetMenu(hwnd) != shown) {
        SetMenu(hwnd, shown);
        UpdateMargins();
    } else if (shown) {
        DrawMenuBar(hwnd);
    }
}

Menu* Form::Impl::MenuOfId(UINT id) const {
    return id >= 1 && id <= menusInOrder.size() ? menusInOrder[id - 1] : nullptr;
}
