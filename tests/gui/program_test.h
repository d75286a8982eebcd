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
#include "platform/forms/form_impl.h"

// The offscreen platform has no notification area, so the test program is linked with one of
// its own in front of the toolkit's (fake_tray.cpp): it places and removes icons by the record
// and remembers every call.
namespace fake_tray {
struct Call {
    int32_t message;
    int32_t hWnd;
    int32_t uID;
    int32_t flags;
    std::string tip;  // up to the first NUL
};
const std::vector<Call>& Calls();
int Placed();  // icons in the notification area now
void Reset();
inline std::function<void(const Call&)> OnCall;  // runs inside the call
}  // namespace fake_tray

class ProgramTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // As main() starts the program: the main window is loaded and shown.
    static ::アルベドめいん& Start();
    const std::string& Folder() const { return folder_; }
    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    static void PutFile(const std::string& path, const std::string& bytes);

    static QWidget* WidgetOf(Form& form) { return form.impl().window; }
    static bool Topmost(Form& form) {
        return WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
    // The action of a menu item, by the caption of its menu ("" for the hidden one) and its own.
    static QAction* ActionOf(Form& form, const char* menu, const char* item);

    std::vector<forms_testing::MsgBoxCall> boxes_;

  private:
    std::string folder_;
};
