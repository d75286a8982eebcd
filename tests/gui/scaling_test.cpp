// The windows at the screen's scale (the test runs at 100 %, 125 %, 150 % and 200 %): every
// label draws its text as large as a plain label of the toolkit does, and the pictures are drawn
// for the screen's pixels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>

#include "platform/forms/program.h"
#include "platform/qt/detail/program_icon.h"
#include "resources/program_icon.h"
#include "tests/gui/appearance.h"

namespace {

// The rectangle of the pixels unlike the bottom right corner's, in logical pixels.
QRectF Ink(const QImage& image) {
    // This takes the corner as bare background. A text or frame that reached it would turn the
    // result around.
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    // Starts as a null rectangle, and a union with a null one gives the other, so the first
    // differing pixel sets it. An image of one colour leaves it null and the result empty.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    // Dividing by the ratio makes images of different scales comparable: 40 pixels at 200 % are 20
    // logical ones.
    const qreal ratio = image.devicePixelRatio();
    return QRectF(QPointF(ink.topLeft()) / ratio, QSizeF(ink.size()) / ratio);
}

QLabel* LabelShowing(QWidget* window, const QString& text) {
    // Searches all levels below the window and takes the first label whose text is exactly equal,
    // spaces included.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

// As the program starts.
void UseTheProgramsIcon() {
    const auto png = ProgramIconPng();
    SetProgramIcon(png.data(), png.size());
    for (const auto picture : ProgramIconSizes()) {
        AddProgramIconSize(picture.data(), picture.size());
    }
}

TEST(Scaling, EveryLabelDrawsItsTextAsLargeAsAPlainLabel) {
    LayoutWindows windows;
    const std::u16string hint = u"[Shift] + [Enter]で変換を開始します。";
    windows.main->StatusLbl.SetCaption(hint);
    windows.sub->StatusLbl.SetCaption(u"ダブルクリックすると全選択されます。");
    windows.version->lblVersion.SetCaption(u"もじかえっこ\r\nVer 1.4.0\r\n\r\nアルベド語変換");
    struct Row {
        Form& form;
        // The text as the label holds it, which the search needs: a caption set with CR LF shows
        // up there with \n alone.
        std::u16string caption;
    } rows[] = {{*windows.main, hint},
                {*windows.sub, windows.sub->StatusLbl.Caption()},
                {*windows.version, u"もじかえっこ\nVer 1.4.0\n\nアルベド語変換"},
                {*windows.version, u" OK "}};
    for (const Row& row : rows) {
        SCOPED_TRACE(qPrintable(Q(row.caption)));
        QWidget* window = WindowOf(row.form);
        window->show();
        QLabel* label = LabelShowing(window, Q(row.caption));
        ASSERT_NE(label, nullptr);
        // A child of the same parent, so it gets the same surroundings and scale. It is never
        // shown, as grab draws a hidden widget too, and it goes at the end of each round, before
        // its parent.
        QLabel plain(label->text(), label->parentWidget());
        plain.setGeometry(label->geometry());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAlignment(label->alignment());
        plain.setWordWrap(label->wordWrap());
        // Keeps the toolkit from taking a caption for rich text.
        plain.setTextFormat(Qt::PlainText);
        const QImage drawn = label->grab().toImage();
        const QImage expected = plain.grab().toImage();
        // A picture drawn at 100 % and enlarged afterwards would have a lower ratio than its
        // window.
        EXPECT_EQ(drawn.devicePixelRatio(), window->devicePixelRatioF());
        const QRectF ink = Ink(drawn), plainInk = Ink(expected);
        // Two blank labels would agree in everything below, so the plain one must have drawn
        // something.
        ASSERT_FALSE(plainInk.isEmpty());
        // One logical pixel of play for rounding, the same on screen at every scale.
        EXPECT_NEAR(ink.top(), plainInk.top(), 1);
        EXPECT_NEAR(ink.left(), plainInk.left(), 1);
        EXPECT_NEAR(ink.width(), plainInk.width(), 1);
        EXPECT_NEAR(ink.height(), plainInk.height(), 1);
        window->hide();
    }
}

TEST(Scaling, TheVersionWindowsIconKeepsItsPlaceAndIsDrawnForTheScreensPixels) {
    UseTheProgramsIcon();
    frmVersion version;
    // 480 units at 15 to a pixel are 32 logical pixels, whatever the scale.
    EXPECT_EQ(version.Picture1.Width(), 480);
    EXPECT_EQ(version.Picture1.Height(), 480);
    QLabel* picture = nullptr;
    for (QLabel* label : WindowOf(version)->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            picture = label;
        }
    }
    ASSERT_NE(picture, nullptr);
    const qreal ratio = qApp->devicePixelRatio();
    // The pixmap's size is in real pixels: 32 at 100 %, 40 at 125 %, 48 at 150 % and 64 at 200 %.
    EXPECT_EQ(picture->pixmap().size(), QSize(32, 32) * ratio) << "scaled up from 32 pixels";
}

// What notification areas ask for, 16 to 32 pixels at 100 % to 200 %, is drawn for that size or
// a little larger, never scaled up.
TEST(Scaling, TheIconHasAPictureForEverySizeANotificationAreaAsks) {
    UseTheProgramsIcon();
    const QList<QSize> sizes = forms_detail::ProgramIcon().availableSizes();
    for (int size : {16, 22, 24, 32}) {
        for (double scale : {1.0, 1.25, 1.5, 2.0}) {
            const double asked = size * scale;
            // For 22 pixels at 125 % the area asks for 27.5, so a picture 28 to 34 pixels wide
            // will do. A much larger one does not count, since shrinking it would blur the
            // drawing. Only the width is compared.
            EXPECT_TRUE(std::any_of(
                sizes.begin(), sizes.end(),
                [&](QSize s) { return s.width() >= asked && s.width() <= asked * 1.25; }))
                << asked << " pixels";
        }
    }
}

}  // namespace
