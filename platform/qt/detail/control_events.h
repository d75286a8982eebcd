#pragma once
// Turns the Qt events of a control's widgets into the control's events.

#include <QObject>

class Control;
class QInputMethodEvent;
class QKeyEvent;

class ControlEvents : public QObject {
  public:
    ControlEvents(Control* control, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeyPressed(QWidget* target, QKeyEvent* event);
    bool InputMethod(QInputMethodEvent* event);
    Control* control_;
    bool forwarding_ = false;  // an event this filter sends on itself
};
