// The version window: where it opens, the dots it makes and moves, the rising and colouring text,
// and the ways it closes.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "forms/frmVersion.h"
#include "forms/アルベドめいん.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"
#include "tests/unit/temp_folder.h"

namespace {

constexpr uint32_t kSeed = 20240601;

class VersionWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        recording::GiveAnimationDuration(0);
        recording::GiveProgramFolder(std::u16string(folder_.path().begin(), folder_.path().end()));
        // Load seeds afresh from the clock: what these tests check holds for every seed.
        recording::GiveRandomSeed(kSeed);
    }
    void TearDown() override {
        Forms::frmVersion.Unload();
        Forms::アルベドめいん.Unload();
        QCoreApplication::processEvents();  // the unloaded windows are destroyed
    }

    static frmVersion& Open() {
        Forms::アルベドめいん->Show();
        Forms::frmVersion->Show();
        return *Forms::frmVersion;
    }
    // Opened with its own timers stopped, for tests that drive the handlers one tick at a time.
    static frmVersion& OpenStill() {
        frmVersion& version = Open();
        version.Timer1.SetEnabled(false);
        version.Timer2.SetEnabled(false);
        return version;
    }
    static QWidget* WindowOf(Form& form) { return forms_detail::ImplOf(form).window; }
    static QWidget* FocusedIn(Form& form) {
        WindowOf(form)->activateWindow();
        QWidget* window = WindowOf(form);
        const bool focused = QTest::qWaitFor([window] {
            QWidget* focus = QApplication::focusWidget();
            return focus != nullptr && focus->window() == window;
        });
        return focused ? QApplication::focusWidget() : nullptr;
    }
    static void Rise(frmVersion& version) {
        while (version.lblVersion.Top() > 270) {
            version.Timer1.Timer();
        }
    }

  private:
    TempFolder folder_;
};

// The 16 colours the risen text takes, as Windows colour values.
const std::set<Colour> kTextColours = {
    0xC0C0FF, 0xC0E0FF, 0xC0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0, 0xFFC0FF, 0xE0E0E0,
    0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF, 0xFFFFFF,
};

