#include "platform/forms/text_box.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QUrl>

#include <optional>
#include <span>
#include <utility>

#include "platform/forms/detail/text_model.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

// A block that begins after a soft break says so in its format, so that undo and redo bring a
// soft break back as soft.
constexpr int kAfterSoftBreak = QTextFormat::UserProperty + 1;

QTextBlockFormat BreakFormat(bool soft) {
    QTextBlockFormat format;
    if (soft) {
        format.setProperty(kAfterSoftBreak, true);
    }
    return format;
}

bool AfterSoftBreak(const QTextBlock& block) {
    return block.blockFormat().boolProperty(kAfterSoftBreak);
}

// Puts display text at the cursor, its breaks at the indices in softBreaks soft.
void InsertShown(QTextCursor& cursor, std::u16string_view shown,
                 std::span<const int32_t> softBreaks) {
    size_t run = 0;
    auto soft = softBreaks.begin();
    for (size_t i = 0; i <= shown.size(); ++i) {
        if (i < shown.size() && shown[i] != TextModel::kBreak) {
            continue;
        }
        if (i > run) {
            cursor.insertText(ToQ(shown.substr(run, i - run)));
        }
        if (i < shown.size()) {
            const bool isSoft = soft != softBreaks.end() && size_t(*soft) == i;
            soft += isSoft;
            cursor.insertBlock(BreakFormat(isSoft));
        }
        run = i + 1;
    }
}

// A key that moves or deletes by a character or a word passes a soft break first: the break is
// no character of the text.
int StepOverSoftBreak(const QKeyEvent& e, const QTextCursor& c) {
    using K = QKeySequence;
    const bool forward = e.matches(K::MoveToNextChar) || e.matches(K::SelectNextChar) ||
                         e.matches(K::MoveToNextWord) || e.matches(K::SelectNextWord) ||
                         e.matches(K::DeleteEndOfWord) || e.matches(K::Delete);
    const bool backward = e.matches(K::MoveToPreviousChar) || e.matches(K::SelectPreviousChar) ||
                          e.matches(K::MoveToPreviousWord) || e.matches(K::SelectPreviousWord) ||
                          e.matches(K::DeleteStartOfWord) || e.key() == Qt::Key_Backspace;
    if (c.hasSelection() && !(e.modifiers() & Qt::ShiftModifier)) {
        return 0;  // the key acts on the selection
    }
    if (forward && c.atBlockEnd() && AfterSoftBreak(c.block().next())) {
        return 1;
    }
    if (backward && c.atBlockStart() && AfterSoftBreak(c.block())) {
        return -1;
    }
    return 0;
}

// Copy, cut and drag take the selection's program text, line breaks as the Text holds them;
// paste and the user's edits keep the soft breaks out of it.
class ProgramTextEdit : public QPlainTextEdit {
  public:
    TextBox::Model* model = nullptr;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
};

// The file's name as the bytes the URL spells, so that a name in any encoding survives; a
// host other than this one keeps Qt's form of it.
QByteArray LocalFileBytes(const QUrl& url) {
    if (!url.host().isEmpty()) {
        return QFile::encodeName(url.toLocalFile());
    }
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

}  // namespace

struct TextBox::Model : QObject {
    Model(TextBox* box, QPlainTextEdit* edit, const ControlProps& p)
        : box(box),
          edit(edit),
          multiLine(p.MultiLine),
          hideSelection(p.HideSelection),
          dropMode(p.OLEDropMode) {}

    void Show() {
        updating = true;
        QTextDocument* doc = edit->document();
        edit->setPlainText(ToQ(text.DisplayText()));
        const bool undo = doc->isUndoRedoEnabled();
        doc->setUndoRedoEnabled(false);
        QTextCursor c(doc);
        c.beginEditBlock();
        for (const int32_t at : text.SoftBreaks()) {
            c.setPosition(at + 1);
            c.setBlockFormat(BreakFormat(true));
        }
        c.endEditBlock();
        doc->setUndoRedoEnabled(undo);
        updating = false;
        edited.reset();  // a new text: nothing of the old one to recut
    }

