/*
 * Wraps a QCheckBox and keeps the value beside it. A change raises Click whether the user or the
 * program makes it.
 */
#include "platform/forms/check_box.h"

#include <QCheckBox>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

CheckBox::CheckBox(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new QCheckBox(ToQ(p.Caption)))), value_(p.Value) {
    auto* box = widget<QCheckBox>();
    box->setChecked(value_ == vbChecked);
    // Qt emits clicked for the user's clicks but not for setChecked, so SetValue raises Click
    // itself and the event comes once either way.
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        value_ = checked ? vbChecked : vbUnchecked;
        Raise(Click);
    });
    ApplyColours();
}

std::u16string CheckBox::Caption() const {
    return FromQ(widget<QCheckBox>()->text());
}

void CheckBox::SetCaption(const std::u16string& caption) {
    widget<QCheckBox>()->setText(ToQ(caption));
}

void CheckBox::SetValue(int value) {
    // Setting the present value again raises no Click.
    if (value == value_) {
        return;
    }
    value_ = value;
    widget<QCheckBox>()->setChecked(value == vbChecked);
    Raise(Click);
}
