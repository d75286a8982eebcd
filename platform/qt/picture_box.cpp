/*
 * Builds a picture box on a QLabel, which can hold the program's icon and size itself to it, and
 * colours it through the palette.
 */
#include "platform/forms/picture_box.h"

#include <QLabel>
#include <QPixmap>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/program_icon.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

PictureBox::PictureBox(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new QLabel)) {
    auto* label = widget<QLabel>();
    // A QLabel takes no focus by default; this lets both Tab and a click give it.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameShape(p.BorderStyle == vbBSNone ? QFrame::NoFrame : QFrame::Box);
    if (p.Picture == vbProgramIcon) {
        const QPixmap icon = ProgramIconPixmap();
        label->setPixmap(icon);
        if (p.AutoSize) {
            // The frame lies on both sides, so a 32 unit icon with a frame 1 wide needs 34. The
            // frame shape must be set before this, since frameWidth depends on it.
            const QSizeF size =
                icon.deviceIndependentSize() + 2 * QSizeF(label->frameWidth(), label->frameWidth());
            Move(Left(), Top(), ToTwips(size.width()), ToTwips(size.height()));
        }
    }
    ApplyColours();
}

void PictureBox::ApplyColours() {
    QPalette palette = widget<QWidget>()->palette();
    palette.setColor(QPalette::Window, ToQColor(BackColor(), SysColor(COLOR_BTNFACE)));
    palette.setColor(QPalette::WindowText, TextColourOn(ForeColor(), BackColor()));
    widget<QWidget>()->setPalette(palette);
    widget<QWidget>()->setAutoFillBackground(true);
}
