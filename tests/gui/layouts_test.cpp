// The main and result windows as they come up on the screen: every control where the layout puts
// it, with its kind, text, font, hint and behaviour-changing properties; the menus and the string
// table of their hints; the window boxes; the focus order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"
#include "resources/menu_hints.h"
#include "resources/program_icon.h"

namespace {

// The windows as their layouts build them, without the Load of start-up, which sizes, captions
// and checks them, and without the hint that the text box with the focus writes into the status
// line. The main window's Resize would lay out and place the program's result window.
template <class T>
class LayoutHandle : public FormSlot {
  public:
    // The downcast holds because Make below is what fills this slot, and it builds nothing but a
    // T.
    T& operator*() { return static_cast<T&>(Load()); }

  private:
    // The handlers are cleared on the finished form, before the slot hands it to anyone, so they
    // cannot run when a test first shows it. A handler that a test needs is assigned by the test
    // itself, as with OLEDragDrop and CmdEnd.Click.
    std::unique_ptr<Form> Make() override {
        auto form = std::make_unique<T>();
        form->Load = nullptr;
        form->TxtMain.GotFocus = nullptr;
        // Only the main window loses its Resize. The result window keeps its own, and
        // ResultWindowControls depends on that: its status line is expected at 2055 - 225 = 1830.
        if constexpr (std::is_same_v<T, ::アルベドめいん>) {
            form->Resize = nullptr;
        }
        return form;
    }
};
// Both slots are shared by all tests of this file and are separate from the program's own. The
// fixture's TearDown unloads them, so the next use builds a form afresh from its layout.
LayoutHandle<::アルベドめいん> MainLayout;
LayoutHandle<::FormSub> SubLayout;

// Copies the UTF-16 units by length, so the view needs no terminating null. An empty view gives a
// string that compares equal to an empty text.
QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

int Pixels(int32_t twips) {
    return qRound(double(twips) / Screen.TwipsPerPixelX());
}

// The shown top-level window of a form (an unloaded one may linger hidden until it is reaped).
QWidget* WindowOf(const Form& form) {
    // The title is the only link between form and window here, so the form must already be shown,
    // and no other visible window may carry the same caption. The first match wins.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == Q(form.Caption())) {
            return w;
        }
    }
    return nullptr;
}

// Passes null through, because CheckControls leaves a null entry for each control it could not
// find.
QWidget* ParentOf(const QWidget* w) {
    return w ? w->parentWidget() : nullptr;
}

// Push buttons, radio buttons and check boxes all take the first branch; a group box is no button
// and needs its title instead. A null pointer fails each cast and gives an empty text, as does a
// widget of some other kind.
QString ShownText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        return b->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        return g->title();
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        return l->text();
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) {
        return e->toPlainText();
    }
    return {};
}

// The widgets of a window with this kind, text and place (pixels in their parent).
std::vector<QWidget*> WidgetsAt(QWidget* window, const char* kind, const QString& text,
                                const QRect& place) {
    // All matches are returned, not just the first, so that the caller can tell a missing control
    // from one that exists twice. The search goes down through the containers and includes hidden
    // widgets, which the row of lblState needs.
    std::vector<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // inherits also accepts a subclass of the named Qt class. The geometry counts from the
        // widget's direct parent, so a control inside a frame is looked up by its place in that
        // frame.
        if (w->inherits(kind) && w->geometry() == place && ShownText(w) == text) {
            found.push_back(w);
        }
    }
    return found;
}

// One expected control. The place is in twips within the control's container, and caption is the
// text the widget shows, which for a text box is its content. The row holds a reference, so the
// form must stay loaded while the table is in use.
struct ControlRow {
    const char* name;
    Control& control;
    // Compared with inherits, so it names a base class that the real widget may derive from.
    const char* kind;  // the Qt class that shows it
    std::u16string caption;
    int32_t left, top, width, height;
    FontSpec font;
    std::u16string tag;
    // Expected of both the control's property and its widget. Rows leave it out unless the control
    // starts hidden.
    bool visible = true;
};

