/*
 * Translates the conventions the forms work in (twips, packed colour numbers, Windows key codes,
 * bit masks) to Qt's own types and back. The conversions of units and colours read the screen and
 * the palette afresh on each call, so a change of either shows in the next result. Fonts keep
 * state instead: the first ToQFont sets up the substitution table, and the family found for a name
 * is then kept for the life of the process. Input events are reduced to plain numbers and text,
 * with 0 or an empty string where there is nothing to report.
 */
#include "platform/qt/detail/qt_bridge.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace forms_detail {

// An inch is 1440 twips, so 96 dpi gives 15 twips to the pixel. The vertical resolution serves
// both axes. With no screen, or one that reports no positive dpi, 96 stands in, so callers can
// divide by the result.
double TwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// Rounds to the nearest pixel, so a round trip need not be exact: at 96 dpi 100 twips become 7
// pixels, and those 105 twips.
int ToPixels(int32_t twips) {
    return qRound(twips / TwipsPerPixel());
}

int32_t ToTwips(int pixels) {
    return int32_t(qRound(pixels * TwipsPerPixel()));
}

// Keeps the fraction of a pixel until the end: at 96 dpi 7.5 pixels give 113 twips, where the int
// overload would start from 7 and give 105.
int32_t ToTwips(double pixels) {
    return int32_t(qRound(pixels * TwipsPerPixel()));
}

namespace {

// COLOR_BTNFACE has no case of its own: it, like an index not listed here, gets the palette's
// button colour.
QColor SystemColour(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        case COLOR_SCROLLBAR:
            return palette.color(QPalette::Midlight);
        case COLOR_INACTIVECAPTION:
            return palette.color(QPalette::Mid);
        case COLOR_WINDOW:
            return palette.color(QPalette::Base);
        case COLOR_WINDOWFRAME:
            return palette.color(QPalette::Shadow);
        case COLOR_WINDOWTEXT:
            return palette.color(QPalette::Text);
        case COLOR_HIGHLIGHT:
            return palette.color(QPalette::Highlight);
        case COLOR_HIGHLIGHTTEXT:
            return palette.color(QPalette::HighlightedText);
        case COLOR_GRAYTEXT:
            return palette.color(QPalette::Disabled, QPalette::Text);
        case COLOR_BTNTEXT:
            return palette.color(QPalette::ButtonText);
        default:
            return palette.color(QPalette::Button);
    }
}

// Order matters: InstalledFamily takes the first family of a list that is installed.
void AddFontSubstitutions() {
    QFont::insertSubstitutions(u"ＭＳ ゴシック"_qs,
                               {u"IPAGothic"_qs, u"IPAゴシック"_qs, u"Noto Sans Mono CJK JP"_qs,
                                u"VL Gothic"_qs, u"TakaoGothic"_qs, u"Droid Sans Fallback"_qs});
    QFont::insertSubstitutions(u"ＭＳ Ｐゴシック"_qs,
                               {u"IPAPGothic"_qs, u"IPA Pゴシック"_qs, u"Noto Sans CJK JP"_qs,
                                u"VL PGothic"_qs, u"TakaoPGothic"_qs, u"Droid Sans Fallback"_qs});
}

// The name's family when it is installed, else the first installed of its substitutes. Qt would
// find the same face, but only after searching every font for fallbacks, once for each script it
// draws, before the first paint; a single installed family leaves that search to the rare text
// the face cannot show.
const QString& InstalledFamily(const QString& name) {
    // Entries are never dropped, so a font installed later is not noticed for a name already
    // looked up. The reference returned points into this table and a later insert may move it:
    // copy it before asking for another name.
    static QHash<QString, QString> known;
    auto found = known.constFind(name);
    if (found == known.cend()) {
        const QStringList families = QStringList(name) + QFont::substitutes(name);
        // Installed under that very name first: asking for a name that is not installed has
        // fontconfig resolve it as an alias, a millisecond at start-up.
        const QStringList all = QFontDatabase::families();
        auto installed = std::find_if(families.cbegin(), families.cend(), [&](const QString& f) {
            return all.contains(f, Qt::CaseInsensitive);
        });
        if (installed == families.cend()) {
            installed = std::find_if(families.cbegin(), families.cend(),
                                     [](const QString& f) { return QFontDatabase::hasFamily(f); });
        }
        // When nothing is installed the name itself is kept, which leaves the choice to Qt and
        // saves repeating the failed search.
        found = known.insert(name, installed == families.cend() ? name : *installed);
    }
    return *found;
}

}  // namespace

// Draws the part of the image that falls inside area, with its top left corner at the given point,
// in strips of at most 32 logical rows. Where the two do not overlap the loop runs zero times.
void DrawImageInBands(QPainter& painter, QPoint at, const QImage& image, const QRect& area) {
    constexpr int kBandRows = 32;  // Qt goes parallel from about a hundred spans
    const qreal ratio = image.devicePixelRatio();
    const QRect part = area.intersected(QRect(at, image.deviceIndependentSize().toSize()));
    for (int y = part.top(); y <= part.bottom(); y += kBandRows) {
        // bottom() is the last row inside the rectangle, hence the + 1. Rows 0 to 69 give strips
        // of 32, 32 and min(32, 69 + 1 - 64) = 6.
        const QRect band(part.left(), y, part.width(), std::min(kBandRows, part.bottom() + 1 - y));
        // The source rectangle is in the image's own pixels: ratio of them to a logical one.
        const QRectF source = band.translated(-at).toRectF();
        painter.drawImage(band.toRectF(), image,
                          QRectF(source.topLeft() * ratio, source.size() * ratio));
    }
}

