#include <algorithm>
#include <string>
#include <string_view>

#include "forms/FormSub.h"
#include "forms/settings_keys.h"
#include "forms/window_pair.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"
#include "modules/whole_number.h"
#include "platform/win32/win32.h"
#include "reading/kanji_reading.h"

namespace {

int BoxValueOf(const Menu& item) {
    return item.Checked() ? vbChecked : vbUnchecked;
}

// Only these two spellings name a program; "Exe" is loaded like any other text file.
bool NamesProgram(const std::filesystem::path& path) {
    const auto& name = path.native();  // bytes, or UTF-16 on Windows
    const auto endsWith = [&name](std::string_view tail) {
        return name.size() >= tail.size() &&
               std::equal(tail.begin(), tail.end(), name.end() - tail.size());
    };
    return endsWith("exe") || endsWith("EXE");
}

}  // namespace

void アルベドめいん::Form_Load() {
    HookMainWindow();
    SetWidth(kLeastWidth);
    SetHeight(kLeastHeight);
    SetTop((Screen.Height() - Height()) / 2);
    SetLeft((Screen.Width() - Width()) / 2);
    SetCaption(Caption() + u" Ver " + WholeNumberText(App.Major()) + u"." +
               WholeNumberText(App.Minor()));
    Module2.StatusTarget = &StatusLbl;
    Module2.MainMenuHandle = GetMenu(hWnd());
    RemoveStaleWrites();
    LoadSettings();
    // Without the analyser the kanji option keeps its saved value, greyed; its hint says what to
    // install.
    mnu漢字.SetEnabled(ReadingAvailable());
    ZoomOpen(hWnd());

    ::FormSub& sub = *Forms::FormSub;
    sub.SetVisible(false);
    // The boxes start at 0, so the Clicks run for the options that are on and apply them.
    for (const OptionEntry& option : kOptions) {
        (sub.*option.box).SetValue(BoxValueOf(this->*option.item));
    }

    // LoadFileIntoInput ignores a name that is no existing file; quotes stay part of the name.
    const std::filesystem::path file = Command();
    if (!file.empty() && !NamesProgram(file)) {
        LoadFileIntoInput(file);
    }
    sub.Hide();
}