    // The screen's edit, in display positions; the document reports it after the fact.
    void Changed(int position, int removed, int added) {
        if (updating) {
            return;
        }
        QTextDocument* doc = edit->document();
        const int docLength = doc->characterCount() - 1;  // without the final break
        const int oldLength = text.DisplayLength();
        removed = std::clamp(removed, 0, std::max(0, oldLength - position));
        added = std::clamp(added, 0, std::max(0, docLength - position));
        QTextCursor cursor(doc);
        cursor.setPosition(position);
        cursor.setPosition(position + added, QTextCursor::KeepAnchor);
        QString inserted = cursor.selectedText();
        std::vector<int32_t> soft;
        for (int i = 0; i < inserted.size(); ++i) {
            if (inserted[i] == QChar::ParagraphSeparator) {
                inserted[i] = QChar(TextModel::kBreak);
                if (AfterSoftBreak(doc->findBlock(position + i + 1))) {
                    soft.push_back(i);
                }
            }
        }
        text.Edit(position, removed, FromQ(inserted), soft);
        edited = {position, position + added};
        // An edit from elsewhere, such as the context menu, is recut once it is done; one from
        // a key already is by then.
        QMetaObject::invokeMethod(this, &Model::Recut, Qt::QueuedConnection);
    }

    // The program's own edit of the selection, such as a paste: the text first, then the screen.
    void Replace(const QString& chars) {
        std::u16string shown;
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const char16_t c = chars[i].unicode();
            // The breaks the document would make of the text, a CR LF one of them.
            const bool isBreak = c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
                                 c == u'\uFDD0' || c == u'\uFDD1';  // frame marks
            shown += isBreak ? TextModel::kBreak : c;
            i += c == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n';
        }
        QTextCursor c = edit->textCursor();
        const int from = c.selectionStart();
        text.Edit(from, c.selectionEnd() - from, shown);
        updating = true;
        c.beginEditBlock();
        c.removeSelectedText();
        KeepLineStart(from);
        InsertShown(c, shown, {});
        ApplyRecut(text.CutAround(from, from + int(shown.size())));
        c.endEditBlock();
        updating = false;
        edited.reset();
        edit->setTextCursor(c);
        edit->ensureCursorVisible();
    }

    // After an edit by the user a paragraph grown too long is cut and a soft break that no
    // longer sits inside one goes, in the same step of undo.
    void Recut() {
        if (!edited) {
            return;
        }
        const auto [from, to] = *edited;
        edited.reset();
        if (!text.CutsLongParagraphs()) {
            return;
        }
        const bool lineStartWrong = LineStartWrong(from);
        const TextModel::Recut recut = text.CutAround(from, to);
        if (!lineStartWrong && recut.removed == 0 && recut.shown.empty()) {
            return;  // the edit's step of undo stays as it is, free to merge with the next
        }
        updating = true;
        QTextCursor c(edit->document());
        c.joinPreviousEditBlock();
        KeepLineStart(from);
        ApplyRecut(recut);
        c.endEditBlock();
        updating = false;
    }

    // Where the document joins two blocks it may keep either one's format: the joined block's
    // says what breaks before it.
    bool LineStartWrong(int display) const {
        QTextCursor c(edit->document());
        c.setPosition(display);
        return AfterSoftBreak(c.block()) != text.LineAfterSoftBreak(display);
    }

    void KeepLineStart(int display) {
        if (LineStartWrong(display)) {
            QTextCursor c(edit->document());
            c.setPosition(display);
            c.setBlockFormat(BreakFormat(!AfterSoftBreak(c.block())));
        }
    }

    void ApplyRecut(const TextModel::Recut& recut) {
        if (recut.removed == 0 && recut.shown.empty()) {
            return;
        }
        QTextCursor c(edit->document());
        c.setPosition(recut.display);
        c.setPosition(recut.display + recut.removed, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        KeepLineStart(recut.display);
        InsertShown(c, recut.shown, recut.softBreaks);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* e = static_cast<QDropEvent*>(event);
                e->acceptProposedAction();
                return true;
            }
            case QEvent::Drop:
                Dropped(static_cast<QDropEvent*>(event));
                return true;
            default:
                return false;
        }
    }

    void Dropped(QDropEvent* e) {
        e->acceptProposedAction();
        std::optional<std::vector<std::filesystem::path>> files;
        const QMimeData* data = e->mimeData();
        if (data && data->hasUrls()) {
            std::vector<std::filesystem::path> local;
            for (const QUrl& url : data->urls()) {
                if (url.isLocalFile()) {
                    local.emplace_back(LocalFileBytes(url).toStdString());
                }
            }
            if (!local.empty() || data->urls().isEmpty()) {
                files = std::move(local);
            }
        }
        if (box->OLEDragDrop) {
            const QPoint pos = e->position().toPoint();
            box->OLEDragDrop(files, MouseButtons(e->buttons()), ShiftBits(e->modifiers()),
                             ToTwips(pos.x()), ToTwips(pos.y()));
        }
    }

    TextBox* box;
    QPlainTextEdit* edit;
    TextModel text;
    bool multiLine;
    bool hideSelection;
    int dropMode;
    bool updating = false;
    std::optional<std::pair<int, int>> edited;  // the user's last edit, not yet recut
};

