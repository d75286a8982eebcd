#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QUrl>

#include <memory>

#include "long_paragraphs.h"
#include "platform/forms/detail/text_model.h"
#include "test_forms.h"

namespace {

QPlainTextEdit* EditOf(TextBox& box, Form& form) {
    (void)box;
    return forms_detail::ImplOf(form).window->findChild<QPlainTextEdit*>();
}

}  // namespace

TEST_F(FormsTest, TextReadsBackExactlyAsSet) {
    TestForm& f = *Win;
    const std::u16string texts[] = {
        u"",
        u"あいう",
        u"a\r\nb",
        u"a\rb",
        u"a\nb",
        u"\r\n\r\n",
        u"\r\r\n\n",
        u"x\n\r",
        u"😀\r\n漢",
        u"end\r",
        u"\n",
        u"\u2028mid",
        std::u16string(1, u'\0') + u"nul",
    };
    for (const std::u16string& text : texts) {
        f.Txt.SetText(text);
        EXPECT_EQ(f.Txt.Text(), text);
    }
    // Every break of the program text is one line on the screen.
    f.Txt.SetText(u"a\r\nb\rc\nd");
    EXPECT_EQ(EditOf(f.Txt, f)->document()->blockCount(), 4);
}

TEST_F(FormsTest, SelectionCountsProgramUnits) {
    TestForm& f = *Win;
    f.Txt.SetText(u"ab\r\ncd😀e\rf");
    struct Case {
        int start, length, readStart, readLength;
    } cases[] = {
        {0, 13, 0, 11},  // all of it; a length past the end stops there
        {4, 2, 4, 2},    // "cd" after CR LF
        {2, 2, 2, 2},    // the CR LF itself
        {6, 2, 6, 2},    // the surrogate pair
        {3, 0, 2, 0},    // between CR and LF: the break's start
        {9, 2, 9, 2},    // lone CR and f
    };
    for (const Case& c : cases) {
        f.Txt.SetSelStart(c.start);
        f.Txt.SetSelLength(c.length);
        EXPECT_EQ(f.Txt.SelStart(), c.readStart) << c.start;
        EXPECT_EQ(f.Txt.SelLength(), c.readLength) << c.start;
    }
    f.Txt.SetSelStart(0);
    f.Txt.SetSelLength(int(f.Txt.Text().size()));
    EXPECT_EQ(EditOf(f.Txt, f)->textCursor().selectedText().size(), 10);  // on the screen
}

TEST_F(FormsTest, TypingKeepsOtherBreaksAndMakesNewOnesCrLf) {
    TestForm& f = *Win;
    ShowActive(f);
    f.Txt.SetText(u"a\rb\nc");
    f.Txt.SetFocus();
    f.Txt.SetSelStart(4);  // after the LF
    QWidget* edit = EditOf(f.Txt, f);
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);  // a paragraph too, not U+2028
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), u"a\rb\nx\r\n\r\n\r\nc");
    EXPECT_EQ(f.Txt.SelStart(), 11);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.Txt.Text(), u"a\rb\nc");
    f.Txt.SetSelStart(0);
    f.Txt.SetSelLength(4);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(f.Txt.Text(), u"c");
}

