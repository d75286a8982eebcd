#pragma once
// The program's main and result windows for the tests of the window services, each test starting
// from freshly loaded windows and the module state of a new run.

#include <gtest/gtest.h>

#include <filesystem>

#include "driver.h"
#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "fresh_folder.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "modules/module_state.h"
#include "platform/forms/forms.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"
#include "resources/menu_hints.h"

class WindowServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        recording::GiveAnimationDuration(0);
        recording::GiveProgramFolder(folder_);
        RegisterStringTable(MenuHints());
        ResetModuleState();
        main_ = &*Forms::アルベドめいん;
        // Start-up hooks the main window and takes the references of the menu hints; done here
        // for as long as the main window's Load does not.
        if (Module2.PrevWndProc == 0) {
            HookMainWindow();
            Module2.StatusTarget = &main_->StatusLbl;
            Module2.MainMenuHandle = GetMenu(main_->hWnd());
        }
    }

    void TearDown() override {
        Forms::FormSub.Unload();
        Forms::アルベドめいん.Unload();
        driver::ProcessEvents();  // the unloaded windows are destroyed
        ResetModuleState();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    アルベドめいん& Main() { return *main_; }
    int32_t Send(int32_t message, int32_t wParam, int32_t lParam) {
        return SendMessageA(main_->hWnd(), message, wParam, lParam);
    }
    int32_t SendTray(int32_t mouseMessage) { return Send(kTrayCallbackMessage, 1, mouseMessage); }

  private:
    std::filesystem::path folder_ = MakeFreshFolder();
    アルベドめいん* main_ = nullptr;
};
