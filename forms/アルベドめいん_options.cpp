#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"

namespace {

// The check box is where an option changes: its Click sets both menu items and applies it.
void Toggle(const Menu& item, CheckBox& box) {
    box.SetValue(item.Checked() ? vbUnchecked : vbChecked);
}

}  // namespace

void アルベドめいん::mnuアニメ_Click() {
    Toggle(mnuアニメ, Forms::FormSub->Chkアニメ);
}

void アルベドめいん::mnu最前面_Click() {
    Toggle(mnu最前面, Forms::FormSub->Chk手前表示);
}

void アルベドめいん::mnu常駐_Click() {
    Toggle(mnu常駐, Forms::FormSub->Chk常駐);
}

void アルベドめいん::mnuカタカナ_Click() {
    Toggle(mnuカタカナ, Forms::FormSub->Chkカタカナ);
}

void アルベドめいん::mnu位置_Click() {
    Toggle(mnu位置, Forms::FormSub->Chk位置);
}

void アルベドめいん::mnu隠しアニメ_Click() {
    mnuアニメ_Click();
}

void アルベドめいん::mnu隠し最前面_Click() {
    mnu最前面_Click();
}

void アルベドめいん::mnu隠し常駐_Click() {
    mnu常駐_Click();
}

void アルベドめいん::mnu隠しカタカナ_Click() {
    mnuカタカナ_Click();
}

void アルベドめいん::mnu隠し位置_Click() {
    mnu位置_Click();
}

// Beyond the five: the item is the option's value and the one place where it changes.
void アルベドめいん::mnu漢字_Click() {
    mnu漢字.SetChecked(!mnu漢字.Checked());
}
