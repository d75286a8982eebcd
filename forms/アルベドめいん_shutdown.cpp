// The end of the program, whatever closes the main window: the options and the geometry go to
// the settings file, the other windows and the notification-area icon go, and the window gets
// its own procedure back. Closing is never refused, with "常駐させる" on too.

#include <string>

#include "forms/FormSub.h"
#include "forms/frmHistory.h"
#include "forms/frmVersion.h"
#include "forms/settings_keys.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "modules/whole_number.h"

namespace {

std::u16string OptionText(const Menu& item) {
    return item.Checked() ? u"1" : u"0";
}

}  // namespace

void アルベドめいん::Form_QueryUnload() {
    // A key that cannot be written shows its own box; the next key is written all the same.
    const std::filesystem::path path = SettingsPath();
    for (const OptionEntry& option : kOptions) {
        WriteIni(kOptionSection, option.key, OptionText(this->*option.item), path);
    }
    const Menu& kanji = this->*kKanjiOption.item;
    if (kanji.Checked() || !ReadIni(kOptionSection, kKanjiOption.key, path).empty()) {
        WriteIni(kOptionSection, kKanjiOption.key, OptionText(kanji), path);
    }
    // A minimised window's measures are no place to open at: the saved ones stay.
    if (WindowState() != vbMinimized) {
        FormInfoRecord now;
        now.Top = Top();
        now.Left = Left();
        now.Height = Height();
        now.Width = Width();
        for (const PlaceEntry& place : kPlaceKeys) {
            WriteIni(kPlaceSection, place.key, WholeNumberText(now.*place.field), path);
        }
    }
    ZoomClose(hWnd());
    // A handle's Unload makes no window that is not loaded.
    Forms::FormSub.Unload();
    Forms::frmVersion.Unload();
    Forms::frmHistory.Unload();
    TrayDeleteIcon();
    UnhookMainWindow();
    ShutdownDone = true;
}

void アルベドめいん::Form_Unload() {
    if (!ShutdownDone) {
        UnhookMainWindow();
    }
}
