#include "platform/qt/detail/program_icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include "platform/forms/program.h"

namespace forms_detail {

namespace {

QIcon& Icon() {
    static QIcon icon;
    return icon;
}

// The program's pictures, kept as bytes until the toolkit runs: a pixmap needs it.
QList<QByteArray>& IconBytes() {
    static QList<QByteArray> pictures;
    return pictures;
}

// A PNG read as one: guessing the format first loads every image plugin to ask it.
QPixmap Decoded(const QByteArray& bytes) {
    if (!bytes.startsWith("\x89PNG")) {
        QPixmap pixmap;
        pixmap.loadFromData(bytes);
        return pixmap;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// A plain stand-in when the program gave no icon.
QIcon DrawnIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 110, 200));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(9, 9, 14, 14));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace

const QIcon& ProgramIcon() {
    if (Icon().isNull()) {
        for (const QByteArray& bytes : IconBytes()) {
            const QPixmap pixmap = Decoded(bytes);
            if (!pixmap.isNull()) {
                Icon().addPixmap(pixmap);
            }
        }
        if (Icon().isNull()) {
            Icon() = DrawnIcon();
        }
    }
    return Icon();
}

QPixmap ProgramIconPixmap() {
    return ProgramIcon().pixmap(32, 32);
}

}  // namespace forms_detail

void SetProgramIcon(const unsigned char* data, unsigned long size) {
    forms_detail::IconBytes() = {QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))};
    forms_detail::Icon() = QIcon();
}

void AddProgramIconSize(const unsigned char* data, unsigned long size) {
    forms_detail::IconBytes().append(
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    forms_detail::Icon() = QIcon();
}
