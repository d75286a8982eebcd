/*
 * Turns Qt's events for a form's top-level window and its client area into the form's own events
 * and layout. Moves, resizes, activation and exposure lead to Impl::SyncFromWindow, which compares
 * the window's real place with the one the form gave it. Closing goes through UnloadForm, and
 * painting copies the form's surface to the screen.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

FormWindow::FormWindow(Form* form, Qt::WindowFlags flags) : QWidget(nullptr, flags), form_(form) {
    setFocusPolicy(Qt::NoFocus);
}

// The menu bar takes the height it needs at this width, since it may wrap, and the client area
// gets the rest, down to zero.
void FormWindow::LayoutChildren(QSize size) {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    const int barHeight = d.MenuBarHeight(size.width());
    if (d.bar) {
        d.bar->setGeometry(0, 0, size.width(), barHeight);
    }
    d.client->setGeometry(0, barHeight, size.width(), std::max(0, size.height() - barHeight));
    d.pixels = {};  // the next SetPixelV sizes the surface again
}

bool FormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        // Synchronised before Activated, so that an Activate handler reads the current size and
        // place.
        forms_detail::ImplOf(*form_).SyncFromWindow();
        forms_detail::ImplOf(*form_).Activated();
        if (focusPolicy() != Qt::NoFocus && !focusWidget()) {
            setFocus(Qt::ActiveWindowFocusReason);  // a window without controls holds it itself
        }
    }
    return QWidget::event(event);
}

// Watches the QWindow, on which ShowWindow installs it, because exposure is reported there.
// Returning false lets Qt handle the event as well.
bool FormWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Expose) {
        forms_detail::ImplOf(*form_).Exposed();
    }
    return false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // A QueryUnload or Unload handler can cancel, in which case the window simply stays open.
    event->ignore();  // the unload hides and destroys the window itself
    UnloadForm(*form_, vbFormControlMenu);
}

void FormWindow::moveEvent(QMoveEvent*) {
    forms_detail::ImplOf(*form_).SyncFromWindow();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    // The children are placed first, so that a Resize handler run by the synchronising finds them
    // at the new size.
    LayoutChildren(event->size());
    forms_detail::ImplOf(*form_).SyncFromWindow();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Sent from here because SyncFromWindow returns at once for a minimised window and would
        // never report that state.
        forms_detail::ImplOf(*form_).SendSize();
        forms_detail::ImplOf(*form_).SyncFromWindow();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    // Escape goes to the Cancel button first, and then never reaches KeyPress.
    if (d.HandleCancelKey(event->key())) {
        return;
    }
    if (focusWidget()) {
        return;  // a control's key that it did not take
    }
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
    // No active window means that the focus left the program. That and an opening popup are not
    // reported, but a move to another of the program's windows is.
    const bool toAnotherProgram =
        reason == Qt::ActiveWindowFocusReason && !QApplication::activeWindow();
    if (reason != Qt::PopupFocusReason && !toAnotherProgram && form_->LostFocus) {
        form_->LostFocus();
    }
}

ClientArea::ClientArea(Form* form, QWidget* parent) : QWidget(parent), form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it paints all of itself: nothing under it is drawn
}

void ClientArea::paintEvent(QPaintEvent* event) {
    Form::Impl& d = forms_detail::ImplOf(*form_);
    QPainter painter(this);
    // The surface can be smaller than the area after a resize: with 200x200 in an area of 300x200,
    // the strip of 100x200 at the right is filled with the back colour. Without a surface the
    // whole region is.
    const QRegion bare = event->region().subtracted(d.surface.rect());
    for (const QRect& r : bare) {
        painter.fillRect(r, ToQColor(form_->BackColor(), SysColor(COLOR_BTNFACE)));
    }
    if (!d.surface.isNull()) {
        // Copies the pixels without blending, as the surface is opaque.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawImageInBands(painter, QPoint(0, 0), d.surface, event->rect());
    }
    d.repaintPending = false;
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A move that a child widget passes up to its parent is not the form's own, so it is dropped.
    if (childAt(pos) || !form_->MouseMove) {
        return;
    }
    form_->MouseMove(MouseButtons(event->buttons()), ShiftBits(event->modifiers()),
                     ToTwips(pos.x()), ToTwips(pos.y()));
}
