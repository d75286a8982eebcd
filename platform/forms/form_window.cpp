/*
 * Turns Qt's events on a top-level window and its client area into the form's handlers and state.
 * FormWindow places the menu bar above the client area and passes activation, moves and size
 * changes on to the form's Impl. Closing goes through UnloadForm, so the handlers can refuse it.
 * ClientArea paints the background and the drawing surface and reports the mouse in twips.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/form_impl.h"
#include "platform/forms/qt_bridge.h"

using namespace forms_detail;

FormWindow::FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::LayoutChildren(QSize size) {
    Form::Impl& d = form_->impl();
    const int barHeight = d.MenuBarHeight(size.width());
    if (d.bar) {
        d.bar->setGeometry(0, 0, size.width(), barHeight);
    }
    // The client gets what the bar leaves: 300 pixels with a bar of 20 give 280. A window lower
    // than its bar gives 0, not a negative height.
    d.client->setGeometry(0, barHeight, size.width(), std::max(0, size.height() - barHeight));
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        form_->impl().SyncFromWindow();
        form_->impl().Activated();
        if (focusPolicy() != Qt::NoFocus && !focusWidget()) {
            setFocus(Qt::ActiveWindowFocusReason);  // a window without controls holds it itself
        }
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the unload hides and destroys the window itself
    // The mode tells QueryUnload that the close box was used. When a handler cancels, the ignored
    // event leaves the window open.
    UnloadForm(*form_, vbFormControlMenu);
}

void FormWindow::moveEvent(QMoveEvent*) {
    form_->impl().SyncFromWindow();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    LayoutChildren(event->size());
    form_->impl().SyncFromWindow();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        form_->impl().SendSize();
        form_->impl().SyncFromWindow();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    Form::Impl& d = form_->impl();
    if (d.HandleCancelKey(event->key())) {
        return;
    }
    // Qt hands a key its focused widget ignored up to the parent, so without this test KeyPress
    // would also fire for keys meant for a control.
    if (focusWidget()) {
        return;  // a control's key that it did not take
    }
    // One key event can carry several characters, and KeyPress is raised once for each.
    for (QChar c : KeyChars(*event)) {
        int ascii = c.unicode();
        if (form_->KeyPress) {
            form_->KeyPress(ascii);
        }
    }
}

// Only a window without focusable controls takes the focus itself (Impl::FinishLayout).
void FormWindow::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // When the whole program loses activation no window of it is active, and LostFocus stays
    // silent, as it does when a popup opens. A move to another window of this program does raise
    // it.
    const bool toAnotherProgram =
        reason == Qt::ActiveWindowFocusReason && !QApplication::activeWindow();
    if (reason != Qt::PopupFocusReason && !toAnotherProgram && form_->LostFocus) {
        form_->LostFocus();
    }
}

ClientArea::ClientArea(Form* form, QWidget* parent) : QWidget(parent), form_(form) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ClientArea::paintEvent(QPaintEvent*) {
    Form::Impl& d = form_->impl();
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(form_->BackColor(), SysColor(COLOR_BTNFACE)));
    if (!d.surface.isNull()) {
        // The surface goes over the background, and a null one means there is nothing to draw yet.
        painter.drawImage(0, 0, d.surface);
    }
    d.repaintPending = false;
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (childAt(pos) || !form_->MouseMove) {
        return;
    }
    form_->MouseMove(MouseButtons(event->buttons()), ShiftBits(event->modifiers()),
                     ToTwips(pos.x()), ToTwips(pos.y()));
}
