#include "program_test.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "platform/ansi/utf8.h"
#include "platform/qt/detail/command_line.h"
#include "platform/win32/win32.h"
#include "tests/gui/module_state.h"

void ProgramTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "moji-gui-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    forms_testing::SetAppPath(DecodeUtf8(folder_));
    forms_detail::SetCommandLine({});
    boxes_.clear();
    trayCalls_.clear();
    forms_testing::SetMsgBoxAnswerer([this](const forms_testing::MsgBoxCall& call) {
        boxes_.push_back(call);
        return vbOK;
    });
    win32_testing::SetAnimationDuration(0);
    win32_testing::SetNotificationAreaAvailable(true);
    win32_testing::SetNotifyIconListener(
        [this](int32_t message, const win32_testing::TrayIcon& record) {
            trayCalls_.push_back({message, record});
            if (onTrayCall_) {
                onTrayCall_(trayCalls_.back());
            }
        });
}

void ProgramTest::TearDown() {
    onTrayCall_ = nullptr;  // it may hold a finished test's locals; shutdown removes the icon
    Forms::FormSub.Unload();
    Forms::アルベドめいん.Unload();
    QCoreApplication::processEvents();  // the unloaded windows are destroyed

    ResetModuleState();
    win32_testing::SetNotifyIconListener(nullptr);
    win32_testing::SetNotificationAreaAvailable(false);
    forms_testing::SetAppPath({});
    forms_detail::SetCommandLine({});
    forms_testing::SetMsgBoxAnswerer(nullptr);

    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

::アルベドめいん& ProgramTest::Start() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    main.Show();
    return main;
}

void ProgramTest::PutFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

QAction* ProgramTest::ActionOf(Form& form, const char* menu, const char* item) {
    for (QAction* action : WidgetOf(form)->findChildren<QAction*>()) {
        auto* owner = qobject_cast<QMenu*>(action->parent());
        if (owner && owner->menuAction()->text() == QString::fromUtf8(menu) &&
            action->text() == QString::fromUtf8(item)) {
            return action;
        }
    }
    ADD_FAILURE() << "no menu item " << item << " in " << menu;
    return nullptr;
}
