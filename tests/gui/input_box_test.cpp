// The input box of the main window: its keys, double-click and file drops; and the clear, copy
// and end commands.

#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include <functional>
#include <memory>

#include "convert/albhed.h"
#include "main_window_fixture.h"

namespace {

using InputBoxTest = MainWindowTest;

// Drives the main window through synthesized Qt key, mouse and drop events, then reads the outcome
// back from the form's own controls, the result window, the clipboard and the recorded message
// boxes. Most tests walk a table of cases over the same windows, so a loop first puts back the
// text, caret or records that the previous row may have changed. Starting values such as "-" and
// "前" are chosen so that an action that wrongly ran, or wrongly did nothing, shows in the text.
// Lengths and caret positions are in UTF-16 units, with a line break as the two units \r\n.
const std::u16string kHint = u"[Shift] + [Enter]で変換を開始します。";

TEST_F(InputBoxTest, KeysOfTheInputBox) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool converts;
        bool selectsAll;
        bool hint;                   // the key makes a character, so KeyPress runs
        std::u16string after = u"";  // of "かき" with the caret at its end; empty: not checked
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, false, false, true, u"かき\r\n"},
        {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, true, false, true, u"かき"},
        {"Shift+Enter on the keypad", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, true,
         false, true, u"かき"},
        {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, false, false,
         true},
        {"Alt+Shift+Enter", Qt::Key_Return, Qt::AltModifier | Qt::ShiftModifier, false, false,
         false},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, false, true, true, u"かき"},
        {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, false, false, true,
         u"かき"},
        {"x", Qt::Key_X, Qt::NoModifier, false, false, true, u"かきx"},
    };
    // Each row starts from a hidden result window holding "-" and an input of "かき". A conversion
    // therefore shows twice, in the window's visibility and in its text, and one row's conversion
    // can't pass for the next one's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        result().Hide();
        result().TxtMain.SetText(u"-");
        main().TxtMain.SetText(u"かき");
        // With the caret behind both characters, typed text is appended and a selection length of
        // 0 means that the key selected nothing.
        main().TxtMain.SetSelStart(2);
        // Emptied because a hint left by the previous row would satisfy this row's check.
        main().StatusLbl.SetCaption(u"");
        QTest::keyClick(Input(), c.key, c.modifiers);
        // The Ctrl+Shift+Enter and Alt+Shift+Enter rows give no text, so for them only the result
        // window, selection and hint are checked.
        if (!c.after.empty()) {
            EXPECT_EQ(main().TxtMain.Text(), c.after);
        }
        EXPECT_EQ(result().Visible(), c.converts);
        // か becomes ア and き becomes チ; without a conversion the "-" from above must still be
        // there.
        EXPECT_EQ(result().TxtMain.Text(), c.converts ? u"アチ" : u"-");
        if (c.selectsAll) {
            EXPECT_EQ(main().TxtMain.SelStart(), 0);
            EXPECT_EQ(main().TxtMain.SelLength(), 2);
        } else {
            EXPECT_EQ(main().TxtMain.SelLength(), 0);
        }
        EXPECT_EQ(main().StatusLbl.Caption(), c.hint ? kHint : u"");
    }
}

