// The version window as Qt draws it and takes its keys and clicks: each tick's pixels, Enter
// and Esc on press or release, " OK " under the rising text, and its end.

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

#include "platform/qt/detail/form_impl.h"
#include "platform/win32/win32.h"
#include "version_window_test.h"

namespace {

QWidget* WindowOf(Form& form) {
    return forms_detail::ImplOf(form).window;
}

// Activation reaches the window through the event loop, so this waits until the focus widget lies
// inside the form's window. It gives nullptr when that does not happen in time, which callers must
// check before sending keys.
QWidget* FocusedIn(Form& form) {
    WindowOf(form)->activateWindow();
    QWidget* window = WindowOf(form);
    const bool focused = QTest::qWaitFor([window] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == window;
    });
    return focused ? QApplication::focusWidget() : nullptr;
}

TEST_F(VersionWindowTest, ATickErasesEveryDotAndDrawsItOneStepOnInGreyThePictureWhite) {
    frmVersion& version = OpenStill();
    // Copied by value, so that the tick cannot change the old positions the rest of the test
    // compares with.
    const std::vector<VersionDot> before = version.Dots();
    version.Timer2.Timer();
    const std::vector<VersionDot>& after = version.Dots();
    const QImage& surface = forms_detail::ImplOf(version).Surface();
    ASSERT_EQ(surface.size(), QSize(254, 166));

    // The step is the speed times the cosine and sine of the window's angle, in radians; the
    // picture's dots have speed 4, so at angle 0 each X would grow by 4 and each Y stay.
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
    // A later index overwrites an earlier one, so the map ends with the last dot that erased each
    // pixel.
    for (size_t i = 0; i < before.size(); ++i) {
        lastEraser[{pixel(before[i]).x(), pixel(before[i]).y()}] = i;
        drawn.insert({pixel(after[i]).x(), pixel(after[i]).y()});
    }
    int seen = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        const QPoint p = pixel(after[i]);
        const auto eraser = lastEraser.find({p.x(), p.y()});
        // Two kinds of dot cannot be checked: those off the surface, since positions run to 3810
        // by 2490 but the surface is 254 by 166, and those erased afterwards. If dot 3 is drawn on
        // the old pixel of dot 7, 7 > 3 and it is skipped. A dot's own old pixel does not count,
        // as it is erased before the dot is drawn.
        if (!surface.rect().contains(p) || (eraser != lastEraser.end() && eraser->second > i)) {
            continue;
        }
        const QRgb colour = surface.pixel(p);
        EXPECT_TRUE(qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour)) << i;
        // An erased pixel is 0, so a level of 1 is enough to show that the dot was drawn.
        EXPECT_GE(qRed(colour), 1) << i;
        if (i < 44) {
            EXPECT_EQ(qRed(colour), 255) << i;
        }
        ++seen;
    }
    // Keeps the test from passing when nearly every dot was skipped above.
    EXPECT_GE(seen, 44);
    for (const VersionDot& dot : before) {
        const QPoint p = pixel(dot);
        // An old pixel has to be black unless some dot was drawn on it in the same tick; the mask
        // leaves out the alpha byte.
        if (surface.rect().contains(p) && !drawn.count({p.x(), p.y()})) {
            EXPECT_EQ(surface.pixel(p) & 0xFFFFFF, 0u) << p.x() << ", " << p.y();
        }
    }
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
        // The release is sent only if the press left the window open, so closesOnRelease decides
        // just for the Alt rows and for the keys that never close it.
        if (Forms::frmVersion.IsLoaded()) {
            QTest::keyRelease(focus, c.key, c.modifiers);
            EXPECT_EQ(Forms::frmVersion.IsLoaded(), !c.closesOnRelease);
        }
        if (!Forms::frmVersion.IsLoaded()) {
            EXPECT_FALSE(version.Timer1.Enabled());
            EXPECT_FALSE(version.Timer2.Enabled());
        }
        // Closes the window for the keys that left it open, so that each row begins with a newly
        // loaded one.
        Forms::frmVersion.Unload();
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, TheReleaseOfAKeyPressedElsewhereDoesNotCloseIt) {
    // As when Enter chose the menu item and is let go once the window has the focus.
    frmVersion& version = Open();
    QWidget* focus = FocusedIn(version);
    ASSERT_NE(focus, nullptr);
    // No press goes before these releases, so the window has to remember whether it saw the key go
    // down itself.
    QTest::keyRelease(focus, Qt::Key_Return);
    QTest::keyRelease(focus, Qt::Key_Escape);
    EXPECT_TRUE(Forms::frmVersion.IsLoaded());
}

