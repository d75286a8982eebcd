#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>

#include "platform/qt/detail/qt_bridge.h"
#include "test_forms.h"

using forms_detail::ToPixels;
using forms_detail::ToTwips;

TEST_F(FormsTest, TwipsFollowTheLogicalDpi) {
    const double tpp = forms_detail::TwipsPerPixel();
    EXPECT_DOUBLE_EQ(tpp, 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    EXPECT_EQ(Screen.TwipsPerPixelX(), qRound(tpp));
    EXPECT_EQ(Screen.Width(), ToTwips(QGuiApplication::primaryScreen()->geometry().width()));
    EXPECT_EQ(ToPixels(ToTwips(123)), 123);
}

TEST_F(FormsTest, OuterMeasuresHoldFrameAndMenuBarAndReadBackAsSet) {
    TestForm& f = *Win;
    f.Show();
    Settle();
    // The layout gives the client area; the outer size adds the frame (the offscreen platform
    // draws a thin one) and the menu bar.
    const int bar = forms_detail::ImplOf(f).bar->height();
    ASSERT_GT(bar, 0);
    const QRect frame = WidgetOf(f)->frameGeometry();
    const QRect inner = WidgetOf(f)->geometry();
    EXPECT_EQ(f.ScaleWidth(), ToTwips(ToPixels(6810)));
    EXPECT_EQ(f.ScaleHeight(), ToTwips(ToPixels(3000)));
    EXPECT_EQ(inner.height(), ToPixels(3000) + bar);
    EXPECT_EQ(f.Height(), ToTwips(frame.height()));
    EXPECT_EQ(f.Width(), ToTwips(frame.width()));
    f.Hide();
    // A size set in Load, before the window shows, is the size it shows with.
    f.Move(1500, 1200, 6930, 2760);
    f.Show();
    Settle();
    EXPECT_EQ(f.Width(), 6930);
    EXPECT_EQ(f.Height(), 2760);
    EXPECT_EQ(WidgetOf(f)->frameGeometry(),
              QRect(ToPixels(1500), ToPixels(1200), ToPixels(6930), ToPixels(2760)));
    EXPECT_EQ(f.ScaleHeight(), ToTwips(ToPixels(2760) - bar - frame.height() + inner.height()));
    // Steps smaller than a pixel add up exactly, as the slide's 30-twip steps must.
    for (int i = 0; i < 91; ++i) {
        f.SetTop(f.Top() + 7);
    }
    EXPECT_EQ(f.Top(), 1200 + 91 * 7);
    RECT r{};
    ASSERT_NE(GetWindowRect(f.hWnd(), &r), 0);
    EXPECT_EQ(r.left, ToPixels(1500));
    EXPECT_EQ(r.bottom - r.top, ToPixels(2760));
}

TEST_F(FormsTest, ControlsArePlacedInTwipsInTheClientAreaOrTheirFrame) {
    TestForm& f = *Win;
    f.Show();
    QWidget* ok = Find<QPushButton>(f, "OK");
    EXPECT_EQ(ok->geometry(), QRect(ToPixels(3300), ToPixels(120), ToPixels(1200), ToPixels(375)));
    EXPECT_EQ(ok->mapTo(WidgetOf(f), QPoint(0, 0)).y(),
              forms_detail::ImplOf(f).bar->height() + ToPixels(120));
    QWidget* option = Find<QRadioButton>(f, "アルベド語→日本語");
    EXPECT_EQ(static_cast<QGroupBox*>(option->parentWidget())->title(), QStringLiteral("設定"));
    EXPECT_EQ(option->pos(), QPoint(ToPixels(150), ToPixels(690)));
    f.CmdOk.Move(0, 0, 1500, 300);
    EXPECT_EQ(f.CmdOk.Width(), 1500);
    EXPECT_EQ(ok->size(), QSize(ToPixels(1500), ToPixels(300)));
}

namespace {
class FixedForm : public Form {
  public:
    FixedForm()
        : Form({.Caption = u"Form1",
                .ClientWidth = 3810,
                .ClientHeight = 2490,
                .BorderStyle = vbFixedToolWindow,
                .BackColor = RGB(0, 0, 0)}) {}
};
FormHandle<FixedForm> Fixed;
}  // namespace

TEST_F(FormsTest, BorderStylesGiveTheirKindsOfWindow) {
    EXPECT_TRUE(WidgetOf(*Other)->windowFlags() & Qt::Tool);
    EXPECT_FALSE(WidgetOf(*Win)->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(WidgetOf(*Win)->windowFlags() & Qt::WindowMinimizeButtonHint);
    QWidget* fixed = WidgetOf(*Fixed);
    EXPECT_TRUE(fixed->windowFlags() & Qt::Tool);
    EXPECT_FALSE(fixed->windowFlags() & Qt::WindowMinimizeButtonHint);
    Fixed->SetWidth(6000);  // code may size it; the user may not
    EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize());
    const QMargins m = forms_detail::ImplOf(*Fixed).Margins();
    EXPECT_EQ(fixed->width(), ToPixels(6000) - m.left() - m.right());
    EXPECT_EQ(Fixed->ScaleHeight(), ToTwips(ToPixels(2490)));  // no menu bar
    Fixed.Unload();
}

// The first window of its border style in a run: from its Load on, its size holds the frame.
TEST_F(FormsTest, TheFirstWindowOfItsKindHasItsFrameFromLoadOn) {
    OtherForm& t = *Other;  // made and loaded
    const int32_t widthAtLoad = t.Width();
    t.Resize = [&t] { t.Cmd.SetWidth(t.Width() - 100); };  // as the history window's list
    t.Show();
    Settle();
    const QRect frame = WidgetOf(t)->frameGeometry();
    ASSERT_GT(frame.width(), WidgetOf(t)->width());  // the offscreen platform draws a frame
    EXPECT_EQ(widthAtLoad, ToTwips(frame.width()));
    EXPECT_EQ(t.Width(), ToTwips(frame.width()));
    EXPECT_EQ(t.Cmd.Width(), t.Width() - 100);
}

// A frame other than the last window of the kind had: the window is placed in it anew, and its
// Resize sees what changed, the outer size or, when the program set that, the client area.
TEST_F(FormsTest, AFrameOtherThanExpectedRaisesResize) {
    for (bool sizeSet : {false, true}) {
        SCOPED_TRACE(sizeSet ? "outer size set in Load" : "size from the layout");
        forms_detail::FrameOfStyle(vbSizableToolWindow) =
            QMargins();  // as if the last one had none
        OtherForm& t = *Other;
        EXPECT_EQ(t.Width(), ToTwips(ToPixels(3000)));
        int32_t scaleWidthAtResize = 0;
        t.Resize = [&] {
            t.Cmd.SetWidth(t.Width() - 100);
            scaleWidthAtResize = t.ScaleWidth();
        };
        if (sizeSet) {
            t.Move(600, 900, 6000, 4500);
        }
        t.Show();
        Settle();
        const QRect frame = WidgetOf(t)->frameGeometry();
        ASSERT_GT(frame.width(), WidgetOf(t)->width());
        EXPECT_EQ(t.Width(), sizeSet ? 6000 : ToTwips(frame.width()));
        EXPECT_EQ(ToPixels(t.Width()), frame.width());
        EXPECT_EQ(t.ScaleWidth(), ToTwips(WidgetOf(t)->width()));
        EXPECT_EQ(t.Cmd.Width(), t.Width() - 100);
        EXPECT_EQ(scaleWidthAtResize, t.ScaleWidth());
        if (sizeSet) {
            EXPECT_EQ(frame.topLeft(), QPoint(ToPixels(600), ToPixels(900)));
        }
        Other.Unload();
        Settle();
    }
}

// Whatever the window system reports is the window's, also a place or size the program gave it
// before: a person who drags the window back to where it started is heard.
TEST_F(FormsTest, TheWindowSystemsMovesAndSizesBecomeTheTruthAlsoBackToEarlierOnes) {
    TestForm& f = *Win;
    ShowActive(f);
    std::vector<int32_t> moves;
    RecordMoves(f, moves);
    int resizes = 0;
    f.Resize = [&] { ++resizes; };
    f.Move(1500, 1500, 6930, 2760);
    f.SetTop(1530);
    f.SetTop(1560);
    Settle();
    EXPECT_EQ(moves.size(), 3u);
    EXPECT_EQ(resizes, 1);
    const QRect start = WidgetOf(f)->geometry();
    const struct {
        const char* what;
        QRect to;
        int32_t left, top;
    } steps[] = {
        {"dragged away", start.translated(-40, 30), 1500 - ToTwips(40), 1560 + ToTwips(30)},
        {"dragged back to a place given before", start.translated(0, -2), 1500, 1530},
        {"made larger", QRect(start.topLeft(), start.size() + QSize(60, 40)), 1500, 1560},
        {"made its first size again", start, 1500, 1560},
    };
    size_t expectedMoves = moves.size();
    int expectedResizes = resizes;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const QRect before = WidgetOf(f)->geometry();
        WidgetOf(f)->setGeometry(step.to);
        Settle();
        expectedMoves += step.to.topLeft() != before.topLeft();
        expectedResizes += step.to.size() != before.size();
        EXPECT_EQ(f.Left(), step.left);
        EXPECT_EQ(f.Top(), step.top);
        EXPECT_EQ(ToPixels(f.Width()), WidgetOf(f)->frameGeometry().width());
        EXPECT_EQ(ToPixels(f.Height()), WidgetOf(f)->frameGeometry().height());
        EXPECT_EQ(moves.size(), expectedMoves);
        EXPECT_EQ(resizes, expectedResizes);
    }
}

