#pragma once
// The widget behind a control's opaque handle.

#include <QWidget>

#include "platform/forms/control.h"

namespace forms_detail {

inline QWidget* ToQWidget(Native* native) {
    return reinterpret_cast<QWidget*>(native);
}
inline Native* ToNative(QWidget* widget) {
    return reinterpret_cast<Native*>(widget);
}

}  // namespace forms_detail

template <class W>
W* Control::widget() const {
    return static_cast<W*>(forms_detail::ToQWidget(widget_));
}