TEST_F(FormsTest, KeyCodeZeroCancelsTheKeyAndKeyAsciiZeroTheCharacter) {
    TestForm& f = *Win;
    ShowActive(f);
    f.Txt.SetFocus();
    std::vector<std::string> seen;
    f.Txt.KeyDown = [&](int& KeyCode, int Shift) {
        seen.push_back("Down " + std::to_string(KeyCode) + "/" + std::to_string(Shift));
        if (KeyCode == 46 || (KeyCode == 65 && Shift == vbCtrlMask) || KeyCode == 'Q') {
            KeyCode = 0;
        }
    };
    f.Txt.KeyPress = [&](int& KeyAscii) {
        seen.push_back("Press " + std::to_string(KeyAscii));
        if (KeyAscii == 'z' || KeyAscii == 13) {
            KeyAscii = 0;
        }
        if (KeyAscii == 'u') {
            KeyAscii = 'U';
        }
    };
    f.Txt.KeyUp = [&](int& KeyCode, int Shift) {
        seen.push_back("Up " + std::to_string(KeyCode) + "/" + std::to_string(Shift));
    };
    f.Txt.SetText(u"abc");
    f.Txt.SetSelStart(1);
    QWidget* edit = EditOf(f.Txt, f);
    QTest::keyClick(edit, Qt::Key_Delete);                     // cancelled
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);     // no select-all, char 1 comes
    QTest::keyClick(edit, Qt::Key_Z);                          // discarded
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);  // discarded
    QTest::keyClick(edit, Qt::Key_U);                          // changed
    QTest::keyClick(edit, Qt::Key_Q);                          // KeyCode 0 keeps the character
    EXPECT_EQ(f.Txt.Text(), u"aUqbc");
    EXPECT_EQ(f.Txt.SelLength(), 0);
    // Modifier keys come as keys of their own (16 Shift, 17 Ctrl), as on Windows.
    const std::vector<std::string> expected{
        "Down 46/0", "Up 46/0",   "Down 17/2", "Down 65/2", "Press 1",   "Up 65/2",   "Up 17/0",
        "Down 90/0", "Press 122", "Up 90/0",   "Down 16/1", "Down 13/1", "Press 13",  "Up 13/1",
        "Up 16/0",   "Down 85/0", "Press 117", "Up 85/0",   "Down 81/0", "Press 113", "Up 81/0"};
    EXPECT_EQ(seen, expected);
}

// Alt with a key is a menu key: it types nothing and picks no list entry, but KeyDown comes.
TEST_F(FormsTest, AltWithAKeyMakesNoCharacter) {
    TestForm& f = *Win;
    ShowActive(f);
    std::vector<std::string> seen;
    f.Txt.KeyDown = [&](int& KeyCode, int Shift) {
        seen.push_back("Down " + std::to_string(KeyCode) + "/" + std::to_string(Shift));
    };
    f.Txt.KeyPress = [&](int& KeyAscii) { seen.push_back("Press " + std::to_string(KeyAscii)); };
    f.Txt.SetText(u"abc");
    f.Txt.SetFocus();
    f.Txt.SetSelStart(3);
    QWidget* edit = EditOf(f.Txt, f);
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(f.Txt.Text(), u"abc");
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& s) { return s.starts_with("Press"); }),
              0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Down 65/4"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Down 65/5"), seen.end());

    for (const char16_t* item : {u"apple", u"banana"}) {
        f.Lst.AddItem(item);
    }
    f.Lst.SetListIndex(0);
    f.Lst.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(f.Lst.ListIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B);  // without Alt it searches
    EXPECT_EQ(f.Lst.ListIndex(), 1);
}

TEST_F(FormsTest, LockedBoxTakesFocusAndSelectionButNoTyping) {
    TestForm& f = *Win;
    ShowActive(f);
    f.Txt.SetLocked(true);
    f.Txt.SetText(u"結果");
    f.Txt.SetFocus();
    QWidget* edit = EditOf(f.Txt, f);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_X);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(f.Txt.Text(), u"結果");
    QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    f.Txt.SetSelStart(0);
    f.Txt.SetSelLength(2);
    EXPECT_EQ(f.Txt.SelLength(), 2);
}

// The clipboard gets the program text of the selection, whatever breaks it holds.
TEST_F(FormsTest, CopyAndCutTakeTheSelectionsProgramText) {
    TestForm& f = *Win;
    ShowActive(f);
    f.Txt.SetFocus();
    QPlainTextEdit* edit = EditOf(f.Txt, f);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const std::u16string text = u"あ\r\nい\rう\nえ\r\n";
    auto select = [&](int start, int length) {
        f.Txt.SetText(text);
        f.Txt.SetSelStart(start);
        f.Txt.SetSelLength(length);
        clipboard->setText(QStringLiteral("before"));
    };
    auto menuCopy = [&] {
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
        ASSERT_TRUE(copy);
        copy->trigger();
    };
    struct Case {
        int start, length;
        const char16_t* copied;
    } cases[] = {
        {0, 10, u"あ\r\nい\rう\nえ\r\n"},
        {1, 3, u"\r\nい"},
        {4, 3, u"\rう\n"},
        {7, 3, u"え\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        select(c.start, c.length);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdU16String(), c.copied);
        select(c.start, c.length);
        menuCopy();
        EXPECT_EQ(clipboard->text().toStdU16String(), c.copied);
        select(c.start, c.length);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdU16String(), c.copied);
        EXPECT_EQ(f.Txt.Text(), text.substr(0, c.start) + text.substr(c.start + c.length));
    }
    // A locked box copies but does not cut.
    f.Txt.SetLocked(true);
    select(1, 3);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_EQ(f.Txt.Text(), text);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdU16String(), u"\r\nい");
    f.Txt.SetLocked(false);
}

