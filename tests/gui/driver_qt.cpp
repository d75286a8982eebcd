/*
 * Carries out the driver's actions with QTest and Qt's own objects, reaching the widgets behind a
 * Form through ImplOf, WidgetOf and ActionOf. Input goes straight to a widget as Qt events. A
 * button that is not found, or a key press with no focused control, is reported as a test failure,
 * and the test then runs on.
 */
#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "platform/forms/control.h"
#include "platform/qt/detail/form_impl.h"
#include "qt_access.h"

void driver::ProcessEvents() {
    QCoreApplication::processEvents();
}

bool driver::WaitFor(const std::function<bool()>& done, int milliseconds) {
    return QTest::qWaitFor(done, milliseconds);
}

bool driver::WaitActive(Form& form) {
    return QTest::qWaitForWindowActive(forms_detail::ImplOf(form).window);
}

bool driver::Topmost(Form& form) {
    return forms_detail::ImplOf(form).window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void driver::MoveMouse(Form& form, int32_t x, int32_t y) {
    const int32_t perPixel = Screen.TwipsPerPixelX();
    // The division drops fractions: at 15 twips a pixel, 100 twips becomes pixel 6.
    QTest::mouseMove(forms_detail::ImplOf(form).client, QPoint(x / perPixel, y / perPixel));
}

void driver::Click(Form& form, std::u16string_view caption) {
    const QString text(reinterpret_cast<const QChar*>(caption.data()), qsizetype(caption.size()));
    for (QAbstractButton* button :
         forms_detail::ImplOf(form).window->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Only the first button with this caption is clicked.
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

void driver::Choose(Form& form, const char* menu, const char* item) {
    if (QAction* action = ActionOf(form, menu, item)) {
        action->trigger();
    }
}

bool driver::MenuChecked(Form& form, const char* menu, const char* item) {
    const QAction* action = ActionOf(form, menu, item);
    // An entry that is not found reads as unchecked.
    return action && action->isChecked();
}

void driver::CloseBox(Form& form) {
    WidgetOf(form)->close();
}

void driver::PressKey(int keyCode, int shift) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "no control has the focus";
        return;
    }
    Qt::KeyboardModifiers modifiers;
    // The vb masks are single bits, so each is tested alone and several modifiers can be held
    // together.
    modifiers.setFlag(Qt::ShiftModifier, shift & vbShiftMask);
    modifiers.setFlag(Qt::ControlModifier, shift & vbCtrlMask);
    modifiers.setFlag(Qt::AltModifier, shift & vbAltMask);
    // Letters and digits have the same codes in both; the other keys' codes differ.
    const Qt::Key key = keyCode == vbKeyReturn       ? Qt::Key_Return
                        : keyCode == vbKeyEscape     ? Qt::Key_Escape
                        : keyCode == driver::kKeyTab ? Qt::Key_Tab
                                                     : Qt::Key(keyCode);
    QTest::keyClick(focus, key, modifiers);
}
