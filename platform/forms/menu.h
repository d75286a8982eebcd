#pragma once
// A menu entry. An entry whose parent is the window is a menu of the menu bar; a top-level entry
// created not visible never shows in the bar, and can be popped up with Form::PopupMenu. Entries
// are numbered from 1 in tree order (hidden ones included): Id() is that number. An entry made
// with After is shown after that sibling but numbered after the whole tree (MenuProps). A greyed
// entry can be highlighted, not chosen.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/props.h"

class Form;

class Menu {
  public:
    Menu(Form* parent, const MenuProps& props);
    Menu(Menu* parent, const MenuProps& props);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::u16string& Caption() const { return p_.Caption; }
    void SetCaption(const std::u16string& caption);
    bool Checked() const { return p_.Checked; }
    void SetChecked(bool checked);
    bool Enabled() const { return p_.Enabled; }
    void SetEnabled(bool enabled);
    bool Visible() const { return p_.Visible; }
    void SetVisible(bool visible);
    int32_t Id() const { return id_; }

    std::function<void()> Click;

  private:
    friend class Form;
    // Numbers the whole tree from 1 in tree order, hidden entries included, those added with
    // After last; returns the entries in the order of their numbers.
    static std::vector<Menu*> NumberTree(const std::vector<Menu*>& top,
                                         const std::vector<Menu*>& added);
    void Build();
    void Apply();
    Form* form_;
    Menu* parent_;
    MenuProps p_;
    std::vector<Menu*> children_;
    int32_t id_ = 0;
    int32_t handle_ = 0;  // the menu handle of the popup holding the children
    struct Impl;          // the backend's own
    std::unique_ptr<Impl> impl_;
};