// Sizes are in points and may be fractions, so 8.25 must come through unrounded. The two faces at
// that size differ only by the Ｐ in the name, which marks the proportional one.
const FontSpec kGothic9{u"ＭＳ ゴシック", 9};
const FontSpec kGothic825{u"ＭＳ ゴシック", 8.25};
const FontSpec kPGothic825{u"ＭＳ Ｐゴシック", 8.25};

// Finds each control's widget by kind, text and place, and checks its font, hint and visibility.
std::vector<QWidget*> CheckControls(QWidget* window, const std::vector<ControlRow>& rows) {
    // Stays parallel to rows: entry i belongs to row i, or is null if that row had no single
    // match. The tests index into it by the position of the row in their table.
    std::vector<QWidget*> widgets;
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each of the four values is rounded by itself. At 15 twips to the pixel, the main
        // window's status line at 0, 1860 with 6810 by 225 becomes 0, 124 with 454 by 15.
        const QRect place(Pixels(row.left), Pixels(row.top), Pixels(row.width), Pixels(row.height));
        const auto found = WidgetsAt(window, row.kind, Q(row.caption), place);
        // These are EXPECTs because a function that returns a value cannot use ASSERT, and because
        // one wrong row should not hide the results of the rows after it.
        EXPECT_EQ(found.size(), 1u) << "a " << row.kind << " at " << place.x() << "," << place.y()
                                    << " " << place.width() << "x" << place.height();
        // The control's own properties are compared before the widget is needed, so they are
        // reported even when no widget was found.
        EXPECT_EQ(row.control.Tag(), row.tag);
        EXPECT_EQ(row.control.Font(), row.font);
        EXPECT_EQ(row.control.Visible(), row.visible);
        // Two matches are treated like none, since it would be unclear which of them belongs to
        // the control.
        if (found.size() != 1) {
            widgets.push_back(nullptr);
            continue;
        }
        QWidget* w = found.front();
        // The face the layout's font name stands for, whichever family the toolkit asked for.
        EXPECT_EQ(QFontInfo(w->font()).family(), QFontInfo(QFont(Q(row.font.Name))).family());
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), row.font.Size);
        // A widget counts as visible only when its window and its containers are visible too, so
        // the window must be shown before this function is called.
        EXPECT_EQ(w->isVisible(), row.visible);
        widgets.push_back(w);
    }
    return widgets;
}

// Tabs from the focused widget through the window: the widgets that get the focus, in order,
// as their kind and text.
QStringList TabWalk(int steps) {
    // Describes the focused widget by the class name of its meta-object and its text. The space is
    // added even when the text is empty, which is why an empty text box appears in the expected
    // lists as "QPlainTextEdit " with a trailing space.
    auto focused = [] {
        const QWidget* w = QApplication::focusWidget();
        return w ? QString::fromLatin1(w->metaObject()->className()) + u' ' + ShownText(w)
                 : u"(none)"_qs;
    };
    // The starting widget is the first entry, so a full walk of n steps has n + 1 entries. If the
    // focus gets lost, "(none)" is added and the walk ends early, leaving a shorter list that
    // fails the comparison.
    QStringList order{focused()};
    for (int i = 0; i < steps && QApplication::focusWidget(); ++i) {
        // The key goes to whichever widget has the focus at that moment, so the walk follows the
        // real focus and not a list of children.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focused();
    }
    return order;
}

// Gives each test its windows, shown and active, and takes them down again afterwards. ShowMain
// and ShowSub return null when the window did not come up, so a test that goes on to use the
// pointer has to assert it first.
class Layouts : public ::testing::Test {
  protected:
    QWidget* ShowMain() { return Shown(*MainLayout); }
    QWidget* ShowSub() { return Shown(*SubLayout); }