std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (char16_t c : text) {
        if (c == u'\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

TEST_F(VersionWindowTest, BothMenuItemsOpenItOverTheMainWindow) {
    for (Menu* item : {&Forms::アルベドめいん->mnuVer, &Forms::アルベドめいん->mnu隠しHelp}) {
        SCOPED_TRACE(item->Id());
        item->Click();
        ASSERT_TRUE(Forms::frmVersion.IsLoaded());
        EXPECT_TRUE(Forms::frmVersion->Visible());
        EXPECT_EQ(Forms::frmVersion->Caption(), u"バージョン情報");
        Forms::frmVersion.Unload();
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, OpensCentredOnTheMainWindowsSizeOrOnTheScreen) {
    // Until a tool window has been framed once, its outer size at Load is a guess without the
    // frame.
    Open();
    Forms::frmVersion.Unload();
    QCoreApplication::processEvents();

    // Only the main window's size counts: its place is far off to the side.
    Forms::アルベドめいん->Move(9000, 6000, 7200, 3300);
    frmVersion& beside = Open();
    EXPECT_EQ(beside.Top(), (Screen.Height() - 3300) / 2);
    EXPECT_EQ(beside.Left(), (Screen.Width() - 7200 + beside.Width()) / 2);
    Forms::frmVersion.Unload();
    QCoreApplication::processEvents();

    Forms::アルベドめいん->SetWindowState(vbMinimized);
    Forms::frmVersion->Show();
    frmVersion& centred = *Forms::frmVersion;
    ASSERT_EQ(Forms::アルベドめいん->WindowState(), vbMinimized);
    EXPECT_EQ(centred.Top(), (Screen.Height() - centred.Height()) / 2);
    EXPECT_EQ(centred.Left(), (Screen.Width() - centred.Width()) / 2);
}

TEST_F(VersionWindowTest, LoadPutsTheTextBelowTheWindowAndStartsBothTimers) {
    frmVersion& version = Open();
    EXPECT_EQ(version.lblVersion.Top(), 2600);
    EXPECT_EQ(version.lblVersion.Height(), 1);
    const std::vector<std::u16string> lines = Lines(version.lblVersion.Caption());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], u"もじかえっこ バージョン情報");
    EXPECT_EQ(lines[2], u"Version 1.4");
    for (size_t blank : {1, 3, 5}) {
        EXPECT_EQ(lines[blank], u"");
    }
    EXPECT_NE(lines[4], u"");
    EXPECT_NE(lines[6], u"");
    EXPECT_TRUE(version.Timer1.Enabled());
    EXPECT_TRUE(version.Timer2.Enabled());
    EXPECT_EQ(version.Timer1.Interval(), 1);
    EXPECT_EQ(version.Timer2.Interval(), 10);
}

TEST_F(VersionWindowTest, ThePictureStartsInTheMiddleOnItsGridAndTheStarsAnywhere) {
    frmVersion& version = Open();
    ASSERT_EQ(version.ScaleWidth(), 3810);
    ASSERT_EQ(version.ScaleHeight(), 2490);
    EXPECT_GE(version.Angle(), 0.0f);
    EXPECT_LT(version.Angle(), 359.0f);
    const std::vector<VersionDot>& dots = version.Dots();
    ASSERT_EQ(dots.size(), 5001u);

    std::set<std::pair<float, float>> cells;
    for (int i = 0; i < 44; ++i) {
        SCOPED_TRACE(i);
        const float column = dots[i].X - 127;  // scale size / 30, the middle in pixels
        const float row = dots[i].Y - 83;
        EXPECT_EQ(column, std::floor(column));
        EXPECT_EQ(row, std::floor(row));
        EXPECT_TRUE(column >= 1 && column <= 21 && row >= 1 && row <= 6) << column << ", " << row;
        EXPECT_EQ(dots[i].Speed, 4);
        cells.insert({column, row});
    }
    EXPECT_EQ(cells.size(), 44u);

    for (size_t i = 44; i < dots.size(); ++i) {
        ASSERT_TRUE(dots[i].X >= 0 && dots[i].X < 3810) << i;
        ASSERT_TRUE(dots[i].Y >= 0 && dots[i].Y < 2490) << i;
        ASSERT_TRUE(dots[i].Speed >= 1 && dots[i].Speed <= 6) << i;
    }
}

TEST_F(VersionWindowTest, ThePictureIsTheSameAtEveryOpening) {
    const std::vector<VersionDot> first = Open().Dots();
    Forms::frmVersion.Unload();
    QCoreApplication::processEvents();
    const std::vector<VersionDot> second = Open().Dots();
    for (int i = 0; i < 44; ++i) {
        EXPECT_EQ(first[i].X, second[i].X) << i;
        EXPECT_EQ(first[i].Y, second[i].Y) << i;
    }
}

TEST_F(VersionWindowTest, ATickErasesEveryDotAndDrawsItOneStepOnInGreyThePictureWhite) {
    frmVersion& version = OpenStill();
    const std::vector<VersionDot> before = version.Dots();
    version.Timer2.Timer();
    const std::vector<VersionDot>& after = version.Dots();
    const QImage& surface = forms_detail::ImplOf(version).Surface();
    ASSERT_EQ(surface.size(), QSize(254, 166));

    const double dx = std::cos(double(version.Angle()));
    const double dy = std::sin(double(version.Angle()));
    for (int i = 0; i < 44; ++i) {  // the picture is far from every bound
        EXPECT_FLOAT_EQ(after[i].X, float(before[i].X + 4 * dx)) << i;
        EXPECT_FLOAT_EQ(after[i].Y, float(before[i].Y + 4 * dy)) << i;
    }

    auto pixel = [](const VersionDot& dot) { return QPoint(DotPixel(dot.X), DotPixel(dot.Y)); };
    // A dot later in the order erases what an earlier one drew on its old pixel.
    std::map<std::pair<int, int>, size_t> lastEraser;
    std::set<std::pair<int, int>> drawn;
    for (size_t i = 0; i < before.size(); ++i) {
        lastEraser[{pixel(before[i]).x(), pixel(before[i]).y()}] = i;
        drawn.insert({pixel(after[i]).x(), pixel(after[i]).y()});
    }
    int seen = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const QPoint p = pixel(after[i]);
        const auto eraser = lastEraser.find({p.x(), p.y()});
        if (!surface.rect().contains(p) || (eraser != lastEraser.end() && eraser->second > i)) {
            continue;
        }
        const QRgb colour = surface.pixel(p);
        EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour)) << i;
        EXPECT_GE(qRed(colour), 1) << i;
        if (i < 44) {
            EXPECT_EQ(qRed(colour), 255) << i;
        }
        ++seen;
    }
    EXPECT_GE(seen, 44);
    for (const VersionDot& dot : before) {
        const QPoint p = pixel(dot);
        if (surface.rect().contains(p) && !drawn.count({p.x(), p.y()})) {
            EXPECT_EQ(surface.pixel(p) & 0xFFFFFF, 0u) << p.x() << ", " << p.y();
        }
    }
}

