/*
 * Wraps a QPushButton and turns its clicked signal into the control's Click; the caption is kept
 * in the Qt widget, not copied here.
 */
#include "platform/forms/command_button.h"

#include <QPushButton>

#include "platform/forms/detail/qt_bridge.h"

using namespace forms_detail;

CommandButton::CommandButton(Container* parent, const ControlProps& p)
    : Control(parent, p, new QPushButton(ToQ(p.Caption))), cancel_(p.Cancel) {
    auto* button = static_cast<QPushButton*>(widget());
    // In a dialog, Qt would otherwise let Enter press an auto-default button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Raise(Click); });
    ApplyColours();
}

std::u16string CommandButton::Caption() const {
    return FromQ(static_cast<QPushButton*>(widget())->text());
}

void CommandButton::SetCaption(const std::u16string& caption) {
    static_cast<QPushButton*>(widget())->setText(ToQ(caption));
}