    void TearDown() override {
        SubLayout.Unload();
        MainLayout.Unload();
        // Lets events left over from the unloading run here, so that they do not reach into the
        // next test, which opens windows with the same titles.
        QCoreApplication::processEvents();
    }

  private:
    // Show has to come before WindowOf, which looks at visible windows only. The wait matters
    // because the tests send keys to QApplication::focusWidget(), and that is null until a window
    // of the program is active.
    static QWidget* Shown(Form& form) {
        form.Show();
        QWidget* window = WindowOf(form);
        EXPECT_NE(window, nullptr);
        if (window) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }
};

TEST_F(Layouts, MainWindowControls) {
    QWidget* window = ShowMain();
    ASSERT_NE(window, nullptr);
    auto& f = *MainLayout;
    // The order of the rows counts: the frame must stay at index 1 and the two option buttons at 2
    // and 3 for the parent checks below. The option buttons' places are relative to Frame1.
    // lblState is the one row that is expected hidden.
    const auto widgets = CheckControls(
        window, {
                    {"Cmd小窓", f.Cmd小窓, "QPushButton", u"結果非表示", 2834, 90, 1245, 375,
                     kGothic9, u"結果ウィンドウを閉じます。"},
                    {"Frame1", f.Frame1, "QGroupBox", u"言語切り替え設定", 4560, 540, 2145, 1215,
                     kGothic825, u""},
                    {"Opt切り替え(0)", f.Opt切り替え(0), "QRadioButton", u"日本語→アルベド語", 180,
                     300, 1875, 345, kPGothic825, u"日本語からアルベド語へ変換します。"},
                    {"Opt切り替え(1)", f.Opt切り替え(1), "QRadioButton", u"アルベド語→日本語", 180,
                     690, 1905, 345, kPGothic825, u""},
                    {"CmdClear", f.CmdClear, "QPushButton", u"くりあ", 1507, 90, 1245, 375,
                     kGothic9, u"入力をクリアします。"},
                    {"CmdEnd", f.CmdEnd, "QPushButton", u"終了", 5490, 90, 1245, 375, kGothic9,
                     u"ウィンドウを閉じます。"},
                    {"CmdCopy", f.CmdCopy, "QPushButton", u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ", 4161, 90, 1245, 375,
                     kGothic9, u"入力をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"},
                    {"Cmd変換", f.Cmd変換, "QPushButton", u"変換開始", 180, 90, 1245, 375, kGothic9,
                     u"変換を開始します。"},
                    {"TxtMain", f.TxtMain, "QPlainTextEdit", u"", 180, 540, 4200, 1215, kGothic9,
                     u"[Shift] + [Enter]で変換を開始します。"},
                    {"lblState", f.lblState, "QLabel", u"Label1", 4440, 420, 2235, 345, kGothic9,
                     u"", false},
                    {"StatusLbl", f.StatusLbl, "QLabel", u"", 0, 1860, 6810, 225, kGothic825,
                     u"ウィンドウのサイズを変更できます。"},
                });
    // Guards the indexing below against a changed table. It says nothing about whether the widgets
    // were found, since missing ones are counted as null entries.
    ASSERT_EQ(widgets.size(), 11u);
    EXPECT_EQ(f.Opt切り替え.Count(), 2);
    EXPECT_EQ(f.Opt切り替え(0).Value(), vbTrue);
    EXPECT_EQ(f.Opt切り替え(1).Value(), vbFalse);
    // A missing frame has already been reported by CheckControls, so the checks that need it are
    // skipped instead of dereferencing null.
    if (QWidget* frame = widgets[1]) {
        // The tool tip is separate from the Tag in the table: this frame has an empty Tag and
        // still shows a tip.
        EXPECT_EQ(frame->toolTip(), u"変換の設定を行います。"_qs);
        EXPECT_EQ(ParentOf(widgets[2]), frame);
        EXPECT_EQ(ParentOf(widgets[3]), frame);
    }
    // The timer has no widget and therefore no row in the table, so its properties are checked
    // here.
    EXPECT_FALSE(f.Timer1.Enabled());
    EXPECT_EQ(f.Timer1.Interval(), 1);
}

