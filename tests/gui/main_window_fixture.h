#pragma once
// The main window's test over Qt, where a test reaches into the widgets too.

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string_view>

#include "main_window_test.h"
#include "qt_access.h"

inline QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

inline QPlainTextEdit* Input() {
    return WidgetOf(*Forms::アルベドめいん)->findChild<QPlainTextEdit*>();
}

// The Qt widget of a control of the main window showing this text.
template <class W>
W* Shown(const char* text) {
    for (W* w : WidgetOf(*Forms::アルベドめいん)->findChildren<W*>()) {
        if (w->text() == QString::fromUtf8(text)) {
            return w;
        }
    }
    ADD_FAILURE() << "no widget " << text;
    return nullptr;
}