// A box nobody edits shows a long paragraph in pieces, so that it lays out only what it shows;
// what the program reads, selects and copies is still the text as set.
TEST_F(FormsTest, LockedBoxShowsALongParagraphInPiecesButKeepsItsText) {
    TestForm& f = *Win;
    ShowActive(f);
    QPlainTextEdit* edit = EditOf(f.Txt, f);
    const std::u16string text = LongParagraphs();
    f.Txt.SetText(text);
    EXPECT_EQ(edit->document()->blockCount(), 3 + 5);
    f.Txt.SetSelStart(100);
    f.Txt.SetSelLength(5 * kBlock);
    f.Txt.SetLocked(true);
    EXPECT_EQ(edit->document()->blockCount(), 3 + 5);
    EXPECT_EQ(f.Txt.Text(), text);
    EXPECT_EQ(f.Txt.SelStart(), 100);  // the selection stays
    EXPECT_EQ(f.Txt.SelLength(), int32_t(5 * kBlock));
    QClipboard* clipboard = QGuiApplication::clipboard();
    f.Txt.SetFocus();
    for (size_t start : {size_t(0), kBlock - 1, kBlock, 3 * kBlock, 6 * kBlock - 200}) {
        f.Txt.SetSelStart(int32_t(start));
        f.Txt.SetSelLength(int32_t(2 * kBlock));
        EXPECT_EQ(f.Txt.SelStart(), int32_t(start));
        EXPECT_EQ(f.Txt.SelLength(), int32_t(2 * kBlock));
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text().toStdU16String(), text.substr(start, 2 * kBlock)) << start;
    }
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.SelLength(), int32_t(text.size()));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text().toStdU16String(), text);
    // Set while locked, and editable again.
    f.Txt.SetText(u"前" + text);
    EXPECT_EQ(edit->document()->blockCount(), 3 + 5);
    f.Txt.SetLocked(false);
    EXPECT_EQ(edit->document()->blockCount(), 3 + 5);
    EXPECT_EQ(f.Txt.Text(), u"前" + text);
}

// The first soft break of a box's screen: its program position, the same as its display one.
int32_t FirstSoftBreak(QPlainTextEdit* edit) {
    return edit->document()->findBlockByNumber(1).position() - 1;
}

void PutCursor(QPlainTextEdit* edit, int display) {
    QTextCursor c = edit->textCursor();
    c.setPosition(display);
    edit->setTextCursor(c);
}