TEST_F(Layouts, ResultWindowControls) {
    QWidget* window = ShowSub();
    ASSERT_NE(window, nullptr);
    auto& f = *SubLayout;
    // The frame must be row 0 and its five check boxes rows 1 to 5, as the parent check below
    // counts on it. The boxes are listed from the bottom one at 1320 up to the top one at 210.
    const auto widgets = CheckControls(
        window,
        {
            {"Frame1", f.Frame1, "QGroupBox", u"設定", 4560, 0, 2145, 1725, kGothic9, u""},
            {"Chk位置", f.Chk位置, "QCheckBox", u"サイズと位置の保持", 270, 1320, 1785, 375,
             kPGothic825, u"前回終了時のメインウィンドウの位置とサイズを保持します。"},
            {"Chkカタカナ", f.Chkカタカナ, "QCheckBox", u"カタカナ変換もする", 270, 1050, 1695, 375,
             kPGothic825, u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。"},
            {"Chk常駐", f.Chk常駐, "QCheckBox", u"常駐させる", 270, 765, 1695, 375, kPGothic825,
             u"常駐する設定を行います。"},
            {"Chk手前表示", f.Chk手前表示, "QCheckBox", u"常に手前に表示", 270, 495, 1695, 375,
             kPGothic825, u"ウィンドウを常に手前に表示する設定を行います。"},
            {"Chkアニメ", f.Chkアニメ, "QCheckBox", u"アニメーション不要", 270, 210, 1695, 375,
             kPGothic825, u"結果ウィンドウ表示のアニメーションの設定を行います。"},
            {"CmdCopy", f.CmdCopy, "QPushButton", u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ", 3135, 60, 1245, 375, kGothic9,
             u"結果をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ送ります。"},
            {"CmdClear", f.CmdClear, "QPushButton", u"くりあ", 1770, 60, 1245, 375, kGothic9,
             u"結果をクリアします。"},
            {"TxtMain", f.TxtMain, "QPlainTextEdit", u"", 180, 510, 4200, 1215, kGothic9,
             u"ダブルクリックすると全選択されます。"},
            // The window's Resize at its first showing puts the status line at the bottom of
            // the client area, 2055 high.
            {"StatusLbl", f.StatusLbl, "QLabel", u"", 0, 1830, 6810, 225, kGothic825,
             u"ウィンドウのサイズを変更できます。"},
        });
    ASSERT_EQ(widgets.size(), 10u);
    if (QWidget* frame = widgets[0]) {
        EXPECT_EQ(frame->toolTip(), u"各種設定を行います。"_qs);
        // Rows 1 to 5 are the check boxes. The buttons, the text box and the status line after
        // them lie outside the frame.
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(ParentOf(widgets[size_t(i)]), frame) << i;
        }
    }
    // Load is cleared in these forms, so the values seen here are those of the layout itself.
    for (CheckBox* box : {&f.Chk位置, &f.Chkカタカナ, &f.Chk常駐, &f.Chk手前表示, &f.Chkアニメ}) {
        EXPECT_EQ(box->Value(), vbUnchecked);
    }
}