TEST_F(VersionWindowTest, TheTextRisesIn233TicksThenChangesColourFromTheTable) {
    frmVersion& version = OpenStill();
    const int32_t bottom = version.lblVersion.Top() + version.lblVersion.Height();
    int ticks = 0;
    while (version.lblVersion.Top() > 270 && ticks < 1000) {
        version.Timer1.Timer();
        ++ticks;
        ASSERT_EQ(version.lblVersion.Top() + version.lblVersion.Height(), bottom);
        ASSERT_EQ(version.Timer1.Interval(), 1);
        ASSERT_EQ(version.lblVersion.ForeColor(), RGB(255, 255, 255));
    }
    EXPECT_EQ(ticks, 233);
    EXPECT_EQ(version.lblVersion.Top(), 270);
    EXPECT_EQ(version.lblVersion.Height(), 2331);

    std::set<Colour> colours;
    for (int tick = 0; tick < 1000; ++tick) {
        version.Timer1.Timer();
        colours.insert(version.lblVersion.ForeColor());
    }
    EXPECT_EQ(version.Timer1.Interval(), 400);
    EXPECT_EQ(version.lblVersion.Top(), 270);
    EXPECT_EQ(colours, kTextColours);  // nothing else, and every one of them
}

TEST_F(VersionWindowTest, ShowingItAgainBringsItForwardAndGoesOnWhereItWas) {
    frmVersion& version = OpenStill();
    for (int tick = 0; tick < 5; ++tick) {
        version.Timer1.Timer();
        version.Timer2.Timer();
    }
    const std::vector<VersionDot> dots = version.Dots();
    const float angle = version.Angle();

    Forms::アルベドめいん->mnuVer.Click();
    EXPECT_EQ(&*Forms::frmVersion, &version);
    EXPECT_EQ(version.lblVersion.Top(), 2550);
    EXPECT_EQ(version.Angle(), angle);
    EXPECT_EQ(version.Dots()[100].X, dots[100].X);
    EXPECT_EQ(version.Dots()[100].Y, dots[100].Y);
}

