#pragma once
// The main window as the program starts it, active, with the ways a person reaches its commands.

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "modules/Module1.h"
#include "program_test.h"
#include "qt_access.h"

inline QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

class MainWindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(main())));
    }

    static ::アルベドめいん& main() { return *Forms::アルベドめいん; }
    static ::FormSub& result() { return *Forms::FormSub; }
    static QPlainTextEdit* Input() { return WidgetOf(main())->findChild<QPlainTextEdit*>(); }

    // The Qt widget of a control of the main window showing this text.
    template <class W>
    static W* Shown(const char* text) {
        for (W* w : WidgetOf(main())->findChildren<W*>()) {
            if (w->text() == QString::fromUtf8(text)) {
                return w;
            }
        }
        ADD_FAILURE() << "no widget " << text;
        return nullptr;
    }

    static void ClickConvert() {
        QTest::mouseClick(Shown<QPushButton>("変換開始"), Qt::LeftButton);
    }
    static void PressShiftEnter() { QTest::keyClick(Input(), Qt::Key_Return, Qt::ShiftModifier); }
    static void ChooseDirection(int index) {
        QTest::mouseClick(
            Shown<QRadioButton>(index == 0 ? "日本語→アルベド語" : "アルベド語→日本語"),
            Qt::LeftButton);
    }

    std::filesystem::path FolderPath() const { return Folder(); }
    std::filesystem::path HistoryFolder() const { return FolderPath() / "History"; }

    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The contents of the history files in number order.
    std::vector<std::string> HistoryFiles() const {
        std::vector<std::string> files;
        for (int n = 0; n < 100; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, "Hist%03d.bak", n);
            if (std::filesystem::exists(HistoryFolder() / name)) {
                files.push_back(Bytes(HistoryFolder() / name));
            }
        }
        return files;
    }
};
