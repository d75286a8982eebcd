/*
 * Wraps a QGroupBox as a control that is also a container: its children belong to the parent's
 * form and are placed inside the group box itself.
 */
#include "platform/forms/frame.h"

#include <QGroupBox>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

Frame::Frame(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new QGroupBox(ToQ(p.Caption)))) {
    Container::form_ = &parent->ParentForm();
    area_ = ToNative(widget<QWidget>());
    ApplyColours();
}

std::u16string Frame::Caption() const {
    return FromQ(widget<QGroupBox>()->title());
}

void Frame::SetCaption(const std::u16string& caption) {
    widget<QGroupBox>()->setTitle(ToQ(caption));
}