TEST_F(InputBoxTest, CtrlASelectsAllInUtf16Units) {
    // あ is 1 unit, \r\n is 2, the emoji is a surrogate pair of 2 and b is 1. Counting the line
    // break as one position, as a Qt text document does, would give 5.
    main().TxtMain.SetText(u"あ\r\n😀b");  // 6 units
    main().TxtMain.SetSelStart(1);
    QTest::keyClick(Input(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(main().TxtMain.SelStart(), 0);
    EXPECT_EQ(main().TxtMain.SelLength(), 6);
    EXPECT_EQ(main().TxtMain.Text(), u"あ\r\n😀b");
}

TEST_F(InputBoxTest, DoubleClickSelectsAll) {
    // 2 for あい, 1 for the space, 2 for うえ, 2 for \r\n, 2 for the emoji and 1 for b. The space and
    // the line break matter: Qt's usual double-click selects a single word, which would fall short
    // of 10.
    main().TxtMain.SetText(u"あい うえ\r\n😀b");  // 10 units
    main().TxtMain.SetSelStart(3);
    // Sent to the viewport because that child widget is what receives the mouse in a Qt scroll
    // area.
    QTest::mouseDClick(Input()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(main().TxtMain.SelStart(), 0);
    EXPECT_EQ(main().TxtMain.SelLength(), 10);
}

// A pasted paragraph far longer than the screen shows in pieces; typing, selecting and the
// conversion still see the text exactly as it is.
TEST_F(InputBoxTest, ALongPastedLineIsTypedIntoAndConvertedExactly) {
    // The piece has 12 units, so 3334 rounds give 40008, all in one line without a line break.
    std::u16string line;
    while (line.size() < 40000) {
        line += u"あいうえお、かきくけこ。";
    }
    ChooseDirection(0);
    main().TxtMain.SetText(u"");
    Input()->setFocus();
    // Goes through the clipboard and Ctrl+V so that the box's own paste handling runs, which
    // SetText would not show.
    QGuiApplication::clipboard()->setText(Q(line));
    QTest::keyClick(Input(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(Input(), Qt::Key_X);
    // The text has no line break, so more than five blocks means the box has split it for display.
    // The checks below require that these splits appear neither in the text nor in the counts: the
    // caret stands at 40009 after the x.
    EXPECT_GT(Input()->document()->blockCount(), 5);
    EXPECT_EQ(main().TxtMain.Text(), line + u"x");
    EXPECT_EQ(main().TxtMain.SelStart(), int32_t(line.size() + 1));
    QTest::keyClick(Input(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(main().TxtMain.SelLength(), int32_t(line.size() + 1));
    ClickConvert();
    EXPECT_EQ(result().TxtMain.Text(), ConvertText(line + u"x", 0, false));
}

// The key that converted is released where the focus went, the result window's box, as the
// window system does when the result window comes up without the slide and takes the focus.
TEST_F(InputBoxTest, TheNextKeyAfterShiftEnterIsTyped) {
    ASSERT_TRUE(main().mnuアニメ.Checked());
    main().TxtMain.SetText(u"か");
    main().TxtMain.SetSelStart(1);
    // Only the press is sent here, because the release has to reach a different widget.
    QTest::keyPress(Input(), Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(result())));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->window(), WidgetOf(result()));
    QTest::keyRelease(focus, Qt::Key_Return, Qt::ShiftModifier);

    main().Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(main())));
    // Anything the box still remembered from the unreleased Shift+Enter would swallow or alter
    // this x.
    QTest::keyClick(Input(), Qt::Key_X);
    EXPECT_EQ(main().TxtMain.Text(), u"かx");
}

// A drop as the window system delivers it, onto the visible part of the box.
void Drop(QWidget* target, std::unique_ptr<QMimeData> data) {
    const QPointF at(10, 10);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the event is handled, so the events can live on the stack and
    // borrow the data, which this function owns until it ends.
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

TEST_F(InputBoxTest, DroppedData) {
    const std::filesystem::path text = FolderPath() / "入力.txt";
    std::ofstream(text, std::ios::binary) << "あい\r\nう\nえ";
    const std::filesystem::path fifo = FolderPath() / "fifo";
    // Opening a FIFO for reading blocks while it has no writer, so a drop that tried it would hang
    // the test instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path other = FolderPath() / "other.txt";
    std::ofstream(other, std::ios::binary) << "x";
    const auto url = [](const std::filesystem::path& p) {
        return QUrl::fromLocalFile(QString::fromStdString(p.string()));
    };
    // Half-width katakana in code page 932, under a name in code page 932 too.
    const std::filesystem::path katakana = FolderPath() / "\x82\xA0.txt";
    // These four bytes also form valid UTF-8, so validity alone can't settle the encoding; the
    // expected text requires code page 932.
    std::ofstream(katakana, std::ios::binary) << "\xC3\xBD\xC4\xB1";
    // The name isn't valid UTF-8 and would not survive the QString that the lambda above goes
    // through. Percent-encoding keeps its bytes, with "/" left as the separator.
    const QUrl katakanaUrl =
        QUrl::fromEncoded("file://" + QByteArray(katakana.c_str()).toPercentEncoding("/"));
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    struct Case {
        const char* name;
        std::function<void(QMimeData&)> fill;
        std::u16string text;          // of the box afterwards
        std::u16string prompt = u"";  // of the message box; empty: none
        int icon = 0;
    } cases[] = {
        {"one text file", [&](QMimeData& d) { d.setUrls({url(text)}); }, u"あい\r\nう\nえ\r\n"},
        {"a name and a text in code page 932", [&](QMimeData& d) { d.setUrls({katakanaUrl}); },
         u"ﾃｽﾄｱ\r\n"},
        {"two files",
         [&](QMimeData& d) {
             d.setUrls({url(text), url(other)});
         },
         u"前", u"複数ファイルのドラッグには対応していません。\r\n(対応する気もありません...)",
         vbInformation},
        {"a folder", [&](QMimeData& d) { d.setUrls({url(FolderPath())}); }, u"前"},
        {"a missing file", [&](QMimeData& d) { d.setUrls({url(FolderPath() / "無い.txt")}); },
         u"前"},
        {"a FIFO", [&](QMimeData& d) { d.setUrls({url(fifo)}); }, u"前"},  // never opened
        {"a device", [&](QMimeData& d) { d.setUrls({url("/dev/zero")}); }, u"前"},
        {"text from another program",
         [](QMimeData& d) { d.setText(QStringLiteral("ドラッグした文字")); }, u"前",
         u"不正なデータ形式です。", vbCritical},
        {"a web link",
         [](QMimeData& d) { d.setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))}); },
         u"前", u"不正なデータ形式です。", vbCritical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box count below must cover this row alone.
        recording::ForgetCalls();
        // A refused drop leaves this 前 in place, while an accepted file replaces it. For the first
        // file the mixed line breaks are kept and one \r\n is added at the end.
        main().TxtMain.SetText(u"前");
        auto data = std::make_unique<QMimeData>();
        c.fill(*data);
        Drop(Input()->viewport(), std::move(data));
        EXPECT_EQ(main().TxtMain.Text(), c.text);
        // A folder, a missing file, a FIFO and a device are refused silently; only several files
        // or data without a local file bring up a message.
        if (c.prompt.empty()) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            // Stops here on a wrong count, since the lines below index the first box.
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].Prompt, c.prompt);
            EXPECT_EQ(Boxes()[0].Buttons, c.icon);
            EXPECT_EQ(Q(Boxes()[0].Title), title);
        }
    }
}

