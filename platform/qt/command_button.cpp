/*
 * Wraps a QPushButton, passes its clicks on as Click and reads the caption straight from the
 * widget.
 */
#include "platform/forms/command_button.h"

#include <QPushButton>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

CommandButton::CommandButton(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new QPushButton(ToQ(p.Caption)))), cancel_(p.Cancel) {
    auto* button = widget<QPushButton>();
    // In a dialog, Qt lets an auto-default button answer Enter when it has the focus; this turns
    // that off.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { Raise(Click); });
    ApplyColours();
}

std::u16string CommandButton::Caption() const {
    return FromQ(widget<QPushButton>()->text());
}

void CommandButton::SetCaption(const std::u16string& caption) {
    widget<QPushButton>()->setText(ToQ(caption));
}
