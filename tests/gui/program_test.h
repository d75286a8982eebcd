#pragma once
// The program's main and result windows started as the program starts them, each test in a
// program folder of its own, with a notification area it can watch and no box waiting for a
// person.

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/win32/win32.h"

class ProgramTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // As main() starts the program: the main window is loaded and shown.
    static ::アルベドめいん& Start();
    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    static void PutFile(const std::string& path, const std::string& bytes);

    static QWidget* WidgetOf(Form& form) { return forms_detail::ImplOf(form).window; }
    static bool Topmost(Form& form) {
        return WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
    // The action of a menu item, by the caption of its menu ("" for the hidden one) and its own.
    static QAction* ActionOf(Form& form, const char* menu, const char* item);

    // The offscreen platform has no notification area: the toolkit is told to assume one, and
    // every call the program makes is kept.
    struct TrayCall {
        int32_t message;
        win32_testing::TrayIcon record;
    };
    static int TrayIconsPlaced() { return int(win32_testing::TrayIcons().size()); }

    std::vector<forms_testing::MsgBoxCall> boxes_;
    std::vector<TrayCall> trayCalls_;
    std::function<void(const TrayCall&)> onTrayCall_;  // runs inside the call

  private:
    std::string folder_;
};
