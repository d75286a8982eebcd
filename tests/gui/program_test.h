#pragma once
// The program's main and result windows started as the program starts them, each test in a
// program folder of its own, with a notification area and no animation, every call it makes of
// the platform recorded.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "driver.h"
#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "platform/testing/recording.h"
#include "platform/win32/win32.h"

class ProgramTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // As main() starts the program: the main window is loaded and shown.
    static ::アルベドめいん& Start();
    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    // The path's bytes: UTF-8 names, or any bytes where the system names files by bytes.
    static std::filesystem::path FileName(const std::string& path) {
        return std::filesystem::path(std::u8string(path.begin(), path.end()));
    }
    static void PutFile(const std::string& path, const std::string& bytes);
    static bool Topmost(Form& form) { return driver::Topmost(form); }

    static std::vector<recording::MsgBoxCall> Boxes() {
        return recording::CallsOf<recording::MsgBoxCall>();
    }
    // The test's platform may have no notification area: the recording gives one.
    using TrayCall = recording::NotifyIconCall;
    static std::vector<TrayCall> TrayCalls() { return recording::CallsOf<TrayCall>(); }
    static int TrayIconsPlaced() { return int(recording::PlacedTrayIcons().size()); }
    // Runs inside each notification-area call, before it acts.
    static void OnTrayCall(std::function<void(const TrayCall&)> action);

  private:
    std::string folder_;
};