TEST_F(Layouts, LinesAndStatusLines) {
    ShowMain();
    ShowSub();
    auto& m = *MainLayout;
    auto& s = *SubLayout;
    // Lines are compared by their properties in twips, without looking for a widget. In both
    // windows a line lies 30 above the status line: 1830 over 1860 in the main window, 1800 over
    // 1830 in the result window.
    struct LineRow {
        const char* name;
        Line& line;
        int32_t x1, y1, x2, y2;
    } lines[] = {
        {"main Line2", m.Line2, 0, 1830, 6810, 1830},
        {"main Line1", m.Line1, 0, 0, 6810, 0},
        {"result Line1", s.Line1, 0, 1800, 6810, 1800},  // 30 above the status line
    };
    for (const LineRow& row : lines) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.line.X1(), row.x1);
        EXPECT_EQ(row.line.Y1(), row.y1);
        EXPECT_EQ(row.line.X2(), row.x2);
        EXPECT_EQ(row.line.Y2(), row.y2);
        EXPECT_EQ(row.line.BorderColor(), SysColor(COLOR_INACTIVECAPTION));
        EXPECT_TRUE(row.line.Visible());
    }
    // The colours are compared with the system's current ones rather than fixed values, so the
    // check does not depend on the colour scheme.
    for (Label* status : {&m.StatusLbl, &s.StatusLbl}) {
        EXPECT_EQ(status->Caption(), u"");
        EXPECT_EQ(status->ForeColor(), SysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(status->BackColor(), SysColor(COLOR_WINDOW));
    }
    // Transparent: the window's face shows through the status line.
    QWidget* main = WindowOf(m);
    ASSERT_NE(main, nullptr);
    // With an empty text, any blank label would match, so it is the place that singles out the
    // status line.
    const auto status = WidgetsAt(main, "QLabel", u""_qs,
                                  QRect(Pixels(0), Pixels(1860), Pixels(6810), Pixels(225)));
    ASSERT_EQ(status.size(), 1u);
    EXPECT_FALSE(status.front()->autoFillBackground());
}

TEST_F(Layouts, InputBoxIsMultiLineWhiteAndTakesDropsItself) {
    ShowMain();
    auto& f = *MainLayout;
    // The box is taken from the focus instead of being searched for, so the cast also checks that
    // the focus starts in a text box.
    auto* edit = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "the input box has the focus when the window opens";
    EXPECT_FALSE(f.TxtMain.Locked());
    EXPECT_EQ(f.TxtMain.BackColor(), RGB(255, 255, 255));
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Real key events, so this also shows that Enter starts a new line in the box. Qt keeps that
    // line break as a single character, while Text() gives it as "\r\n".
    QTest::keyClicks(edit, u"ab"_qs);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f.TxtMain.Text(), u"ab\r\n");

    // The selection stays highlighted without the focus.
    const QPalette p = edit->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight),
              p.color(QPalette::Active, QPalette::Highlight));

    // The optional tells a handler that was not called from one that got an empty list, and the
    // counter shows up a drop that is raised twice.
    std::optional<std::vector<std::filesystem::path>> dropped;
    int drops = 0;
    f.TxtMain.OLEDragDrop = [&](const auto& files, int, int, int, int) {
        dropped = files;
        ++drops;
    };
    // The data offers a file and a plain text together. If the box also ran its usual drop
    // handling, the text would be inserted and the last check of this test would fail.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(u"/tmp/入力.txt"_qs)});
    data.setText(u"inserted by the platform"_qs);
    const QPoint at(20, 20);
    // The events go to the viewport, since that is the part of a scrolling Qt widget that receives
    // drags. The enter event comes first and must be accepted, as in a real drag, where a refused
    // enter is not followed by a drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(edit->viewport(), &drop);
    EXPECT_EQ(drops, 1);
    ASSERT_TRUE(dropped.has_value());
    EXPECT_EQ(*dropped, std::vector<std::filesystem::path>{u8"/tmp/入力.txt"});
    // Still the text typed above: the drop reached the handler and left the content alone.
    EXPECT_EQ(f.TxtMain.Text(), u"ab\r\n");
}

