/*
 * Drives the form controls through Qt and checks what the forms API then reports: Click and key
 * events, focus, list entries, label text and fonts, and mouse coordinates. Most tests use the
 * fixture's TestForm, reached through Win, and two build a small Form of their own. Input comes
 * either from an API call such as SetValue or from QTest events sent to the Qt widget behind a
 * control, and both must lead to the same events. Handlers write to the shared g_log, so a test
 * that compares the whole log clears it just before the input that counts.
 */
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include "test_forms.h"

using Log = std::vector<std::string>;

// Four assignments give three events: 1 raises Click, the repeated 1 raises none, then 0 and 2
// raise one each. The handler reads Value itself, which proves that the new value is stored before
// Click runs.
TEST_F(FormsTest, CheckBoxAssignmentRaisesClickAtOnceOnlyOnChange) {
    TestForm& f = *Win;
    std::vector<int> seenInsideClick;
    f.Chk.Click = [&] { seenInsideClick.push_back(f.Chk.Value()); };
    f.Chk.SetValue(1);
    EXPECT_EQ(seenInsideClick, std::vector<int>{1});  // before SetValue returned
    f.Chk.SetValue(1);
    EXPECT_EQ(seenInsideClick.size(), 1u);
    f.Chk.SetValue(0);
    // The value 2 differs from 0 and so raises Click, yet the Qt box stays unchecked while Value
    // still gives 2.
    f.Chk.SetValue(2);  // only 1 shows checked
    EXPECT_EQ(seenInsideClick, (std::vector<int>{1, 0, 2}));
    EXPECT_FALSE(Find<QCheckBox>(f, "常駐させる")->isChecked());
}

// The mouse and the space bar must both go through the same path as an assignment: the value flips
// first, then Click is raised with the new value in the log.
TEST_F(FormsTest, CheckBoxUserToggleRaisesClick) {
    TestForm& f = *Win;
    ShowActive(f);
    QCheckBox* box = Find<QCheckBox>(f, "常駐させる");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(f.Chk.Value(), 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(f.Chk.Value(), 0);
    EXPECT_EQ(g_log.back(), "Chk_Click 0");
    // Entries are counted here because the log was not cleared after the window was shown. One
    // entry for 1 means that the mouse click raised a single event, not one for press and one for
    // release.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "Chk_Click 1"), 1);
}

// Selecting a button deselects the other without an event of its own. The two changes, one by
// mouse and one by assignment, therefore leave two log entries, each with the index of the button
// that became selected.
TEST_F(FormsTest, OptionArrayKeepsExactlyOneSelectedAndReportsTheIndex) {
    TestForm& f = *Win;
    ShowActive(f);
    EXPECT_EQ(f.Opt(0).Value(), vbTrue);
    EXPECT_EQ(f.Opt[1].Value(), vbFalse);
    // Drops whatever was logged while the window was shown, as the whole log is compared below.
    g_log.clear();
    QTest::mouseClick(Find<QRadioButton>(f, "アルベド語→日本語"), Qt::LeftButton);
    EXPECT_EQ(f.Opt(0).Value(), vbFalse);
    EXPECT_EQ(f.Opt(1).Value(), vbTrue);
    f.Opt(0).SetValue(vbTrue);
    EXPECT_EQ(f.Opt(1).Value(), vbFalse);
    EXPECT_EQ(g_log, (Log{"Opt_Click 1", "Opt_Click 0"}));
    std::vector<int> focused;
    f.Opt.GotFocus = [&](int Index) { focused.push_back(Index); };
    f.Opt(0).SetFocus();
    EXPECT_EQ(focused, std::vector<int>{0});
}

// The Tab stop of the buttons is the selected one, also when the layout selects a later one.
TEST_F(FormsTest, TabComesToTheSelectedOptionButton) {
    // The second button is selected by the layout although the first has the lower TabIndex, so
    // going by TabIndex alone would stop at the wrong button.
    class Options : public Form {
      public:
        Options() : Form({.ClientWidth = 3000, .ClientHeight = 2000}) {}
        OptionButtonArray Opt{
            this,
            {{.Caption = u"0", .Top = 0, .Width = 1500, .Height = 300, .TabIndex = 0},
             {.Caption = u"1",
              .Top = 400,
              .Width = 1500,
              .Height = 300,
              .TabIndex = 1,
              .Value = vbTrue}}};
        CommandButton Cmd{
            this, {.Caption = u"OK", .Top = 800, .Width = 1500, .Height = 375, .TabIndex = 2}};
    } form;
    ShowActive(form);
    // Gives the caption of the focused button, or "?" when nothing or something other than a
    // button has the focus. A wrong stop then shows up as a failed comparison and not as a crash.
    auto focused = [] {
        const auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return b ? b->text().toStdString() : std::string("?");
    };
    EXPECT_EQ(focused(), "1");  // the window's first Tab stop
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "OK");
    // From the last control Tab wraps round to the start, where it must pass over button 0, which
    // is not selected, and stop at button 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "1");
}