// Keys at a soft break act on the characters around it, as at any place where a line wraps; an
// undo never leaves a soft break in the text or loses a character.
TEST_F(FormsTest, EditingAcrossASoftBreakChangesOnlyTheCharacters) {
    TestForm& f = *Win;
    ShowActive(f);
    QPlainTextEdit* edit = EditOf(f.Txt, f);
    const std::u16string text = LongParagraphs();
    f.Txt.SetText(text);
    f.Txt.SetFocus();
    const int32_t cut = FirstSoftBreak(edit);
    const size_t at = size_t(cut);
    ASSERT_GT(cut, 0);
    auto with = [&](size_t from, size_t removed, std::u16string_view put) {
        return text.substr(0, from) + std::u16string(put) + text.substr(from + removed);
    };
    auto blocks = [&] { return edit->document()->blockCount(); };

    // Typed at the start of the piece after it, then Backspace twice: the second takes the
    // character before the break.
    PutCursor(edit, cut + 1);
    EXPECT_EQ(f.Txt.SelStart(), cut);
    QTest::keyClick(edit, Qt::Key_X);
    EXPECT_EQ(f.Txt.Text(), with(at, 0, u"x"));
    EXPECT_EQ(f.Txt.SelStart(), cut + 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.Txt.Text(), with(at - 1, 1, u""));
    EXPECT_EQ(f.Txt.SelStart(), cut - 1);
    EXPECT_EQ(blocks(), 8);
    f.Txt.SetText(text);

    // Delete at the end of the piece before it takes the character after the break.
    PutCursor(edit, cut);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(f.Txt.Text(), with(at, 1, u""));
    f.Txt.SetText(text);

    // The arrows pass the break as one more place between two characters: none.
    f.Txt.SetSelStart(cut - 1);
    for (int32_t expected : {cut, cut + 1}) {
        QTest::keyClick(edit, Qt::Key_Right);
        EXPECT_EQ(f.Txt.SelStart(), expected);
    }
    for (int32_t expected : {cut, cut - 1}) {
        QTest::keyClick(edit, Qt::Key_Left);
        EXPECT_EQ(f.Txt.SelStart(), expected);
    }
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(f.Txt.SelLength(), 2);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), text.substr(at - 1, 2));

    // A selection across it replaced, undone and redone.
    f.Txt.SetSelStart(cut - 2);
    f.Txt.SetSelLength(4);
    QTest::keyClick(edit, Qt::Key_Y);
    EXPECT_EQ(f.Txt.Text(), with(at - 2, 4, u"y"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), text);
    EXPECT_EQ(blocks(), 8);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), with(at - 2, 4, u"y"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), text);

    // A line break typed on either side takes the soft break's place: no empty line.
    for (int side : {0, 1}) {
        f.Txt.SetText(text);
        PutCursor(edit, cut + side);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(f.Txt.Text(), with(at, 0, u"\r\n")) << side;
        EXPECT_EQ(f.Txt.SelStart(), cut + 2) << side;
        EXPECT_EQ(blocks(), 8) << side;
        EXPECT_EQ(edit->document()->findBlockByNumber(1).length(), int(kBlock) + 1) << side;
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.Txt.Text(), text) << side;
        EXPECT_EQ(blocks(), 8) << side;
        QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(f.Txt.Text() == with(at, 0, u"\r\n"), true)
            << side << " " << f.Txt.Text().size() << " " << text.size() << " "
            << f.Txt.Text().find(u'\r') << " " << at << " " << blocks();
    }
}

// The context menu's edits leave the breaks as they are too: a hard break joined to a piece after
// a soft one is still hard when deleted and brought back.
TEST_F(FormsTest, MenuEditsAcrossASoftBreakKeepTheOtherBreaks) {
    TestForm& f = *Win;
    ShowActive(f);
    QPlainTextEdit* edit = EditOf(f.Txt, f);
    f.Txt.SetFocus();
    const std::u16string text = u"前\r\n" + std::u16string(kLong + 1000, u'あ');
    f.Txt.SetText(text);
    const int32_t cut = edit->document()->findBlockByNumber(2).position() - 1 + 1;
    f.Txt.SetSelStart(3);  // from the start of a line the document joins to the next
    f.Txt.SetSelLength(cut + 7);
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QAction* remove = menu->findChild<QAction*>(QStringLiteral("edit-delete"));
    ASSERT_TRUE(remove);
    remove->trigger();
    QCoreApplication::processEvents();
    const std::u16string left = text.substr(0, 3) + text.substr(size_t(cut) + 10);
    ASSERT_EQ(f.Txt.Text(), left);
    f.Txt.SetSelStart(3);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.Txt.Text(), u"前" + left.substr(3));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), left);
}

// A long line pasted or typed is cut as it comes; undo and redo give back the text exactly.
TEST_F(FormsTest, ALongLinePastedOrTypedIsCutAndUndoesExactly) {
    TestForm& f = *Win;
    ShowActive(f);
    QPlainTextEdit* edit = EditOf(f.Txt, f);
    f.Txt.SetFocus();
    f.Txt.SetText(u"前\r後");
    f.Txt.SetSelStart(1);
    const std::u16string line = Paragraph(40 * kBlock);
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(line + u"\r\n末"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    const std::u16string pasted = u"前" + line + u"\r\n末\r後";
    EXPECT_EQ(f.Txt.Text(), pasted);
    EXPECT_EQ(f.Txt.SelStart(), int32_t(1 + line.size() + 3)) << line.size();
    const int pieces = edit->document()->blockCount();
    EXPECT_GT(pieces, 40);
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        EXPECT_LE(size_t(b.length()), kBlock + kBlock / 2 + 1);
    }
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), u"前\r後");
    EXPECT_EQ(edit->document()->blockCount(), 2);
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.Txt.Text(), pasted);
    EXPECT_EQ(edit->document()->blockCount(), pieces);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdU16String(), pasted);

    // Typed past the length that is cut: the run of typing undoes in steps split where the
    // paragraph was cut, each of them a change of the text.
    const std::u16string start(kLong - 2, u'か');
    f.Txt.SetText(start);
    f.Txt.SetSelStart(int32_t(start.size()));
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(edit, Qt::Key_A);
    }
    EXPECT_EQ(f.Txt.Text(), start + u"aaaa");
    EXPECT_EQ(edit->document()->blockCount(), 2);
    EXPECT_EQ(f.Txt.SelStart(), int32_t(start.size() + 4));
    struct Step {
        std::u16string text;
        int blocks;
    } steps[] = {{start + u"aaa", 2}, {start + u"aa", 1}, {start, 1}};
    for (const Step& step : steps) {
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.Txt.Text(), step.text);
        EXPECT_EQ(edit->document()->blockCount(), step.blocks);
    }
}

