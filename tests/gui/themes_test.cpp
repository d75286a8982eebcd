// Every control of the four windows keeps its text readable under a light and a dark colour
// scheme: a colour the layout gives comes with the text colour that belongs on it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "platform/qt/detail/qt_bridge.h"
#include "tests/gui/appearance.h"

namespace {

double Luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// 1 (none) to 21 (black on white); 4.5 is the least for reading text.
double Contrast(const QColor& a, const QColor& b) {
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor Colour(const char* name) {
    return QColor(QString::fromLatin1(name));
}

// What the GTK platform theme makes of Adwaita:dark.
QPalette AdwaitaDark() {
    QPalette p(Colour("#f0f0f0"), Colour("#323232"), Colour("#4b4b4b"), Colour("#212121"),
               Colour("#262626"), Colour("#f0f0f0"), Colour("#4b4b4b"), Colour("#242424"),
               Colour("#323232"));
    p.setColor(QPalette::Midlight, Colour("#2a2a2a"));
    p.setColor(QPalette::Shadow, Colour("#191919"));
    p.setColor(QPalette::ButtonText, Colour("#f0f0f0"));
    p.setColor(QPalette::Highlight, Colour("#308cc6"));
    p.setColor(QPalette::HighlightedText, Colour("#f0f0f0"));
    return p;
}

// The background a widget's text stands on: its own when it paints one, else its window's.
QColor Behind(QWidget* w, Form& form) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        if (p->autoFillBackground()) {
            return p->palette().color(QPalette::Active, p->backgroundRole());
        }
    }
    return forms_detail::ToQColor(form.BackColor(), SysColor(COLOR_BTNFACE));
}

struct Shown {
    QColor text, background;
};

// The colours a widget draws its text in, on what; nothing for a widget that draws no text.
std::optional<Shown> TextColours(QWidget* w, Form& form) {
    const QPalette p = w->palette();
    const auto colour = [&](QPalette::ColorRole role) { return p.color(QPalette::Active, role); };
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w)) {
        return Shown{colour(QPalette::Text), colour(QPalette::Base)};
    }
    if (qobject_cast<QPushButton*>(w)) {
        return Shown{colour(QPalette::ButtonText), colour(QPalette::Button)};
    }
    if (qobject_cast<QAbstractButton*>(w) || w->inherits("QGroupBox")) {
        return Shown{colour(QPalette::WindowText), Behind(w, form)};
    }
    if (auto* label = qobject_cast<QLabel*>(w); label && label->pixmap().isNull()) {
        return Shown{colour(QPalette::WindowText), Behind(w, form)};
    }
    return std::nullopt;
}

class Themes : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        saved_ = QApplication::palette();
        QApplication::setPalette(std::string_view(GetParam()) == "dark"
                                     ? AdwaitaDark()
                                     : QApplication::style()->standardPalette());
    }
    void TearDown() override { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

TEST_P(Themes, EveryControlsTextStandsOutFromItsBackground) {
    LayoutWindows windows;
    int checked = 0;
    for (Form* form : windows.all()) {
        for (QWidget* w : WindowOf(*form)->findChildren<QWidget*>()) {
            const auto shown = TextColours(w, *form);
            if (!shown) {
                continue;
            }
            ++checked;
            EXPECT_GE(Contrast(shown->text, shown->background), 4.5)
                << qPrintable(Q(form->Caption())) << ": " << w->metaObject()->className() << " at "
                << w->x() << "," << w->y() << ": " << qPrintable(shown->text.name()) << " on "
                << qPrintable(shown->background.name());
        }
    }
    EXPECT_GE(checked, 25) << "the controls of the four windows";
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, Themes, testing::Values("light", "dark"));

// Where the palette pairs no text colour with a background, black or white, whichever stands
// out more.
TEST(TextColour, OnABackgroundWithoutAPairIsBlackOrWhite) {
    const QPalette saved = QApplication::palette();
    struct Row {
        const char* scrollBar;  // what COLOR_SCROLLBAR shows
        const char* text;       // the scheme's own text colour, which may not fit
        const char* expected;
    } rows[] = {{"#2a2a2a", "#f0f0f0", "#ffffff"},
                {"#c0c0c0", "#f0f0f0", "#000000"},
                {"#e0e0e0", "#000000", "#000000"},
                {"#202020", "#000000", "#ffffff"}};
    for (const Row& row : rows) {
        QPalette p = QApplication::style()->standardPalette();
        p.setColor(QPalette::Midlight, Colour(row.scrollBar));
        p.setColor(QPalette::Text, Colour(row.text));
        QApplication::setPalette(p);
        FormSub sub;
        sub.Resize = nullptr;
        auto* box = WindowOf(sub)->findChild<QPlainTextEdit*>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->palette().color(QPalette::Base).name(), Q(u"") + row.scrollBar);
        EXPECT_EQ(box->palette().color(QPalette::Text).name(), Q(u"") + row.expected)
            << row.scrollBar;
    }
    QApplication::setPalette(saved);
}

}  // namespace
