#include "platform/forms/text_box.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QUrl>

#include "platform/forms/detail/text_model.h"
#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

// Copy, cut and drag take the selection's program text, line breaks as the Text holds them.
class ProgramTextEdit : public QPlainTextEdit {
  public:
    const TextModel* text = nullptr;

  protected:
    QMimeData* createMimeDataFromSelection() const override {
        const QTextCursor c = textCursor();
        const int32_t start = text->ToProgram(c.selectionStart());
        const int32_t end = text->ToProgram(c.selectionEnd());
        auto* data = new QMimeData;
        data->setText(ToQ(std::u16string_view(text->Text()).substr(start, end - start)));
        return data;
    }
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
        edit->setPlainText(ToQ(text.DisplayText()));
        updating = false;
    }

    // The screen's edit, in display positions; the document reports it after the fact.
    void Changed(int position, int removed, int added) {
        if (updating) {
            return;
        }
        const int docLength = edit->document()->characterCount() - 1;  // without the final break
        const int oldLength = text.DisplayLength();
        removed = std::clamp(removed, 0, std::max(0, oldLength - position));
        added = std::clamp(added, 0, std::max(0, docLength - position));
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        cursor.setPosition(position + added, QTextCursor::KeepAnchor);
        QString inserted = cursor.selectedText();
        inserted.replace(QChar::ParagraphSeparator, QChar(TextModel::kBreak));
        text.Edit(position, removed, FromQ(inserted));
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
};

TextBox::TextBox(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new ProgramTextEdit)) {
    auto* edit = widget<ProgramTextEdit>();
    model_ = std::make_unique<Model>(this, edit, p);
    edit->text = &model_->text;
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
    // A box nobody edits lays out a long pasted paragraph in pieces, the ones it shows.
    const bool cut = locked && edit->lineWrapMode() == QPlainTextEdit::WidgetWidth;
    if (cut != model_->text.CutsLongParagraphs()) {
        const int32_t start = SelStart();
        const int32_t length = SelLength();
        model_->text.SetCutLongParagraphs(cut);
        model_->Show();
        SetSelStart(start);
        SetSelLength(length);
    }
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
        text = QStringLiteral("\n");  // a typed line break is a new paragraph: CR LF
    } else if (text == QString(QChar(8))) {
        return false;  // the text box's own Backspace
    }
    edit->insertPlainText(text);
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
