#include "platform/forms/list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "platform/qt/detail/native.h"
#include "platform/qt/detail/qt_bridge.h"

using namespace forms_detail;

namespace {

// The system's list box: while nothing is selected the cursor is on no entry, so the first key
// that moves it selects one (End the last, PageDown a page below the first, any other the
// first). Qt puts its cursor on the first entry unselected, and a key that leaves it there, or
// Down past it, would skip the first entry.
class RowList : public QListWidget {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!selectionModel()->hasSelection()) {
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        QListWidget::keyPressEvent(event);
    }
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (currentIndex().isValid() || count() == 0) {
            return QListWidget::moveCursor(action, modifiers);
        }
        const QModelIndex first = model()->index(0, 0);
        if (action == MoveEnd) {
            return model()->index(count() - 1, 0);
        }
        if (action == MovePageDown) {
            selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
            const QModelIndex below = QListWidget::moveCursor(action, modifiers);
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            return below;
        }
        return first;
    }
};

// A row of the system's list box is one line of the list's font. Qt would break a row at a line
// end, and size every row by the glyphs of the first entry, so control characters other than
// TAB and the separators that break lines are shown as the replacement character (the entry
// keeps them), and a row is as tall as a line of the font.
class OneLineRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem line = option;
        initStyleOption(&line, index);
        line.text = QStringLiteral(" ");
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        size.setHeight(style->sizeFromContents(QStyle::CT_ItemViewItem, &line, {}, view).height());
        return size;
    }
    QString displayText(const QVariant& value, const QLocale& /*locale*/) const override {
        QString text = value.toString();
        for (QChar& c : text) {
            if ((c.category() == QChar::Other_Control && c != u'\t') || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                c = QChar::ReplacementCharacter;
            }
        }
        return text;
    }
};

QListWidget* ListOf(QWidget* widget) {
    return static_cast<QListWidget*>(widget);
}

}  // namespace

ListBox::ListBox(Container* parent, const ControlProps& p)
    : Control(parent, p, ToNative(new RowList)) {
    QListWidget* list = ListOf(widget<QWidget>());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setItemDelegate(new OneLineRows(list));
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { Raise(Click); });
    ApplyColours();
}

void ListBox::AddItem(const std::u16string& item) {
    ListOf(widget<QWidget>())->addItem(ToQ(item));
}

void ListBox::Clear() {
    QListWidget* list = ListOf(widget<QWidget>());
    const QSignalBlocker quiet(list);
    list->clear();
}

std::u16string ListBox::List(int index) const {
    const QListWidgetItem* item = ListOf(widget<QWidget>())->item(index);
    return item ? FromQ(item->text()) : std::u16string();
}

int ListBox::ListCount() const {
    return ListOf(widget<QWidget>())->count();
}

int ListBox::ListIndex() const {
    const QList<QListWidgetItem*> selected = ListOf(widget<QWidget>())->selectedItems();
    return selected.isEmpty() ? -1 : ListOf(widget<QWidget>())->row(selected.first());
}

void ListBox::SetListIndex(int index) {
    QListWidget* list = ListOf(widget<QWidget>());
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::ApplyColours() {
    QPalette palette = widget<QWidget>()->palette();
    const Colour back = BackColor() == DefaultColour ? SysColor(COLOR_WINDOW) : BackColor();
    palette.setColor(QPalette::Base, ToQColor(back, back));
    palette.setColor(QPalette::Text, TextColourOn(ForeColor(), back));
    widget<QWidget>()->setPalette(palette);
}
