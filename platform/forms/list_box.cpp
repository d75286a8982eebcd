/*
 * Keeps entries and selection in a QListWidget, which is the only store: the index and texts are
 * read back from it. Selection changes, whether from the user or from SetListIndex, reach Click
 * through one signal.
 */
#include "platform/forms/list_box.h"

#include <QListWidget>

#include "platform/forms/qt_bridge.h"

using namespace forms_detail;

namespace {
QListWidget* ListOf(QWidget* widget) {
    return static_cast<QListWidget*>(widget);
}
}  // namespace

ListBox::ListBox(Container* parent, const ControlProps& p) : Control(parent, p, new QListWidget) {
    QListWidget* list = ListOf(widget());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { Raise(Click); });
    ApplyColours();
}

void ListBox::AddItem(const std::u16string& item) {
    ListOf(widget())->addItem(ToQ(item));
}

void ListBox::Clear() {
    QListWidget* list = ListOf(widget());
    // Blocks the list's signals until the return, so emptying it raises no Click even when an
    // entry was selected.
    const QSignalBlocker quiet(list);
    list->clear();
}

std::u16string ListBox::List(int index) const {
    const QListWidgetItem* item = ListOf(widget())->item(index);
    return item ? FromQ(item->text()) : std::u16string();
}

int ListBox::ListCount() const {
    return ListOf(widget())->count();
}

int ListBox::ListIndex() const {
    // Read from the selection, not the current row, since a row can stay current without being
    // selected.
    const QList<QListWidgetItem*> selected = ListOf(widget())->selectedItems();
    return selected.isEmpty() ? -1 : ListOf(widget())->row(selected.first());
}

void ListBox::SetListIndex(int index) {
    QListWidget* list = ListOf(widget());
    // With 3 entries, 0 to 2 select a row; -1 or 3 clears the selection, which raises Click only
    // if something was selected.
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void ListBox::ApplyColours() {
    QPalette palette = widget()->palette();
    // The default is resolved first because the text colour is chosen against the actual
    // background.
    const Colour back = BackColor() == DefaultColour ? SysColor(COLOR_WINDOW) : BackColor();
    palette.setColor(QPalette::Base, ToQColor(back, back));
    palette.setColor(QPalette::Text, TextColourOn(ForeColor(), back));
    widget()->setPalette(palette);
}
