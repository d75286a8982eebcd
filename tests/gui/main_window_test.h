/*
 * SetUp adds to the surroundings ProgramTest prepares: it starts the program and ends the test
 * early unless the main window becomes active, so that key presses have a window to go to. The
 * click helpers find controls by their captions through the driver, and the history helpers read
 * from the test's own program folder.
 */
#pragma once
// The main window as the program starts it, active, with the ways a person reaches its commands.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver.h"
#include "modules/Module1.h"
#include "program_test.h"

class MainWindowTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
        ASSERT_TRUE(driver::WaitActive(main()));
    }

    static ::アルベドめいん& main() { return *Forms::アルベドめいん; }
    static ::FormSub& result() { return *Forms::FormSub; }

    static void ClickConvert() { driver::Click(main(), u"変換開始"); }
    static void PressShiftEnter() {
        // The key press names no control, so the input box must have the focus first.
        main().TxtMain.SetFocus();
        driver::PressKey(vbKeyReturn, vbShiftMask);
    }
    static void ChooseDirection(int index) {
        driver::Click(main(), index == 0 ? u"日本語→アルベド語" : u"アルベド語→日本語");
    }

    std::filesystem::path FolderPath() const { return FileName(Folder()); }
    std::filesystem::path HistoryFolder() const { return FolderPath() / "History"; }

    static std::string Bytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The contents of the history files in number order.
    std::vector<std::string> HistoryFiles() const {
        std::vector<std::string> files;
        // Each number is tried by name, so gaps are skipped and the folder's own order plays no
        // part: with only files 0 and 2 present, the result has two entries, and index 1 is file
        // 2.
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
