/*
 * Turns Qt events on a control's widget into the control's handlers and the form's focus calls.
 * eventFilter sorts the events; a result of true keeps an event from the widget, false lets it
 * through. A key press runs through the cancel key, KeyDown and then KeyPress for each character,
 * and the handlers' changes decide what the widget gets. When the filter sends an event to the
 * widget itself, forwarding_ lets it pass without being handled a second time.
 */
#include "platform/qt/detail/control_events.h"
#include "platform/qt/detail/native.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/forms/control.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

// The parent owns the filter, while control is only borrowed.
ControlEvents::ControlEvents(Control* control, QObject* parent)
    : QObject(parent), control_(control) {}

namespace {

void RaiseMouse(const std::function<void(int, int, int, int)>& event, int buttons, QWidget* from,
                QWidget* control, QMouseEvent* e) {
    if (!event) {
        return;
    }
    // The event may come from a viewport inside the control, so its position is first mapped to
    // the control and then turned into twips.
    const QPoint pos = from->mapTo(control, e->position().toPoint());
    event(buttons, ShiftBits(e->modifiers()), ToTwips(pos.x()), ToTwips(pos.y()));
}

bool IsCharacterAction(char16_t c) {
    return c >= 32 || c == 13 || c == 10 || c == 8;  // keys whose own action is their character
}

}  // namespace

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    if (forwarding_) {
        return false;
    }
    auto* target = static_cast<QWidget*>(watched);
    QWidget* widget = control_->widget<QWidget>();
    switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(target, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            int code = VirtualKey(*e);
            // A held key sends repeated releases; only the real one raises KeyUp.
            if (e->isAutoRepeat() || code == 0 || code == 9 || !control_->KeyUp) {
                return false;
            }
            control_->KeyUp(code, ShiftBits(e->modifiers()));
            // code was not 0 before the call, so 0 here means that the handler cleared it, and the
            // widget doesn't see the release.
            return code == 0;
        }
        case QEvent::InputMethod:
            return InputMethod(static_cast<QInputMethodEvent*>(event));
        case QEvent::FocusIn:
            forms_detail::ImplOf(*control_->form_).ControlFocusIn(control_);
            return false;
        case QEvent::FocusOut:
            forms_detail::ImplOf(*control_->form_)
                .ControlFocusOut(control_, static_cast<QFocusEvent*>(event)->reason());
            return false;
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A press or release names the one button that changed; a move has no such button and
            // reports all that are held.
            RaiseMouse(control_->MouseDown, MouseButtons(e->button()), target, widget, e);
            return false;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            RaiseMouse(control_->MouseMove, MouseButtons(e->buttons()), target, widget, e);
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            RaiseMouse(control_->MouseUp, MouseButtons(e->button()), target, widget, e);
            // Click follows MouseUp, and only if the left button is let go inside the target;
            // dragging off before release cancels it.
            if (control_->ClicksOnRelease() && e->button() == Qt::LeftButton &&
                target->rect().contains(e->position().toPoint()) && control_->Click) {
                control_->Click();
            }
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            if (!control_->DblClick) {
                return false;
            }
            // The widget's own double click (a text box selects a word) comes first, so what
            // the handler does, such as selecting all, is what stays.
            forwarding_ = true;
            QCoreApplication::sendEvent(target, event);
            forwarding_ = false;
            // forwarding_ is already false again, so events the handler sets off are filtered as
            // usual.
            control_->DblClick();
            return true;
        }
        default:
            return false;
    }
}

bool ControlEvents::KeyPressed(QWidget* target, QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return false;  // moves the focus
    }
    Form::Impl& form = forms_detail::ImplOf(*control_->form_);
    // The form gets the cancel key first; if it takes it, neither KeyDown nor the widget sees the
    // key.
    if (form.HandleCancelKey(key)) {
        return true;
    }
    bool action = true;
    if (int code = VirtualKey(*event); code != 0 && control_->KeyDown) {
        control_->KeyDown(code, ShiftBits(event->modifiers()));
        // A code cleared by the handler cancels the key's own action, but KeyPress still runs for
        // its characters.
        action = code != 0;
    }
    const QString chars = KeyChars(*event);
    if (chars.isEmpty()) {
        // Alt with a key is a menu key: the control neither types nor searches its character.
        const bool altCharacter = event->modifiers() & Qt::AltModifier && !event->text().isEmpty();
        return !action || altCharacter;
    }
    QString kept;
    // A handler may replace a character or set it to 0 to drop it. If "a" becomes "A", kept
    // differs from chars and the widget gets a new event with "A"; if it becomes 0, kept is empty
    // and the key is swallowed.
    for (QChar c : chars) {
        int ascii = c.unicode();
        if (control_->KeyPress) {
            control_->KeyPress(ascii);
        }
        if (ascii != 0) {
            kept += QChar(char16_t(ascii));
        }
    }
    if (kept.isEmpty()) {
        return true;  // discarded
    }
    if (!IsCharacterAction(kept.at(0).unicode())) {
        return !action;  // a control character: only the key's own action, if any
    }
    // The control may insert the text itself; the widget then gets nothing more.
    if (control_->InsertCharacters(FromQ(kept))) {
        return true;
    }
    if (kept == chars) {
        return false;  // as it came; a KeyCode of 0 still leaves the character
    }
    // The new event carries only the text: with no real key or modifier, the widget can't take it
    // for the original key or a shortcut. sendEvent returns after delivery, so a local event is
    // enough.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, kept);
    forwarding_ = true;
    QCoreApplication::sendEvent(target, &plain);
    forwarding_ = false;
    return true;
}

// Text composed in an input method arrives as a commit string, not as key presses, so KeyPress is
// raised here for each UTF-16 unit. Text still being composed has an empty commit string and
// passes unchanged.
bool ControlEvents::InputMethod(QInputMethodEvent* event) {
    if (event->commitString().isEmpty() || !control_->KeyPress) {
        return false;
    }
    QString kept;
    for (QChar c : event->commitString()) {
        int ascii = c.unicode();
        control_->KeyPress(ascii);
        if (ascii != 0) {
            kept += QChar(char16_t(ascii));
        }
    }
    // The event is edited in place and let through, so the widget inserts what the handler kept
    // and also ends the composition.
    event->setCommitString(kept);
    return false;
}
