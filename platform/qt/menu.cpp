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

#include "platform/forms/detail/menu_order.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/menu_impl.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/registry.h"
#include "platform/win32/win32.h"

using namespace forms_detail;

namespace {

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

Menu::Menu(Form* parent, const MenuProps& props)
    : form_(parent), parent_(nullptr), p_(props), impl_(std::make_unique<Impl>()) {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    PlaceAfter(d.topMenus, this, p_.After);
    if (p_.After) {
        d.addedMenus.push_back(this);
    }
}

Menu::Menu(Menu* parent, const MenuProps& props)
    : form_(parent->form_), parent_(parent), p_(props), impl_(std::make_unique<Impl>()) {
    PlaceAfter(parent->children_, this, p_.After);
    if (p_.After) {
        forms_detail::ImplOf(*form_).addedMenus.push_back(this);
    }
}

Menu::~Menu() {
    delete impl_->menu;  // its own action goes with it
    if (!impl_->menu) {
        delete impl_->action;
    }
}

// Builds the Qt menu of this entry and its children, once the whole tree is declared.
void Menu::Build() {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    QWidget* owner = parent_ ? static_cast<QWidget*>(parent_->impl_->menu) : d.bar;
    if (!children_.empty()) {
        impl_->menu = new QMenu(d.window);
        impl_->menu->setStyle(MenuStyle());
        impl_->action = impl_->menu->menuAction();
        handle_ = NewHandle();
        QObject::connect(impl_->menu, &QMenu::hovered, impl_->menu, [this](QAction* action) {
            for (Menu* child : children_) {
                if (child->impl_->action == action) {
                    int32_t flags = child->children_.empty() ? 0 : MF_POPUP;
                    flags |= child->p_.Checked ? MF_CHECKED : 0;
                    flags |= child->p_.Enabled ? 0 : MF_GRAYED;
                    forms_detail::ImplOf(*form_).SendMenuSelect(child->id_, flags, handle_);
                }
            }
        });
        QObject::connect(impl_->menu, &QMenu::aboutToHide, impl_->menu, [form = form_] {
            // Moving from one menu of the bar to the next hides one and shows the other; the
            // menus have closed when no popup is left once the events have settled.
            QTimer::singleShot(0, forms_detail::ImplOf(*form).window, [form] {
                if (!QApplication::activePopupWidget() && !forms_detail::ImplOf(*form).popupOpen) {
                    forms_detail::ImplOf(*form).MenuClosed();
                }
            });
        });
    } else {
        impl_->action = new QAction(owner);
        impl_->action->setSeparator(p_.Caption == u"-");
        QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] {
            impl_->action->setChecked(p_.Checked);  // the state is the program's, not the click's
            if (Click) {
                Click();
            }
        });
    }
    owner->addAction(impl_->action);
    Apply();
    for (Menu* child : children_) {
        child->Build();
    }
}

void Menu::Apply() {
    if (!impl_->action) {
        return;
    }
    // A separator's "-" is its kind, not a text to draw beside the line.
    if (!impl_->action->isSeparator()) {
        impl_->action->setText(ToQ(p_.Caption));
    }
    if (!impl_->action->isSeparator() && !impl_->menu) {
        impl_->action->setCheckable(p_.Checked);
        impl_->action->setChecked(p_.Checked);
    }
    impl_->action->setEnabled(p_.Enabled);
    impl_->action->setVisible(p_.Visible);
    if (!parent_ && forms_detail::ImplOf(*form_).bar) {
        Form::Impl& d = forms_detail::ImplOf(*form_);
        d.bar->setVisible(std::any_of(d.topMenus.begin(), d.topMenus.end(),
                                      [](Menu* m) { return m->Visible(); }));
    }
}

QMenu* Form::Impl::HiddenMenu() const {
    for (const Menu* menu : topMenus) {
        if (!menu->Visible() && menu->impl_->menu) {
            return menu->impl_->menu;
        }
    }
    return nullptr;
}