// Without wrapping a soft break would show as a line of its own.
TEST_F(FormsTest, LockedBoxThatDoesNotWrapKeepsOneBlockPerLine) {
    class Boxes : public Form {
      public:
        Boxes() : Form({}) {}
        TextBox Scrolled{this,
                         {.Width = 3000,
                          .Height = 1500,
                          .MultiLine = true,
                          .ScrollBars = vbBoth,
                          .Locked = true}};
    } boxes;
    boxes.Scrolled.SetText(LongParagraphs());
    auto* edit = static_cast<QPlainTextEdit*>(forms_detail::ImplOf(boxes).client->children().at(0));
    EXPECT_EQ(edit->document()->blockCount(), 3);
}

TEST_F(FormsTest, HideSelectionFalseKeepsTheHighlightWithoutFocus) {
    class Boxes : public Form {
      public:
        Boxes() : Form({}) {}
        TextBox Shown{this, {.Width = 1000, .Height = 500, .HideSelection = false}};
        TextBox Hidden{this, {.Top = 600, .Width = 1000, .Height = 500}};
    } boxes;
    auto* shown =
        static_cast<QPlainTextEdit*>(forms_detail::ImplOf(boxes).client->children().at(0));
    auto* hidden =
        static_cast<QPlainTextEdit*>(forms_detail::ImplOf(boxes).client->children().at(1));
    const QPalette s = shown->palette();
    const QPalette h = hidden->palette();
    EXPECT_EQ(s.color(QPalette::Inactive, QPalette::Highlight),
              s.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(h.color(QPalette::Inactive, QPalette::Highlight), h.color(QPalette::Base));
}

TEST_F(FormsTest, ManualDropsInsertNothingAndReportTheFiles) {
    class DropForm : public Form {
      public:
        DropForm() : Form({}) {
            Txt.OLEDragDrop = [this](const std::optional<std::vector<std::filesystem::path>>& Files,
                                     int, int, int, int) { drops.push_back(Files); };
        }
        TextBox Txt{
            this,
            {.Width = 3000, .Height = 1500, .MultiLine = true, .OLEDropMode = vbOLEDropManual}};
        std::vector<std::optional<std::vector<std::filesystem::path>>> drops;
    } form;
    ShowActive(form);
    QWidget* viewport = forms_detail::ImplOf(form).window->findChild<QPlainTextEdit*>()->viewport();
    auto drop = [&](QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c.txt")});
    QMimeData text;
    text.setText("dragged text");
    QMimeData web;
    web.setUrls({QUrl("https://example.invalid/x")});
    QMimeData notUtf8;  // a name in code page 932: the bytes as they are
    notUtf8.setUrls({QUrl("file:///tmp/%82%A0%20x.txt")});
    drop(&files);
    drop(&text);
    drop(&web);
    drop(&notUtf8);
    ASSERT_EQ(form.drops.size(), 4u);
    EXPECT_EQ(form.drops[0], (std::vector<std::filesystem::path>{"/tmp/a b.txt", "/tmp/c.txt"}));
    EXPECT_FALSE(form.drops[1].has_value());
    EXPECT_FALSE(form.drops[2].has_value());
    EXPECT_EQ(form.drops[3], (std::vector<std::filesystem::path>{"/tmp/\x82\xA0 x.txt"}));
    EXPECT_EQ(form.Txt.Text(), u"");
}