// A plain colour has red in its lowest byte: 0xFF8000 is red 0, green 128, blue 255. With the top
// bit set, the low byte is a system colour index instead.
QColor ToQColor(Colour colour, Colour fallback) {
    if (colour == DefaultColour) {
        colour = fallback;
    }
    if (colour & 0x80000000u) {
        return SystemColour(int(colour & 0xFF));
    }
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

// An explicit foreground wins. Otherwise a system background gets the text colour the palette
// pairs with it, and any other background gets black or white, whichever contrasts more.
QColor TextColourOn(Colour foreground, Colour background) {
    if (foreground != DefaultColour) {
        return ToQColor(foreground, foreground);
    }
    if (background == DefaultColour) {
        background = SysColor(COLOR_BTNFACE);
    }
    if (background & 0x80000000u) {
        switch (background & 0xFF) {
            case COLOR_WINDOW:
                return SystemColour(COLOR_WINDOWTEXT);
            case COLOR_BTNFACE:
                return SystemColour(COLOR_BTNTEXT);
            case COLOR_HIGHLIGHT:
                return SystemColour(COLOR_HIGHLIGHTTEXT);
            default:
                break;
        }
    }
    // Relative luminance, as contrast ratios for readability count it.
    const QColor back = ToQColor(background, background).toRgb();
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light. The three weights
    // add up to 1, so the result stays between 0 and 1.
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(back.redF()) + 0.7152f * linear(back.greenF()) +
                            0.0722f * linear(back.blueF());
    // Grey 128 has luminance 0.216, so white gives 1.05 / 0.266 = 3.9 and black 0.266 / 0.05 =
    // 5.3: black is chosen. Grey 100 comes to 5.9 against 3.5 and gets white. A tie goes to black.
    const float onWhite = 1.05f / (luminance + 0.05f);
    const float onBlack = (luminance + 0.05f) / 0.05f;
    return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}

QFont ToQFont(const FontSpec& spec) {
    // Runs once, and has to come before InstalledFamily, which would otherwise remember a choice
    // made without the substitutes.
    static const bool substituted = (AddFontSubstitutions(), true);
    (void)substituted;
    QFont font(InstalledFamily(ToQ(spec.Name)));
    font.setPointSizeF(spec.Size > 0 ? spec.Size : 9);
    font.setBold(spec.Bold);
    font.setItalic(spec.Italic);
    font.setUnderline(spec.Underline);
    return font;
}

int VirtualKey(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Digits sort below letters in Qt's codes, so the first test leaves only digits. A 5 on
        // the keypad gives 101, the one in the main row 53.
        if (key <= Qt::Key_9 && (event.modifiers() & Qt::KeypadModifier)) {
            return 96 + (key - Qt::Key_0);  // VK_NUMPAD0..9
        }
        return key;  // Qt's codes are the ASCII upper-case letters and digits, as Windows'
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return 112 + (key - Qt::Key_F1);
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        // Qt reports Shift+Tab as a key of its own; here both are 9, and ShiftBits tells the
        // direction.
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Menu:
            return 93;
        // Punctuation does not follow ASCII: a semicolon is 186, not 59.
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Slash:
            return 191;
        case Qt::Key_QuoteLeft:
            return 192;
        case Qt::Key_BracketLeft:
            return 219;
        case Qt::Key_Backslash:
            return 220;
        case Qt::Key_BracketRight:
            return 221;
        case Qt::Key_Apostrophe:
            return 222;
        default:
            return 0;
    }
}

// The bits add up: Shift with Alt is 1 | 4 = 5.
int ShiftBits(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int MouseButtons(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// The characters a key press types, empty when it types none. Control characters are made from the
// key code, and the event's own text is used only for what is left.
QString KeyChars(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier)) {
        return {};  // Alt combinations make no character
    }
    // Ctrl+A to Ctrl+Z are characters 1 to 26: for C, 67 - 65 + 1 = 3.
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return QString(QChar(char16_t(key - Qt::Key_A + 1)));
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:  // Ctrl+Enter gives LF, as on Windows
            return (mods & Qt::ControlModifier) ? QStringLiteral("\n") : QStringLiteral("\r");
        case Qt::Key_Escape:
            return QString(QChar(char16_t(27)));
        case Qt::Key_Backspace:
            return QString(QChar(char16_t(8)));
        default:
            break;
    }
    QString text = event.text();
    // Character 127 is what Delete carries as text; it counts as no character.
    if (text.isEmpty() || text.at(0) == QChar(127)) {
        return {};
    }
    return text;
}

}  // namespace forms_detail