TEST_F(Layouts, ResultBoxIsLockedButSelectable) {
    ShowSub();
    auto& f = *SubLayout;
    auto* edit = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "the result box takes the focus";
    EXPECT_TRUE(f.TxtMain.Locked());
    EXPECT_EQ(f.TxtMain.BackColor(), SysColor(COLOR_SCROLLBAR));
    EXPECT_NE(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Locked stops the user and not the program: SetText still works, while a letter, Enter and
    // Delete typed afterwards change nothing.
    f.TxtMain.SetText(u"ふぉーむ");
    QTest::keyClicks(edit, u"x"_qs);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(f.TxtMain.Text(), u"ふぉーむ");
    // Counted from 0, so start 1 and length 2 cover the middle two of the four characters.
    f.TxtMain.SetSelStart(1);
    f.TxtMain.SetSelLength(2);
    EXPECT_EQ(f.TxtMain.SelStart(), 1);
    EXPECT_EQ(f.TxtMain.SelLength(), 2);
    const QPalette p = edit->palette();
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight),
              p.color(QPalette::Active, QPalette::Highlight));
}

TEST_F(Layouts, EscAnywhereInTheMainWindowClicksEnd) {
    QWidget* window = ShowMain();
    ASSERT_NE(window, nullptr);
    auto& f = *MainLayout;
    int ends = 0;
    // Replaces the layout's own handler, so that Esc is only counted and the window stays open for
    // the next round.
    f.CmdEnd.Click = [&] { ++ends; };
    EXPECT_TRUE(f.CmdEnd.Cancel());
    for (CommandButton* other : {&f.Cmd小窓, &f.CmdClear, &f.CmdCopy, &f.Cmd変換}) {
        EXPECT_FALSE(other->Cancel());
    }
    // A text box, an option button and two push buttons are tried, since each kind of widget
    // handles keys in its own way and could swallow Esc. One click for each gives the four
    // expected below.
    for (Control* focus :
         std::initializer_list<Control*>{&f.TxtMain, &f.Opt切り替え(0), &f.Cmd変換, &f.Cmd小窓}) {
        focus->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    EXPECT_EQ(ends, 4);
}

TEST_F(Layouts, FocusOrder) {
    ASSERT_NE(ShowMain(), nullptr);
    auto& m = *MainLayout;
    // Seven steps give eight entries, and the last equals the first, which shows that the cycle is
    // closed. Only the selected option button appears, because the group is a single tab stop.
    EXPECT_EQ(TabWalk(7), (QStringList{
                              u"QPlainTextEdit "_qs,
                              u"QPushButton 変換開始"_qs,
                              u"QPushButton くりあ"_qs,
                              u"QPushButton ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"_qs,
                              u"QPushButton 終了"_qs,
                              u"QRadioButton 日本語→アルベド語"_qs,
                              u"QPushButton 結果非表示"_qs,
                              u"QPlainTextEdit "_qs,
                          }));

    // Tabbing onto the option buttons lands on the selected one.
    m.Opt切り替え(1).SetFocus();
    // Clicks the middle of the focused option button, so the selection changes as it would by the
    // user's hand.
    QTest::mouseClick(QApplication::focusWidget(), Qt::LeftButton);
    EXPECT_EQ(m.Opt切り替え(1).Value(), vbTrue);
    m.TxtMain.SetFocus();
    // The walk has seven entries, 0 to 6. mid(5) drops the text box and the four buttons and keeps
    // the option button and the one after it.
    EXPECT_EQ(TabWalk(6).mid(5),
              (QStringList{u"QRadioButton アルベド語→日本語"_qs, u"QPushButton 結果非表示"_qs}));

    ASSERT_NE(ShowSub(), nullptr);
    // Showing the result window moved the focus there, so the walk starts in its text box. The
    // check boxes follow from top to bottom, the reverse of their rows in ResultWindowControls.
    EXPECT_EQ(TabWalk(8), (QStringList{
                              u"QPlainTextEdit "_qs,
                              u"QPushButton くりあ"_qs,
                              u"QPushButton ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"_qs,
                              u"QCheckBox アニメーション不要"_qs,
                              u"QCheckBox 常に手前に表示"_qs,
                              u"QCheckBox 常駐させる"_qs,
                              u"QCheckBox カタカナ変換もする"_qs,
                              u"QCheckBox サイズと位置の保持"_qs,
                              u"QPlainTextEdit "_qs,
                          }));
}

TEST_F(Layouts, SelectingAnOptionFromCodeMovesTheTabStopToIt) {
    ASSERT_NE(ShowMain(), nullptr);
    auto& m = *MainLayout;
    // The layout starts with option 0 selected, so each of the three values is a real change, and
    // both directions are covered.
    for (int index : {1, 0, 1}) {
        SCOPED_TRACE(index);
        m.Opt切り替え(index).SetValue(vbTrue);
        m.TxtMain.SetFocus();
        // Five steps from the text box lead past the four buttons to the option group. The focus
        // is left there for the next check.
        EXPECT_EQ(TabWalk(5).back().toStdString(),
                  (u"QRadioButton "_qs + Q(m.Opt切り替え(index).Caption())).toStdString());
        // One more step leaves the group, so the option that is not selected is no tab stop of its
        // own.
        EXPECT_EQ(TabWalk(1).back().toStdString(), "QPushButton 結果非表示");
    }
}

TEST_F(Layouts, Menus) {
    QWidget* window = ShowMain();
    ASSERT_NE(window, nullptr);
    auto& f = *MainLayout;
    struct MenuRow {
        Menu& menu;
        int32_t id;
        std::u16string caption;
    } rows[] = {
        {f.mnuFile, 1, u"ファイル"},
        {f.mnu履歴, 2, u"履歴"},
        {f.mnusen2, 3, u"-"},
        {f.mnuEnd, 4, u"終了"},
        {f.mnu設定, 5, u"設定"},
        {f.mnuアニメ, 6, u"アニメーション不要"},
        {f.mnu最前面, 7, u"常に手前に表示"},
        {f.mnu常駐, 8, u"常駐させる"},
        {f.mnuカタカナ, 9, u"カタカナ変換もする"},
        {f.mnu位置, 10, u"サイズと位置の保持"},
        {f.mnuHelp, 11, u"ヘルプ"},
        {f.mnuVer, 12, u"バージョン情報"},
        {f.mnuFile2, 13, u""},
        {f.mnu隠しアニメ, 14, u"アニメーション不要"},
        {f.mnu隠し最前面, 15, u"常に手前に表示"},
        {f.mnu隠し常駐, 16, u"常駐させる"},
        {f.mnu隠しカタカナ, 17, u"カタカナ変換もする"},
        {f.mnu隠し位置, 18, u"サイズと位置の保持"},
        {f.mnusen, 19, u"-"},
        {f.mnu隠しHelp, 20, u"ヘルプ"},
        {f.mnu隠しend, 21, u"終了"},
        {f.mnu漢字, 22, u"漢字もかなに変換"},  // added after them all, shown in 設定
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.menu.Id(), row.id);
        EXPECT_EQ(row.menu.Caption(), row.caption);
        EXPECT_FALSE(row.menu.Checked());
        EXPECT_TRUE(row.menu.Enabled());
        // mnuFile2 is the only menu with Visible off. The entries below it keep their own Visible
        // on and are hidden through their parent alone.
        EXPECT_EQ(row.menu.Visible(), &row.menu != &f.mnuFile2);
    }

    // What the menu bar shows: three menus, the hidden one nowhere.
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    std::vector<QStringList> items;
    // The bar may hold an action for the hidden menu as well, so invisible ones are passed over.
    // Separators are written as "-", the same mark their captions use.
    for (QAction* action : bar->actions()) {
        if (!action->isVisible()) {
            continue;
        }
        shown << action->text();
        QStringList texts;
        if (action->menu()) {
            for (QAction* item : action->menu()->actions()) {
                texts << (item->isSeparator() ? u"-"_qs : item->text());
            }
        }
        items.push_back(texts);
    }
    EXPECT_EQ(shown, QStringList({u"ファイル"_qs, u"設定"_qs, u"ヘルプ"_qs}));
    // The entries with ids 14 to 21 belong to the hidden menu and must not turn up. Id 22 comes
    // last in 設定, right after id 10.
    EXPECT_EQ(items,
              (std::vector<QStringList>{
                  {u"履歴"_qs, u"-"_qs, u"終了"_qs},
                  {u"アニメーション不要"_qs, u"常に手前に表示"_qs, u"常駐させる"_qs,
                   u"カタカナ変換もする"_qs, u"サイズと位置の保持"_qs, u"漢字もかなに変換"_qs},
                  {u"バージョン情報"_qs},
              }));
}

