#include "platform/forms/menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>

#include "platform/forms/detail/form_impl.h"
#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/detail/registry.h"
#include "platform/win32/win32.h"

using namespace forms_detail;

namespace {

// Right after the entry's After among its siblings, else at the end.
void Place(std::vector<Menu*>& siblings, Menu* entry, const Menu* after) {
    const auto it = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(it == siblings.end() ? it : it + 1, entry);
}

// As in the system's menus, a greyed entry can be highlighted, and so tells the window, though
// it cannot be chosen.
class GreyedEntriesHighlight : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        return hint == SH_Menu_AllowActiveAndDisabled
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* MenuStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new GreyedEntriesHighlight(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

Menu::Menu(Form* parent, const MenuProps& props) : form_(parent), parent_(nullptr), p_(props) {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    Place(d.topMenus, this, p_.After);
    if (p_.After) {
        d.addedMenus.push_back(this);
    }
}

Menu::Menu(Menu* parent, const MenuProps& props)
    : form_(parent->form_), parent_(parent), p_(props) {
    Place(parent->children_, this, p_.After);
    if (p_.After) {
        forms_detail::ImplOf(*form_).addedMenus.push_back(this);
    }
}

Menu::~Menu() {
    delete menu_;  // its own action goes with it
    if (!menu_) {
        delete action_;
    }
}

// Builds the Qt menu of this entry and its children, once the whole tree is declared.
void Menu::Build() {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    QWidget* owner = parent_ ? static_cast<QWidget*>(parent_->menu_) : d.bar;
    if (!children_.empty()) {
        menu_ = new QMenu(d.window);
        menu_->setStyle(MenuStyle());
        action_ = menu_->menuAction();
        handle_ = NewHandle();
        QObject::connect(menu_, &QMenu::hovered, menu_, [this](QAction* action) {
            for (Menu* child : children_) {
                if (child->action_ == action) {
                    int32_t flags = child->children_.empty() ? 0 : MF_POPUP;
                    flags |= child->p_.Checked ? MF_CHECKED : 0;
                    flags |= child->p_.Enabled ? 0 : MF_GRAYED;
                    forms_detail::ImplOf(*form_).SendMenuSelect(child->id_, flags, handle_);
                }
            }
        });
        QObject::connect(menu_, &QMenu::aboutToHide, menu_, [form = form_] {
            // Moving from one menu of the bar to the next hides one and shows the other; the
            // menus have closed when no popup is left once the events have settled.
            QTimer::singleShot(0, forms_detail::ImplOf(*form).window, [form] {
                if (!QApplication::activePopupWidget() && !forms_detail::ImplOf(*form).popupOpen) {
                    forms_detail::ImplOf(*form).MenuClosed();
                }
            });
        });
    } else {
        action_ = new QAction(owner);
        action_->setSeparator(p_.Caption == u"-");
        QObject::connect(action_, &QAction::triggered, action_, [this] {
            action_->setChecked(p_.Checked);  // the state is the program's, not the click's
            if (Click) {
                Click();
            }
        });
    }
    owner->addAction(action_);
    Apply();
    for (Menu* child : children_) {
        child->Build();
    }
}

void Menu::Apply() {
    if (!action_) {
        return;
    }
    // A separator's "-" is its kind, not a text to draw beside the line.
    if (!action_->isSeparator()) {
        action_->setText(ToQ(p_.Caption));
    }
    if (!action_->isSeparator() && !menu_) {
        action_->setCheckable(p_.Checked);
        action_->setChecked(p_.Checked);
    }
    action_->setEnabled(p_.Enabled);
    action_->setVisible(p_.Visible);
    if (!parent_ && forms_detail::ImplOf(*form_).bar) {
        Form::Impl& d = forms_detail::ImplOf(*form_);
        d.bar->setVisible(std::any_of(d.topMenus.begin(), d.topMenus.end(),
                                      [](Menu* m) { return m->Visible(); }));
    }
}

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

QMenu* Form::Impl::HiddenMenu() const {
    for (const Menu* menu : topMenus) {
        if (!menu->Visible() && menu->menu_) {
            return menu->menu_;
        }
    }
    return nullptr;
}
