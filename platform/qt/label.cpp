/*
 * Shows a caption in a QLabel whose painting is replaced by a kept picture. The caption is stored
 * as given, and only the copy handed to the widget has its line ends turned to "\n". Each paint
 * builds a key from the widget's present state and draws the picture anew when the key differs
 * from the stored one. The text colour travels through the palette, so a change made there reaches
 * the key at the next paint.
 */
#include "platform/forms/label.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

// Draws its text as QLabel does, from a picture kept while the text, font, colours, state and
// width stay: the version window repaints its labels at every tick, and laying out the text each
// time was most of its cost.
class CachedLabel : public QLabel {
  protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOption option;
        option.initFrom(this);
        const QRect area = contentsRect();
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          Qt::TextWordWrap | Qt::TextForceLeftToRight;
        // Whatever changes the look of the picture has to be part of the key, or a stale picture
        // stays on screen.
        const Key key{text(),
                      area.width(),
                      font(),
                      flags,
                      option.state & (QStyle::State_Enabled | QStyle::State_Active),
                      option.palette.color(foregroundRole()).rgba(),
                      devicePixelRatio()};
        // The flags include TextWordWrap, so they never equal the 0 of a default key, and the
        // first paint draws.
        if (!(key == key_)) {
            key_ = key;
            Draw(option, area.width(), flags);
        }
        QPainter painter(this);
        DrawImageInBands(painter, area.topLeft(), picture_, event->rect());
    }

  private:
    struct Key {
        QString text;
        int width = -1;
        QFont font;
        int flags = 0;
        QStyle::State state;
        QRgb colour = 0;
        qreal ratio = 0;
        bool operator==(const Key&) const = default;
    };

    void Draw(const QStyleOption& option, int width, int flags) {
        // The height here is only room to wrap in; the bottom of the measured text decides the
        // real height.
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), flags, text());
        const qreal ratio = devicePixelRatio();
        // Empty text or no width still gives an image of at least one unit each way, as QPainter
        // cannot paint on a null one. Width 100 and bottom 29 at ratio 2 make 200 by 60 pixels.
        picture_ = QImage(QSize(std::max(width, 1), std::max(bounds.bottom() + 1, 1)) * ratio,
                          QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that drawing below is in widget units and not in
        // pixels.
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        QPainter painter(&picture_);
        painter.setFont(font());
        style()->drawItemText(&painter, QRect(0, 0, width, bounds.bottom() + 1), flags,
                              option.palette, isEnabled(), text(), foregroundRole());
    }

    Key key_;
    QImage picture_;
};

QString Shown(const std::u16string& caption) {
    QString text = ToQ(caption);
    // Pairs go first: replacing a lone "\r" before them would turn each "\r\n" into two line ends.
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
    : Control(parent, p, ToNative(new CachedLabel)),
      caption_(p.Caption),
      transparent_(p.BackStyle == vbTransparent) {
    auto* label = widget<QLabel>();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(AlignmentFor(p.Alignment));
    label->setText(Shown(caption_));
    ApplyColours();
}

void Label::SetCaption(std::u16string caption) {
    caption_ = std::move(caption);
    widget<QLabel>()->setText(Shown(caption_));
}

void Label::ApplyColours() {
    QPalette palette = widget<QWidget>()->palette();
    // A transparent label's text stands on its window's background.
    palette.setColor(QPalette::WindowText,
                     TextColourOn(ForeColor(), transparent_ ? Parent().BackColor() : BackColor()));
    palette.setColor(QPalette::Window, ToQColor(BackColor(), SysColor(COLOR_BTNFACE)));
    widget<QWidget>()->setPalette(palette);
    widget<QWidget>()->setAutoFillBackground(!transparent_);
}
