#pragma once
// The version window opened over the main window, its stars seeded alike in every test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "driver.h"
#include "forms/frmVersion.h"
#include "forms/アルベドめいん.h"
#include "fresh_folder.h"
#include "platform/testing/recording.h"

inline constexpr uint32_t kVersionSeed = 20240601;

class VersionWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        recording::GiveAnimationDuration(0);
        recording::GiveProgramFolder(folder_);
        // Load seeds afresh from the clock: what these tests check holds for every seed.
        recording::GiveRandomSeed(kVersionSeed);
    }
    void TearDown() override {
        Forms::frmVersion.Unload();
        Forms::アルベドめいん.Unload();
        driver::ProcessEvents();  // the unloaded windows are destroyed
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static frmVersion& Open() {
        Forms::アルベドめいん->Show();
        Forms::frmVersion->Show();
        return *Forms::frmVersion;
    }
    // Opened with its own timers stopped, for tests that drive the handlers one tick at a time.
    static frmVersion& OpenStill() {
        frmVersion& version = Open();
        version.Timer1.SetEnabled(false);
        version.Timer2.SetEnabled(false);
        return version;
    }
    static void Rise(frmVersion& version) {
        while (version.lblVersion.Top() > 270) {
            version.Timer1.Timer();
        }
    }

  private:
    std::filesystem::path folder_ = MakeFreshFolder();
};