TEST(MenuHints, StringTableByNumber) {
    RegisterStringTable(MenuHints());
    // The number is 100 plus the menu's id, so 106 is the hint of id 6, アニメーション不要. A number
    // without an entry gives nullopt, which is not the same as an empty text; headings such as 101
    // and separators such as 103 are of that kind. The text of 122 depends on whether readings are
    // available where the test runs.
    const std::pair<int, std::optional<std::u16string>> expected[] = {
        {101, std::nullopt},
        {102, u"履歴ウィンドウの表示を行います。"},
        {103, std::nullopt},
        {104, u"ウィンドウを閉じます。"},
        {105, std::nullopt},
        {106, u"結果ウィンドウ表示のアニメーションの設定を行います。"},
        {107, u"ウィンドウを常に手前に表示する設定を行います。"},
        {108, u"常駐する設定を行います。"},
        {109, u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。"},
        {110, u"前回終了時のメインウィンドウの位置とサイズを保持します。"},
        {111, std::nullopt},
        {112, u"バージョン情報を表示します。"},
        {113, std::nullopt},
        {119, std::nullopt},
        {121, std::nullopt},
        {122, ReadingAvailable() ? u"漢字を読みがなにしてから変換します。"
                                 : DecodeUtf8(kReadingMissingHint)},
        {123, std::nullopt},
    };
    for (const auto& [number, text] : expected) {
        EXPECT_EQ(LoadResString(number), text) << number;
    }
}

TEST_F(Layouts, Windows) {
    QWidget* main = ShowMain();
    QWidget* sub = ShowSub();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(sub, nullptr);
    struct WindowRow {
        const char* name;
        Form& form;
        QWidget* window;
        std::u16string caption;
        // The inner size in twips, without title bar and borders. The result window's 2055 is
        // where its status line ends, 1830 + 225.
        int32_t clientWidth, clientHeight;
        bool minBox;
    } rows[] = {
        {"main", *MainLayout, main, u"もじかえっこ", 6810, 2070, true},
        {"result", *SubLayout, sub, u"結果ウィンドウ", 6810, 2055, false},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.form.Caption(), row.caption);
        EXPECT_EQ(row.form.ScaleWidth(), row.clientWidth);
        EXPECT_EQ(row.form.ScaleHeight(), row.clientHeight);
        EXPECT_EQ(row.form.Font(), kGothic9);
        const Qt::WindowFlags flags = row.window->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), row.minBox);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        // A window of fixed size has equal minimum and maximum sizes, so a difference means that
        // the user can resize it.
        EXPECT_NE(row.window->minimumSize(), row.window->maximumSize()) << "sizable";
    }
}

TEST_F(Layouts, BothWindowsCarryTheEmbeddedIcon) {
    const auto png = ProgramIconPng();
    const QImage picture = QImage::fromData(png.data(), int(png.size()));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8) << "256 colours";
    // Set before the loop shows either window, so both are created with the icon already in place.
    SetProgramIcon(png.data(), png.size());
    for (QWidget* window : {ShowMain(), ShowSub()}) {
        ASSERT_NE(window, nullptr);
        const QImage shown = window->windowIcon().pixmap(32, 32).toImage();
        // QImage compares unequal formats as different, so the indexed picture and the pixmap's
        // image are first brought to one format. With premultiplied alpha, fully transparent
        // pixels become equal whatever colour they held.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  picture.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << qPrintable(window->windowTitle());
    }
}

}  // namespace
