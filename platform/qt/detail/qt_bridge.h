#pragma once
// Conversions between the toolkit's values and Qt's: text, twips, colours, fonts, keys.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/forms/colour.h"
#include "platform/forms/font.h"

class QImage;
class QKeyEvent;
class QPainter;
class QMouseEvent;
class QWidget;

namespace forms_detail {

inline QString ToQ(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}
inline std::u16string FromQ(const QString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size()));
}

double TwipsPerPixel();  // 1440 / logical DPI of the primary screen
int ToPixels(int32_t twips);
int32_t ToTwips(int pixels);
int32_t ToTwips(double pixels);

// Draws the part of image (placed at) that falls in area, a band of rows at a time: Qt hands the
// blend of a tall image to its thread pool, and at the version window's rate of repaints waking
// the threads costs more than blending the pixels.
void DrawImageInBands(QPainter& painter, QPoint at, const QImage& image, const QRect& area);

// A colour of the layouts; DefaultColour gives fallback.
QColor ToQColor(Colour colour, Colour fallback);
// The colour of text on a background of the layouts: foreground when the layout gives one; else
// the text colour the palette pairs with a system background (window text on window, button text
// on button), or black or white, whichever stands out more, on any other background. So a box
// the layout makes white stays readable under a dark colour scheme.
QColor TextColourOn(Colour foreground, Colour background);
QFont ToQFont(const FontSpec& font);

// Windows virtual-key code of a key event, 0 when it has none.
int VirtualKey(const QKeyEvent& event);
int ShiftBits(Qt::KeyboardModifiers modifiers);
int MouseButtons(Qt::MouseButtons buttons);
// The characters a key event gives KeyPress (13 for Enter, 1 for Ctrl+A); empty when none.
QString KeyChars(const QKeyEvent& event);

}  // namespace forms_detail
