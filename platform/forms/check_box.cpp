/*
 * Wraps a QCheckBox and keeps the numeric value beside it; a user's click and a changed SetValue
 * both end in Click, with value_ already updated.
 */
#include "platform/forms/check_box.h"

#include <QCheckBox>

#include "platform/forms/detail/qt_bridge.h"

using namespace forms_detail;

CheckBox::CheckBox(Container* parent, const ControlProps& p)
    : Control(parent, p, new QCheckBox(ToQ(p.Caption))), value_(p.Value) {
    auto* box = static_cast<QCheckBox*>(widget());
    box->setChecked(value_ == vbChecked);
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        value_ = checked ? vbChecked : vbUnchecked;
        Raise(Click);
    });
    ApplyColours();
}

std::u16string CheckBox::Caption() const {
    return FromQ(static_cast<QCheckBox*>(widget())->text());
}

void CheckBox::SetCaption(const std::u16string& caption) {
    static_cast<QCheckBox*>(widget())->setText(ToQ(caption));
}

void CheckBox::SetValue(int value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    // Qt's setChecked does not emit clicked, so the handler above stays silent and Click comes
    // once, from the line below.
    static_cast<QCheckBox*>(widget())->setChecked(value == vbChecked);
    Raise(Click);
}
