#pragma once
// The program's main and result windows started as the program starts them, each test in a
// program folder of its own, with a notification area and no animation, every call it makes of
// the platform recorded.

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
    static void PutFile(const std::string& path, const std::string& bytes);

    static QWidget* WidgetOf(Form& form) { return forms_detail::ImplOf(form).window; }
    static bool Topmost(Form& form) {
        return WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
    // The action of a menu item, by the caption of its menu ("" for the hidden one) and its own.
    static QAction* ActionOf(Form& form, const char* menu, const char* item);

    static std::vector<recording::MsgBoxCall> Boxes() {
        return recording::CallsOf<recording::MsgBoxCall>();
    }
    // The offscreen platform has no notification area: the recording gives one.
    using TrayCall = recording::NotifyIconCall;
    static std::vector<TrayCall> TrayCalls() { return recording::CallsOf<TrayCall>(); }
    static int TrayIconsPlaced() { return int(recording::PlacedTrayIcons().size()); }
    // Runs inside each notification-area call, before it acts.
    static void OnTrayCall(std::function<void(const TrayCall&)> action);

  private:
    std::string folder_;
};