// A window is at most 32767 pixels a side, as on X11; a larger size set still reads back as set.
TEST_F(FormsTest, ASizeBeyondTheLargestWindowReadsBackAsSet) {
    constexpr int32_t kLargest = 2147483647;
    TestForm& f = *Win;
    for (Form* form : std::initializer_list<Form*>{&f, &*Fixed}) {
        SCOPED_TRACE(form->Caption() == u"テスト" ? "sizable" : "fixed");
        form->Show();
        std::vector<int32_t> moves;
        RecordMoves(*form, moves);
        form->Move(600, 600, kLargest, 3000);
        Settle();
        EXPECT_EQ(form->Width(), kLargest);
        EXPECT_EQ(form->Height(), 3000);
        EXPECT_EQ(WidgetOf(*form)->width(), 32767);
        form->Move(600, 600, 6930, kLargest);  // the other side's limit does not stick
        Settle();
        EXPECT_EQ(form->Width(), 6930);
        EXPECT_EQ(form->Height(), kLargest);
        EXPECT_EQ(WidgetOf(*form)->height(), 32767);
        EXPECT_EQ(WidgetOf(*form)->frameGeometry().width(), ToPixels(6930));
        EXPECT_EQ(moves.size(), 1u);  // the window system's answers are no moves of the user
        form->Move(600, 600, 6930, 3000);
    }
    // The user sizing the window down is a size of its own.
    f.Move(600, 600, 6930, kLargest);
    Settle();
    WidgetOf(f)->resize(400, 300);
    Settle();
    EXPECT_EQ(f.Width(), ToTwips(WidgetOf(f)->frameGeometry().width()));
    EXPECT_EQ(f.Height(), ToTwips(WidgetOf(f)->frameGeometry().height()));
    Fixed.Unload();
}
