#pragma once
// The main window as the program starts it, in a program folder of its own per test, with every
// message box answered and recorded.

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/Module2.h"
#include "platform/forms/form_impl.h"
#include "platform/win32/win32.h"

inline QString Q(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        forms_testing::SetAppPath(folder_.path().toStdU16String());
        forms_testing::SetCommandLine({});
        forms_testing::SetMsgBoxAnswerer([this](const forms_testing::MsgBoxCall& call) {
            boxes.push_back(call);
            return vbOK;
        });
        win32_testing::SetAnimationDuration(0);
        main().Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(main())));
    }

    void TearDown() override {
        Forms::アルベドめいん.Unload();
        Forms::FormSub.Unload();
        QCoreApplication::processEvents();  // the unloaded windows are destroyed
        FormInfo = {};
        ActiveFormFlag = 0;
        PrevWndProc = 0;
        MainMenuHandle = 0;
        StatusTarget = nullptr;
        DockedBottom = 0;
        DockedLeft = 0;
        MenuHintBusy = false;
        forms_testing::SetMsgBoxAnswerer(nullptr);
        forms_testing::SetAppPath(u"");
    }

    static ::アルベドめいん& main() { return *Forms::アルベドめいん; }
    static ::FormSub& result() { return *Forms::FormSub; }
    static QWidget* WindowOf(Form& form) { return form.impl().window; }
    static QPlainTextEdit* Input() { return WindowOf(main())->findChild<QPlainTextEdit*>(); }

    // The Qt widget of a control of the main window showing this text.
    template <class W>
    static W* Shown(const char* text) {
        for (W* w : WindowOf(main())->findChildren<W*>()) {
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

    std::filesystem::path Folder() const { return folder_.path().toStdString(); }
    std::filesystem::path HistoryFolder() const { return Folder() / "History"; }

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

    std::vector<forms_testing::MsgBoxCall> boxes;

  private:
    QTemporaryDir folder_;
};