// Qt widgets treat Esc in their own ways, so one widget of each kind is tried: text box, push
// button, check box, option button and list. Each must give exactly one click of the cancel
// button.
TEST_F(FormsTest, EscClicksTheCancelButtonFromAnyControlOrTheBareWindow) {
    TestForm& f = *Win;
    ShowActive(f);
    QWidget* targets[] = {forms_detail::ImplOf(f).window->findChild<QPlainTextEdit*>(),
                          Find<QPushButton>(f, "OK"), Find<QCheckBox>(f, "常駐させる"),
                          Find<QRadioButton>(f, "日本語→アルベド語"),
                          forms_detail::ImplOf(f).window->findChild<QListWidget*>()};
    int escKeyPresses = 0;
    // Counts only code 27, Esc, so other keys reaching the text box would not disturb the check.
    f.Txt.KeyPress = [&](int& KeyAscii) { escKeyPresses += KeyAscii == 27; };
    for (QWidget* target : targets) {
        g_log.clear();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(g_log, Log{"CmdEnd_Click"}) << target->metaObject()->className();
    }
    EXPECT_EQ(escKeyPresses, 0);  // the cancel button takes Esc first
    g_log.clear();
    // A disabled cancel button must not be clicked by Esc. The count of key presses was compared
    // before this point, so it does not matter here whether the text box now receives the key.
    f.CmdEnd.SetEnabled(false);
    QTest::keyClick(targets[0], Qt::Key_Escape);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FormsTest, FormKeyPressOnlyWhileNoControlHasTheFocus) {
    // A form whose only control is a picture, with a handler that records each key code the form
    // itself receives.
    class Bare : public Form {
      public:
        Bare() : Form({}) {
            KeyPress = [this](int& KeyAscii) { keys.push_back(KeyAscii); };
        }
        PictureBox Picture1{this,
                            {.Left = 150,
                             .Top = 420,
                             .Width = 480,
                             .Height = 480,
                             .BorderStyle = vbBSNone,
                             .AutoSize = true,
                             .Picture = vbProgramIcon}};
        std::vector<int> keys;
    } form;
    ShowActive(form);
    // The picture control is a QLabel underneath, and as the form has no other label the first one
    // found is the right one.
    QWidget* picture = forms_detail::ImplOf(form).client->findChild<QLabel*>();
    int pictureKeys = 0;
    form.Picture1.KeyPress = [&](int&) { ++pictureKeys; };
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Return);
    EXPECT_EQ(pictureKeys, 1);
    EXPECT_TRUE(form.keys.empty());
    // With the focus taken away, the key is sent to the window itself. The form then records 27
    // alone, as the earlier Return went to the picture.
    picture->clearFocus();
    QTest::keyClick(forms_detail::ImplOf(form).window, Qt::Key_Escape);
    EXPECT_EQ(form.keys, std::vector<int>{27});
    EXPECT_EQ(form.Picture1.Width(), 480);  // sized to the 32 x 32 icon at 15 twips a pixel
}