QMimeData* ProgramTextEdit::createMimeDataFromSelection() const {
    const QTextCursor c = textCursor();
    const int32_t start = model->text.ToProgram(c.selectionStart());
    const int32_t end = model->text.ToProgram(c.selectionEnd());
    auto* data = new QMimeData;
    data->setText(ToQ(std::u16string_view(model->text.Text()).substr(start, end - start)));
    return data;
}

void ProgramTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        model->Replace(source->text());
    }
}

void ProgramTextEdit::keyPressEvent(QKeyEvent* e) {
    QTextCursor c = textCursor();
    if (const int step = StepOverSoftBreak(*e, c)) {
        const bool selects = e->modifiers() & Qt::ShiftModifier;
        c.setPosition(c.position() + step,
                      selects ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(c);
    }
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        QPlainTextEdit::keyPressEvent(e);
        model->edited.reset();  // back to a state that was cut as it should be
        return;
    }
    // An edit that may leave a soft break at a paragraph's edge is one step of undo with its
    // recut; others stay free to merge with the edits before them, as typing does.
    const QTextBlock block = c.block();
    const bool nearSoftBreak = AfterSoftBreak(block) || AfterSoftBreak(block.next());
    const bool join = model->text.CutsLongParagraphs() &&
                      (c.hasSelection() || (block.length() <= 2 && nearSoftBreak));
    if (join) {
        c.beginEditBlock();
    }
    QPlainTextEdit::keyPressEvent(e);
    model->Recut();
    if (join) {
        c.endEditBlock();
    }
}

void ProgramTextEdit::inputMethodEvent(QInputMethodEvent* e) {
    QPlainTextEdit::inputMethodEvent(e);
    model->Recut();
}