TEST_F(InputBoxTest, CopyPutsTheWholeTextOnTheClipboardUnlessItIsBlank) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        std::u16string text;
        bool copies;
    } cases[] = {
        {u"", false},           {u"   ", false},
        {u" か き \r\n", true}, {u"\u3000", true},  // the ideographic space is text
        {u"\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Q(c.text).toStdString());
        clipboard->setText(QStringLiteral("前から"));
        main().TxtMain.SetText(c.text);
        // One unit is selected to show that the command copies the whole text and not the
        // selection.
        main().TxtMain.SetSelStart(1);
        main().TxtMain.SetSelLength(1);
        QTest::mouseClick(Shown<QPushButton>("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"), Qt::LeftButton);
        // Spaces alone leave the clipboard as it was, but a lone line break is copied, and outer
        // spaces aren't trimmed.
        EXPECT_EQ(clipboard->text(), c.copies ? Q(c.text) : QStringLiteral("前から"));
    }
}

TEST_F(InputBoxTest, ClearEmptiesOnlyTheInput) {
    main().TxtMain.SetText(u"か");
    ClickConvert();
    QTest::mouseClick(Shown<QPushButton>("くりあ"), Qt::LeftButton);
    EXPECT_EQ(main().TxtMain.Text(), u"");
    EXPECT_EQ(result().TxtMain.Text(), u"ア");
    EXPECT_TRUE(result().Visible());
}

TEST_F(InputBoxTest, EndUnloadsTheMainWindow) {
    const std::function<void()> ends[] = {
        [] { QTest::mouseClick(Shown<QPushButton>("終了"), Qt::LeftButton); },
        [] { main().mnuEnd.Click(); },
        [] { main().mnu隠しend.Click(); },
    };
    for (const auto& end : ends) {
        // The previous round unloaded the window, so it has to be shown and active again before
        // the next way of ending it.
        if (!Forms::アルベドめいん.IsLoaded()) {
            main().Show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(main())));
        }
        end();
        EXPECT_FALSE(Forms::アルベドめいん.IsLoaded());
    }
}

TEST_F(InputBoxTest, EscEndsWhateverControlHasTheFocus) {
    // Functions rather than references, so that each control is looked up after the window has
    // been loaded again.
    const std::function<Control&()> controls[] = {
        []() -> Control& { return main().TxtMain; },
        []() -> Control& { return main().Cmd変換; },
        []() -> Control& { return main().CmdClear; },
        []() -> Control& { return main().CmdCopy; },
        []() -> Control& { return main().CmdEnd; },
        []() -> Control& { return main().Opt切り替え(0); },
        []() -> Control& { return main().Opt切り替え(1); },
        []() -> Control& { return main().Cmd小窓; },
    };
    for (const auto& control : controls) {
        if (!Forms::アルベドめいん.IsLoaded()) {
            main().Show();
            ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(main())));
        }
        control().SetFocus();
        // The key goes to the widget that really holds the focus, as a typed key would.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), WidgetOf(main()));
        QTest::keyClick(focus, Qt::Key_Escape);
        // The class name is read only if the check fails, when the window is still loaded and the
        // widget still exists.
        EXPECT_FALSE(Forms::アルベドめいん.IsLoaded()) << focus->metaObject()->className();
    }
}

}  // namespace
