#include <utility>

#include "forms/FormSub.h"
#include "forms/settings_keys.h"
#include "forms/アルベドめいん.h"
#include "modules/Module2.h"

namespace {

// Sets the option's value, the main menu item, then its twin in the notification-area menu.
bool Mirror(const CheckBox& box, Menu& item, Menu& twin) {
    const bool on = box.Value() == vbChecked;
    item.SetChecked(on);
    twin.SetChecked(on);
    return on;
}

// The menu items already hold the option and its effect is in place, so no Click runs.
void TakeQuietly(CheckBox& box, const Menu& twin) {
    auto click = std::exchange(box.Click, nullptr);
    box.SetValue(twin.Checked() ? vbChecked : vbUnchecked);
    box.Click = std::move(click);
}

}  // namespace

// A window made again after its close box takes the options from the twins, which follow the
// boxes. At start-up they are still all unchecked, so the boxes stay at 0 and start-up's own
// assignments raise the Clicks that apply the options once.
void FormSub::Form_Load() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    for (const OptionEntry& option : kOptions) {
        TakeQuietly(this->*option.box, main.*option.twin);
    }
}

void FormSub::Chkアニメ_Click() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    Mirror(Chkアニメ, main.mnuアニメ, main.mnu隠しアニメ);
}

void FormSub::Chk手前表示_Click() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    const int32_t mode = Mirror(Chk手前表示, main.mnu最前面, main.mnu隠し最前面) ? -1 : 0;
    SetTopmost(main, mode);
    // A hidden result window gets the option when the convert command next shows it.
    if (Visible()) {
        SetTopmost(*this, mode);
    }
}

void FormSub::Chk常駐_Click() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    if (Mirror(Chk常駐, main.mnu常駐, main.mnu隠し常駐)) {
        TrayAddIcon();
    } else {
        TrayDeleteIcon();
    }
}

void FormSub::Chkカタカナ_Click() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    Mirror(Chkカタカナ, main.mnuカタカナ, main.mnu隠しカタカナ);
}

void FormSub::Chk位置_Click() {
    ::アルベドめいん& main = *Forms::アルベドめいん;
    Mirror(Chk位置, main.mnu位置, main.mnu隠し位置);
}