// A click on row 1, the Down key to row 2 and an assignment of 0 each raise one Click with the new
// index. The entries also keep the order in which they were added: "000: x" stays at index 2.
TEST_F(FormsTest, ListBoxRaisesClickOnEveryChangeOfSelection) {
    TestForm& f = *Win;
    ShowActive(f);
    for (const char16_t* item : {u"099: z", u"050: y", u"000: x"}) {
        f.Lst.AddItem(item);
    }
    EXPECT_EQ(f.Lst.ListCount(), 3);
    EXPECT_EQ(f.Lst.ListIndex(), -1);
    auto* list = forms_detail::ImplOf(f).window->findChild<QListWidget*>();
    list->setFocus();  // the focus alone selects nothing
    g_log.clear();
    EXPECT_EQ(f.Lst.ListIndex(), -1);
    // An item view takes its mouse events on the viewport, and visualItemRect gives its rectangle
    // in the viewport's coordinates, so the two fit together.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTest::keyClick(list, Qt::Key_Down);
    f.Lst.SetListIndex(0);
    EXPECT_EQ(g_log, (Log{"Lst_Click 1", "Lst_Click 2", "Lst_Click 0"}));
    EXPECT_EQ(f.Lst.List(2), u"000: x");
    // An index past the last entry reads as empty text: 7 is asked for where only 0 to 2 exist.
    EXPECT_EQ(f.Lst.List(7), u"");
    f.Lst.Clear();
    EXPECT_EQ(f.Lst.ListCount(), 0);
}

// Each entry takes one row, as in the system's list box, whatever control characters it holds;
// what the program reads back is the entry as added.
TEST_F(FormsTest, ListBoxShowsEveryEntryOnOneRowWithControlCharactersReplaced) {
    TestForm& f = *Win;
    ShowActive(f);
    struct Case {
        std::u16string entry, shown;
    };
    // Each control character becomes one U+FFFD, so CR LF gives two of them, and a tab is kept.
    // U+2028 and U+2029 are replaced as well, because Qt would break the line there. The first
    // literal is split after \x02 since the b of "bin" would otherwise be read as another hex
    // digit.
    const Case cases[] = {
        {u"\x01\x02"
         u"bin\x7f\x1b",
         u"\uFFFD\uFFFDbin\uFFFD\uFFFD"},  // a binary file first
        {u"a\nb", u"a\uFFFDb"},
        {u"a\rb\r\n", u"a\uFFFDb\uFFFD\uFFFD"},
        {u"c1\u0085\u009f", u"c1\uFFFD\uFFFD"},
        {u"line\u2028para\u2029", u"line\uFFFDpara\uFFFD"},
        {u"tab\tkept", u"tab\tkept"},
        {u"かな 😀", u"かな 😀"},
    };
    for (const Case& c : cases) {
        f.Lst.AddItem(c.entry);
    }
    auto* list = forms_detail::ImplOf(f).window->findChild<QListWidget*>();
    auto* rows = qobject_cast<QStyledItemDelegate*>(list->itemDelegate());
    ASSERT_NE(rows, nullptr);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    QStyleOptionViewItem plain = option;
    // The reference height is that of a row with one line of ordinary text, measured by the list's
    // own style, so the test holds whatever the font or style.
    plain.features = QStyleOptionViewItem::HasDisplay;
    plain.text = QStringLiteral("plain");
    const int rowHeight =
        list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &plain, {}, list).height();
    for (int i = 0; i < f.Lst.ListCount(); ++i) {
        const QModelIndex index = list->model()->index(i, 0);
        EXPECT_EQ(rows->displayText(index.data(), QLocale()),
                  QString::fromStdU16String(cases[i].shown))
            << i;
        // The delegate's hint and the rectangle the view really lays out are checked apart, as a
        // correct hint alone would not prove that the row is drawn at that height.
        EXPECT_EQ(rows->sizeHint(option, index).height(), rowHeight) << i;
        EXPECT_EQ(list->visualRect(index).height(), rowHeight) << i;
        EXPECT_EQ(f.Lst.List(i), cases[i].entry) << i;
    }
}

// CR, CR LF and LF each become one line break on the widget: two from the pair of CRs, one from CR
// LF and one from LF make the four counted. Caption still returns the text as it was set.
TEST_F(FormsTest, LabelsBreakLinesAtCrAndFontsAreSubstituted) {
    TestForm& f = *Win;
    f.Lbl.SetCaption(u"もじかえっこ\r\rVersion 1.4\r\nx\ny");
    EXPECT_EQ(Find<QLabel>(f, "もじかえっこ\n\nVersion 1.4\nx\ny")->text().count('\n'), 4);
    EXPECT_EQ(f.Lbl.Caption(), u"もじかえっこ\r\rVersion 1.4\r\nx\ny");
    // QFontInfo tells which font is really used, while QFont would only repeat the name asked for.
    EXPECT_EQ(QFontInfo(Find<QPushButton>(f, "OK")->font()).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(Find<QRadioButton>(f, "日本語→アルベド語")->font()).family(),
              QStringLiteral("IPAGothic"));  // the window's font, not the frame's
    EXPECT_EQ(Find<QRadioButton>(f, "日本語→アルベド語")->font().pointSizeF(), 9.0);
    f.Lbl.SetFont({.Name = u"ＭＳ Ｐゴシック", .Size = 9, .Underline = true});
    EXPECT_EQ(QFontInfo(Find<QLabel>(f, "もじかえっこ\n\nVersion 1.4\nx\ny")->font()).family(),
              QStringLiteral("IPAPGothic"));
}

