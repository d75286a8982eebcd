#include "platform/forms/option_button.h"

#include <QRadioButton>

#include <algorithm>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

// Tab comes to a group of option buttons at its selected one, however it was selected; the
// toolkit under us moves the stop only to a button that takes the focus.
void TabStopToSelected(QWidget* group) {
    const auto buttons = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto selected = std::find_if(buttons.begin(), buttons.end(),
                                       [](QRadioButton* b) { return b->isChecked(); });
    if (selected == buttons.end()) {
        return;
    }
    for (QRadioButton* b : buttons) {
        b->setFocusPolicy(b == *selected ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                         : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
    }
}

}  // namespace

OptionButton::OptionButton(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new QRadioButton(ToQ(p.Caption)))) {
    auto* button = widget<QRadioButton>();
    button->setChecked(p.Value != vbFalse);
    TabStopToSelected(button->parentWidget());
    QObject::connect(button, &QRadioButton::toggled, button, [this, button](bool on) {
        if (on) {
            TabStopToSelected(button->parentWidget());
            Raise(Click);
        }
    });
    ApplyColours();
}

std::u16string OptionButton::Caption() const {
    return FromQ(widget<QRadioButton>()->text());
}

void OptionButton::SetCaption(const std::u16string& caption) {
    widget<QRadioButton>()->setText(ToQ(caption));
}

int OptionButton::Value() const {
    return widget<QRadioButton>()->isChecked() ? vbTrue : vbFalse;
}

void OptionButton::SetValue(int value) {
    auto* button = widget<QRadioButton>();
    if (value != vbFalse) {
        button->setChecked(true);
        return;
    }
    button->setAutoExclusive(false);  // the last selected button of a group may be cleared too
    button->setChecked(false);
    button->setAutoExclusive(true);
}