TEST_F(VersionWindowTest, OKTurnsHighlightedWhenPressedAndClosesWhenReleasedEvenOverTheText) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        frmVersion& version = OpenStill();
        Rise(version);  // the text's area now covers most of " OK "
        // The middle of " OK " from twips to pixels at 15 each: (3150 + 232) / 15 = 225 and (2130
        // + 112) / 15 = 149, rounded down.
        const QPoint centre((3150 + 465 / 2) / 15, (2130 + 225 / 2) / 15);
        // childAt gives the uppermost child at the point, which may be the text lying over " OK ".
        // The mouse events go to that widget, as real ones would, with the point mapped into its
        // own coordinates.
        QWidget* hit = WindowOf(version)->childAt(centre);
        ASSERT_NE(hit, nullptr);
        const QPoint inside = hit->mapFrom(WindowOf(version), centre);

        QTest::mousePress(hit, button, Qt::NoModifier, inside);
        EXPECT_EQ(version.lblOK.ForeColor(), SysColor(COLOR_HIGHLIGHT));
        EXPECT_TRUE(Forms::frmVersion.IsLoaded());
        QTest::mouseRelease(hit, button, Qt::NoModifier, inside);
        EXPECT_FALSE(Forms::frmVersion.IsLoaded());
        // The colour is read before events are processed again, while the unloaded form can still
        // be asked.
        EXPECT_EQ(version.lblOK.ForeColor(), SysColor(COLOR_WINDOW));
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, ClosingStopsTheTimersAndTakesItOutOfTheTopmostBand) {
    for (bool onTop : {true, false}) {
        SCOPED_TRACE(onTop);
        Forms::アルベドめいん->mnu最前面.SetChecked(onTop);
        frmVersion& version = Open();
        // Fetched before Unload, since the flags are read through this pointer once the form is
        // closed.
        QWidget* window = WindowOf(version);
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);

        Forms::frmVersion.Unload();  // as the close box and the main window's shutdown do
        EXPECT_FALSE(version.Timer1.Enabled());
        EXPECT_FALSE(version.Timer2.Enabled());
        // The hint has to be gone in both rounds, also when the menu item is still checked.
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCoreApplication::processEvents();
    }
}

TEST_F(VersionWindowTest, NoTickComesAfterItHasClosed) {
    frmVersion& version = Open();
    const float start = version.Dots()[0].X + version.Dots()[0].Y;
    // The dots move by Timer2 and the text rises from 2600 by Timer1, so both timers are known to
    // be running before the window is closed.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return version.Dots()[0].X + version.Dots()[0].Y != start &&
               version.lblVersion.Top() < 2600;
    }));
    // A QPointer turns null when the widget is destroyed, which happens some time after Unload.
    QPointer<QWidget> window = WindowOf(version);
    int ticksAfter = 0;
    // The counters replace the handlers while the timers are still enabled, so a tick that slips
    // through after closing is counted.
    version.Timer1.Timer = [&] { ++ticksAfter; };
    version.Timer2.Timer = [&] { ++ticksAfter; };

    Forms::frmVersion.Unload();
    // The wait runs the event loop, which gives a late tick its chance to arrive before the count
    // is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_EQ(ticksAfter, 0);
}

}  // namespace
