/*
 * Holds what all controls share: the position in twips, the appearance and the state, each stored
 * here and then applied to a Qt widget. The constructor registers the control with its form and
 * installs the event filter that turns Qt events into the control's own; the destructor undoes the
 * registration and deletes the widget. Setters store first and apply second, so the stored value
 * is what was asked for, even where the widget shows something else.
 */
#include "platform/forms/control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "platform/qt/detail/control_events.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

Qt::CursorShape CursorFor(int pointer) {
    switch (pointer) {
        case vbCrosshair:
            return Qt::CrossCursor;
        case vbIbeam:
            return Qt::IBeamCursor;
        case vbSizeNS:
            return Qt::SizeVerCursor;
        case vbSizeWE:
            return Qt::SizeHorCursor;
        case vbHourglass:
            return Qt::WaitCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

// Takes over the widget in native, which the destructor deletes. A control without a font of its
// own copies the form's font as it is at this moment.
Control::Control(Container* parent, const ControlProps& p, forms_detail::Native* native)
    : form_(parent->form_),
      widget_(native),
      visible_(p.Visible),
      enabled_(p.Enabled),
      tag_(p.Tag),
      tabIndex_(p.TabIndex),
      toolTip_(p.ToolTipText),
      foreColor_(p.ForeColor),
      backColor_(p.BackColor),
      font_(p.Font.value_or(parent->form_->Font())),
      mousePointer_(p.MousePointer) {
    left_ = p.Left;
    top_ = p.Top;
    width_ = p.Width;
    height_ = p.Height;
    left_ = p.Left;
    top_ = p.Top;
    width_ = p.Width;
    height_ = p.Height;
    QWidget* widget = forms_detail::ToQWidget(native);
    // Qt hides a widget when its parent is set, so visibility is applied last, once the geometry
    // is in place.
    widget->setParent(forms_detail::ToQWidget(parent->area_));
    forms_detail::ImplOf(*form_).controls.push_back(this);
    // The filter is a child of the widget and is deleted with it.
    auto* events = new ControlEvents(this, widget);
    widget->installEventFilter(events);
    // Otherwise a mouse event the widget ignores would go on to its parent and could be reported
    // there again.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    // Without tracking, Qt reports moves only while a button is held.
    widget->setMouseTracking(true);
    // In a scroll area the viewport receives the mouse events, so it needs the filter and tracking
    // as well.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->installEventFilter(events);
        area->viewport()->setMouseTracking(true);
    }
    widget->setFont(ToQFont(font_));
    widget->setToolTip(ToQ(toolTip_));
    if (mousePointer_ != vbDefault) {
        widget->setCursor(CursorFor(mousePointer_));
    }
    widget->setEnabled(enabled_);
    ApplyGeometry();
    widget->setVisible(visible_);
}

// The form drops its pointers to this control before the widget goes, or they would dangle. The
// form's Impl must therefore still exist when a control is destroyed.
Control::~Control() {
    std::erase(forms_detail::ImplOf(*form_).controls, this);
    Form::Impl& d = forms_detail::ImplOf(*form_);
    if (d.activeControl == this) {
        d.activeControl = nullptr;
    }
    if (d.firstFocus == this) {
        d.firstFocus = nullptr;
    }
    delete forms_detail::ToQWidget(widget_);
}

void Control::ApplyGeometry() {
    // A negative width or height becomes 0 pixels, while width_ and height_ keep the number given.
    widget<QWidget>()->setGeometry(ToPixels(left_), ToPixels(top_), std::max(0, ToPixels(width_)),
                                   std::max(0, ToPixels(height_)));
}

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

void Control::SetVisible(bool visible) {
    visible_ = visible;
    widget<QWidget>()->setVisible(visible);
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    widget<QWidget>()->setEnabled(enabled);
}

void Control::SetToolTipText(std::u16string text) {
    toolTip_ = std::move(text);
    widget<QWidget>()->setToolTip(ToQ(toolTip_));
}

void Control::SetForeColor(Colour colour) {
    foreColor_ = colour;
    ApplyColours();
}

void Control::SetBackColor(Colour colour) {
    backColor_ = colour;
    ApplyColours();
}

void Control::SetFont(const FontSpec& font) {
    font_ = font;
    widget<QWidget>()->setFont(ToQFont(font_));
}

void Control::SetMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == vbDefault) {
        // Without a cursor of its own the widget shows its parent's.
        widget<QWidget>()->unsetCursor();
    } else {
        widget<QWidget>()->setCursor(CursorFor(pointer));
    }
}

void Control::SetFocus() {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    // Focus inside an inactive window gets no keys, so a visible window is activated first. A
    // hidden one is left alone; Qt keeps the focus request for when it is shown.
    if (d.window->isVisible() && QApplication::activeWindow() != d.window) {
        d.ActivateWindow();
    }
    widget<QWidget>()->setFocus(Qt::OtherFocusReason);
}

// The colours of a plain widget: text and, when the layout gives one, the background.
void Control::ApplyColours() {
    // Starting from the present palette keeps the roles not set here.
    QPalette palette = widget<QWidget>()->palette();
    const QColor text = TextColourOn(foreColor_, backColor_);
    // Label-like widgets draw with WindowText and buttons with ButtonText, so both are set.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    if (backColor_ != DefaultColour) {
        palette.setColor(QPalette::Window, ToQColor(backColor_, SysColor(COLOR_BTNFACE)));
        palette.setColor(QPalette::Button, ToQColor(backColor_, SysColor(COLOR_BTNFACE)));
        // A child widget does not fill its background by itself, so the Window colour would not
        // show without this.
        widget<QWidget>()->setAutoFillBackground(true);
    }
    widget<QWidget>()->setPalette(palette);
}
