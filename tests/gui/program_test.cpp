/*
 * Gives each test its surroundings and clears them away again. SetUp hands the recording a fresh
 * folder, an empty command line, no animation time and a notification area before Start shows the
 * main window. TearDown goes from the windows to the module state, the recording and the folder,
 * so nothing is reset while a window still stands.
 */
#include "program_test.h"

#include <filesystem>
#include <fstream>

#include "fresh_folder.h"
#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "modules/module_state.h"
#include "platform/ansi/utf8.h"
#include "platform/testing/recording.h"

void ProgramTest::SetUp() {
    folder_ = MakeFreshFolder().generic_string();
    recording::GiveProgramFolder(DecodeUtf8(folder_));
    recording::GiveCommandLine({});
    recording::GiveAnimationDuration(0);
    recording::GiveNotificationArea(true);
}

void ProgramTest::TearDown() {
    recording::OnCall(nullptr);  // it may hold a finished test's locals; shutdown removes the icon
    Forms::FormSub.Unload();
    Forms::アルベドめいん.Unload();
    driver::ProcessEvents();  // the unloaded windows are destroyed

    ResetModuleState();
    recording::Reset();

    // With an error code, a folder that cannot be removed does not throw and fail a finished test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ProgramTest::OnTrayCall(std::function<void(const TrayCall&)> action) {
    recording::OnCall([action = std::move(action)](const recording::Call& call) {
        if (const auto* tray = std::get_if<TrayCall>(&call)) {
            action(*tray);
        }
    });
}

::アルベドめいん& ProgramTest::Start() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    main.Show();
    return main;
}

void ProgramTest::PutFile(const std::string& path, const std::string& bytes) {
    std::ofstream(FileName(path), std::ios::binary) << bytes;
}