// A label keeps the picture of its text between repaints; what it shows is what Qt's own label
// draws, also after each change of caption, colour, width or font.
TEST_F(FormsTest, ALabelShowsItsTextAsQtDrawsItAfterEveryChange) {
    TestForm& f = *Win;
    ShowActive(f);
    QLabel* label = Find<QLabel>(f, "Label1");
    ASSERT_NE(label, nullptr);
    // Builds an ordinary QLabel with the same text, font, palette and geometry under the same
    // parent and compares the two pixel by pixel. The plain label is never shown, since grab()
    // paints it all the same.
    auto drawnAsQtDraws = [&] {
        QLabel plain(label->text(), label->parentWidget());
        plain.setTextFormat(Qt::PlainText);
        plain.setWordWrap(true);
        plain.setAlignment(label->alignment());
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setAutoFillBackground(label->autoFillBackground());
        plain.setGeometry(label->geometry());
        const QImage expected = plain.grab().toImage();
        const QImage shown = label->grab().toImage();
        return shown == expected;
    };
    // This first grab also makes the label draw its text once, so that a picture wrongly kept
    // through one of the later changes would differ from the fresh label.
    EXPECT_TRUE(drawnAsQtDraws());
    f.Lbl.SetCaption(u"もじかえっこ バージョン情報\r\rVersion 1.4");
    EXPECT_TRUE(drawnAsQtDraws());
    f.Lbl.SetForeColor(RGB(255, 128, 0));
    EXPECT_TRUE(drawnAsQtDraws());
    f.Lbl.Move(f.Lbl.Left(), f.Lbl.Top(), 900, 1200);  // narrower: the lines break elsewhere
    EXPECT_TRUE(drawnAsQtDraws());
    f.Lbl.SetFont({.Name = u"ＭＳ Ｐゴシック", .Size = 12, .Underline = true});
    EXPECT_TRUE(drawnAsQtDraws());
    f.Lbl.SetEnabled(false);
    EXPECT_TRUE(drawnAsQtDraws());
}

TEST_F(FormsTest, MouseEventsComeInTwipsToTheControlUnderTheMouse) {
    TestForm& f = *Win;
    ShowActive(f);
    std::vector<std::string> seen;
    // Makes a handler that writes one line per event in the form "Down 1 0 30,45": event, button,
    // shift state, then X and Y.
    auto record = [&](const char* what) {
        return [&seen, what](int Button, int Shift, int X, int Y) {
            seen.push_back(std::string(what) + " " + std::to_string(Button) + " " +
                           std::to_string(Shift) + " " + std::to_string(X) + "," +
                           std::to_string(Y));
        };
    };
    f.Lbl.MouseDown = record("Down");
    f.Lbl.MouseMove = record("Move");
    f.Lbl.MouseUp = record("Up");
    f.MouseMove = record("Form");
    QWidget* label = Find<QLabel>(f, "Label1");
    EXPECT_EQ(label->cursor().shape(), Qt::SizeVerCursor);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 3));
    QTest::mouseMove(label, QPoint(4, -10));  // above it, still the label's while pressed
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, -10));
    const int tpp = Screen.TwipsPerPixelX();
    // The number of moves in between is left open, so only the first and last entries are
    // compared. With 15 twips to a pixel, the press at pixel (2, 3) reads 30,45 and the release at
    // (4, -10) reads 60,-150; the negative Y lies above the label.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "Down 1 0 " + std::to_string(2 * tpp) + "," + std::to_string(3 * tpp));
    EXPECT_EQ(seen.back(), "Up 1 0 " + std::to_string(4 * tpp) + "," + std::to_string(-10 * tpp));
    // The bare window, and a line on it, are the window's.
    seen.clear();
    QWidget* client = forms_detail::ImplOf(f).client;
    QTest::mouseMove(client, QPoint(ToPixelsOf(100), ToPixelsOf(1950)));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].substr(0, 5), "Form ");
}
