/*
 * Shows a caption in a word-wrapping QLabel, keeping the program's text as given and converting
 * line breaks only on the way to the screen.
 */
#include "platform/forms/label.h"

#include <QLabel>

#include "platform/forms/qt_bridge.h"

using namespace forms_detail;

namespace {

QString Shown(const std::u16string& caption) {
    QString text = ToQ(caption);
    // Pairs go first: replacing CR alone beforehand would turn one CR LF into two breaks. "a", CR
    // LF, "b", CR, "c" ends up as three lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

Qt::Alignment AlignmentFor(int alignment) {
    switch (alignment) {
        case vbRightJustify:
            return Qt::AlignRight | Qt::AlignTop;
        case vbCenter:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

}  // namespace

Label::Label(Container* parent, const ControlProps& p)
    : Control(parent, p, new QLabel),
      caption_(p.Caption),
      transparent_(p.BackStyle == vbTransparent) {
    auto* label = static_cast<QLabel*>(widget());
    // QLabel otherwise guesses the format, and a caption that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(AlignmentFor(p.Alignment));
    label->setText(Shown(caption_));
    ApplyColours();
}

void Label::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    static_cast<QLabel*>(widget())->setText(Shown(caption_));
}

void Label::ApplyColours() {
    QPalette palette = widget()->palette();
    palette.setColor(QPalette::WindowText, ToQColor(ForeColor(), SysColor(COLOR_BTNTEXT)));
    palette.setColor(QPalette::Window, ToQColor(BackColor(), SysColor(COLOR_BTNFACE)));
    widget()->setPalette(palette);
    // A transparent label leaves its background unfilled, so the Window colour set above does not
    // show.
    widget()->setAutoFillBackground(!transparent_);
}