TEST_F(VersionWindowTest, EnterAndEscCloseOnPressOrOnReleaseOtherKeysDoNot) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closesOnPress;
        bool closesOnRelease;
    };
    // With Alt the keys make no character, so only their release comes to close the window.
    const std::vector<Case> cases = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, true, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, true},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, true, true},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, false, true},
        {"Alt+Esc", Qt::Key_Escape, Qt::AltModifier, false, true},
        {"A", Qt::Key_A, Qt::NoModifier, false, false},
        {"Space", Qt::Key_Space, Qt::NoModifier, false, false},
        {"F1", Qt::Key_F1, Qt::NoModifier, false, false},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmVersion& version = Open();
        QWidget* focus = FocusedIn(version);
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->geometry().topLeft(), QPoint(10, 28));  // Picture1 holds the focus

        QTest::keyPress(focus, c.key, c.modifiers);
        EXPECT_EQ(Forms::frmVersion.IsLoaded(), !c.closesOnPress);
        if (Forms::frmVersion.IsLoaded()) {
            QTest::keyRelease(focus, c.key, c.modifiers);
            EXPECT_EQ(Forms::frmVersion.IsLoaded(), !c.closesOnRelease);
        }
        if (!Forms::frmVersion.IsLoaded()) {
            EXPECT_FALSE(version.Timer1.Enabled());
            EXPECT_FALSE(version.Timer2.Enabled());
        }
        Forms::frmVersion.Unload();
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, TheReleaseOfAKeyPressedElsewhereDoesNotCloseIt) {
    // As when Enter chose the menu item and is let go once the window has the focus.
    frmVersion& version = Open();
    QWidget* focus = FocusedIn(version);
    ASSERT_NE(focus, nullptr);
    QTest::keyRelease(focus, Qt::Key_Return);
    QTest::keyRelease(focus, Qt::Key_Escape);
    EXPECT_TRUE(Forms::frmVersion.IsLoaded());
}

TEST_F(VersionWindowTest, TheWindowsOwnKeyPressClosesOnEnterAndEsc) {
    for (int key : {13, 27}) {
        int KeyAscii = 'x';
        Open().KeyPress(KeyAscii);
        EXPECT_TRUE(Forms::frmVersion.IsLoaded());
        KeyAscii = key;
        Forms::frmVersion->KeyPress(KeyAscii);
        EXPECT_FALSE(Forms::frmVersion.IsLoaded()) << key;
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, OKTurnsHighlightedWhenPressedAndClosesWhenReleasedEvenOverTheText) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        frmVersion& version = OpenStill();
        Rise(version);  // the text's area now covers most of " OK "
        const QPoint centre((3150 + 465 / 2) / 15, (2130 + 225 / 2) / 15);
        QWidget* hit = WindowOf(version)->childAt(centre);
        ASSERT_NE(hit, nullptr);
        const QPoint inside = hit->mapFrom(WindowOf(version), centre);

        QTest::mousePress(hit, button, Qt::NoModifier, inside);
        EXPECT_EQ(version.lblOK.ForeColor(), SysColor(COLOR_HIGHLIGHT));
        EXPECT_TRUE(Forms::frmVersion.IsLoaded());
        QTest::mouseRelease(hit, button, Qt::NoModifier, inside);
        EXPECT_FALSE(Forms::frmVersion.IsLoaded());
        EXPECT_EQ(version.lblOK.ForeColor(), SysColor(COLOR_WINDOW));
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, ClosingStopsTheTimersAndTakesItOutOfTheTopmostBand) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        Forms::アルベドめいん->mnu最前面.SetChecked(onTop);
        frmVersion& version = Open();
        QWidget* window = WindowOf(version);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);

        Forms::frmVersion.Unload();  // as the close box and the main window's shutdown do
        EXPECT_FALSE(version.Timer1.Enabled());
        EXPECT_FALSE(version.Timer2.Enabled());
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, NoTickComesAfterItHasClosed) {
    frmVersion& version = Open();
    const float start = version.Dots()[0].X + version.Dots()[0].Y;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return version.Dots()[0].X + version.Dots()[0].Y != start &&
               version.lblVersion.Top() < 2600;
    }));
    QPointer<QWidget> window = WindowOf(version);
    int ticksAfter = 0;
    version.Timer1.Timer = [&] { ++ticksAfter; };
    version.Timer2.Timer = [&] { ++ticksAfter; };

    Forms::frmVersion.Unload();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_EQ(ticksAfter, 0);
}

}  // namespace