TextBox::TextBox(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new ProgramTextEdit)) {
    auto* edit = widget<ProgramTextEdit>();
    model_ = std::make_unique<Model>(this, edit, p);
    edit->model = model_.get();
    edit->setTabChangesFocus(true);
    edit->setFrameShape(p.BorderStyle == vbBSNone ? QFrame::NoFrame : QFrame::StyledPanel);
    const bool horizontal = p.ScrollBars == vbHorizontal || p.ScrollBars == vbBoth;
    const bool vertical = p.ScrollBars == vbVertical || p.ScrollBars == vbBoth;
    edit->setLineWrapMode(p.MultiLine && !horizontal ? QPlainTextEdit::WidgetWidth
                                                     : QPlainTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit->setAcceptDrops(p.OLEDropMode == vbOLEDropManual);
    if (p.OLEDropMode == vbOLEDropManual) {
        edit->viewport()->installEventFilter(model_.get());
    }
    QObject::connect(
        edit->document(), &QTextDocument::contentsChange, model_.get(),
        [m = model_.get()](int pos, int removed, int added) { m->Changed(pos, removed, added); });
    SetLocked(p.Locked);
    // A box that wraps lays out a long pasted paragraph in pieces, the ones it shows.
    model_->text.SetCutLongParagraphs(edit->lineWrapMode() == QPlainTextEdit::WidgetWidth);
    model_->text.SetText(p.Text);
    model_->Show();
    ApplyColours();
}

TextBox::~TextBox() = default;

const std::u16string& TextBox::Text() const {
    return model_->text.Text();
}

void TextBox::SetText(std::u16string_view text) {
    model_->text.SetText(text);
    model_->Show();
}

int32_t TextBox::SelStart() const {
    const QTextCursor c = model_->edit->textCursor();
    return model_->text.ToProgram(c.selectionStart());
}

int32_t TextBox::SelLength() const {
    const QTextCursor c = model_->edit->textCursor();
    return model_->text.ToProgram(c.selectionEnd()) - model_->text.ToProgram(c.selectionStart());
}

void TextBox::SetSelStart(int32_t start) {
    QTextCursor c = model_->edit->textCursor();
    c.setPosition(model_->text.ToDisplay(start));
    model_->edit->setTextCursor(c);
}

void TextBox::SetSelLength(int32_t length) {
    const int32_t start = SelStart();
    QTextCursor c = model_->edit->textCursor();
    c.setPosition(model_->text.ToDisplay(start));
    c.setPosition(model_->text.ToDisplay(start + std::max(0, length)), QTextCursor::KeepAnchor);
    model_->edit->setTextCursor(c);
}

bool TextBox::Locked() const {
    return model_->edit->isReadOnly();
}

void TextBox::SetLocked(bool locked) {
    QPlainTextEdit* edit = model_->edit;
    edit->setReadOnly(locked);
    edit->setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                         : Qt::TextEditorInteraction);
}

bool TextBox::InsertCharacters(const std::u16string& chars) {
    QPlainTextEdit* edit = model_->edit;
    if (edit->isReadOnly()) {
        return true;
    }
    QString text = ToQ(chars);
    if (text == QStringLiteral("\r") || text == QStringLiteral("\n")) {
        if (!model_->multiLine) {
            return true;
        }
        model_->Replace(QStringLiteral("\n"));  // a typed line break is a new paragraph: CR LF
        return true;
    }
    if (text == QString(QChar(8))) {
        return false;  // the text box's own Backspace
    }
    const QTextCursor c = edit->textCursor();
    const size_t grown = size_t(c.block().length() - 1) + size_t(text.size());
    if (model_->text.CutsLongParagraphs() &&
        (c.hasSelection() || grown > TextModel::kLongParagraph)) {
        model_->Replace(text);  // a recut to come: one step of undo with it
        return true;
    }
    edit->insertPlainText(text);
    model_->Recut();
    return true;
}

void TextBox::ApplyColours() {
    QPlainTextEdit* edit = model_->edit;
    QPalette palette = edit->palette();
    const Colour back = BackColor() == DefaultColour ? SysColor(COLOR_WINDOW) : BackColor();
    const QColor base = ToQColor(back, back);
    const QColor text = TextColourOn(ForeColor(), back);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        const QColor active = palette.color(QPalette::Active, role);
        const QColor hidden = role == QPalette::Highlight ? base : text;
        palette.setColor(QPalette::Inactive, role, model_->hideSelection ? hidden : active);
    }
    edit->setPalette(palette);
}
