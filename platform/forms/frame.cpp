/*
 * Shows a frame as a QGroupBox that is both a control of its parent and a container, its own
 * widget being the area its children sit in.
 */
#include "platform/forms/frame.h"

#include <QGroupBox>

#include "platform/forms/detail/qt_bridge.h"

using namespace forms_detail;

Frame::Frame(Container* parent, const ControlProps& p)
    : Control(parent, p, new QGroupBox(ToQ(p.Caption))) {
    Container::form_ = &parent->ParentForm();
    area_ = widget();
    ApplyColours();
}

std::u16string Frame::Caption() const {
    return FromQ(static_cast<QGroupBox*>(widget())->title());
}

void Frame::SetCaption(const std::u16string& caption) {
    static_cast<QGroupBox*>(widget())->setTitle(ToQ(caption));
}
