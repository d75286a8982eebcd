/*
 * Tells the program about itself and its surroundings on Windows: its folders and name, the
 * screen's size in twips and its command line; it also fills the clipboard and shows message
 * boxes. The program's folder, the command tail and message boxes are put to the seam first and go
 * to the system only when it gives no answer. The executable's name, the screen's size and the
 * clipboard do not ask it here.
 */
#include "platform/forms/app.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/windows/detail/command_tail.h"
#include "platform/windows/detail/control_events.h"
#include "platform/windows/detail/scale.h"
#include "platform/windows/detail/seam_answers.h"

using namespace forms_detail;

namespace {

std::filesystem::path ExecutableFile() {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
        // A name that does not fit is cut off and the buffer's full size returned, so only a
        // smaller length means a whole name. The buffer doubles until then, from 260 to 520 and
        // on. A failure returns 0 and gives an empty path.
        if (length < name.size()) {
            return std::filesystem::path(std::wstring(name.data(), length));
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace

// The original keeps its files beside itself.
std::filesystem::path AppInfo::Path() const {
    if (auto given = seam_answers::ProgramFolder()) {
        return *given;
    }
    return ExecutableFile().parent_path();
}

std::filesystem::path AppInfo::SettingsFolder() const {
    return Path();
}

std::filesystem::path AppInfo::DataFolder() const {
    return Path();
}

std::u16string AppInfo::EXEName() const {
    return ExecutableFile().stem().u16string();
}

int32_t ScreenInfo::Width() const {
    return ToTwips(GetSystemMetrics(SM_CXSCREEN));
}

int32_t ScreenInfo::Height() const {
    return ToTwips(GetSystemMetrics(SM_CYSCREEN));
}

int32_t ScreenInfo::TwipsPerPixelX() const {
    // An inch is 1440 twips: 96 dpi gives 15 and 144 dpi gives 10. The result is whole, so 168
    // dpi, at 8.57, is rounded to 9.
    return int32_t(std::lround(1440.0 / LogicalDpi()));
}

int32_t ScreenInfo::TwipsPerPixelY() const {
    return TwipsPerPixelX();
}

std::filesystem::path Command() {
    if (auto given = seam_answers::CommandTail()) {
        return std::filesystem::path(*given);
    }
    return std::filesystem::path(forms_detail::CommandTail(GetCommandLineW()));
}

namespace forms_detail {

// A name in quotes ends at the closing quote, any other at the first space or tab.
std::wstring CommandTail(const wchar_t* line) {
    // Drops the program's name and the blanks after it, leaving the rest as typed, quotes
    // included: "C:\a b\x.exe" /s gives /s.
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"') {
            ++line;
        }
        // Without a closing quote the line has ended here, and stepping on would pass its
        // terminator.
        if (*line == L'"') {
            ++line;
        }
    } else {
        while (*line && *line != L' ' && *line != L'\t') {
            ++line;
        }
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

}  // namespace forms_detail

namespace {

// Another program may hold the clipboard for a moment.
bool OpenTheClipboard() {
    // Tries ten times, 10 ms apart, so the calling thread can be held up for about 100 ms before
    // it gives up.
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (OpenClipboard(ParkingWindow())) {  // an owner: SetClipboardData needs one
            return true;
        }
        Sleep(10);
    }
    return false;
}

}  // namespace

bool ClipboardService::Clear() const {
    if (!OpenTheClipboard()) {
        return false;
    }
    const bool emptied = EmptyClipboard();
    // Each successful open needs its close, or other programs stay locked out of the clipboard.
    CloseClipboard();
    return emptied;
}

bool ClipboardService::SetText(const std::u16string& text) const {
    // SetClipboardData requires movable memory, and the text needs its terminator: three
    // characters take 8 bytes. Filling it before the clipboard is opened keeps the time it is held
    // short, and a failed allocation leaves the old contents alone.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    if (!memory) {
        return false;
    }
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(char16_t));
    GlobalUnlock(memory);
    if (!OpenTheClipboard()) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once this succeeds the system owns the memory and it must not be freed; only after a failure
    // is it still ours.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set) {
        GlobalFree(memory);
    }
    return set;
}

// Owned by the program's active window, so that it stays in front of it.
int MsgBox(const std::u16string& prompt, int buttons, const std::u16string& title) {
    // Filled in before the seam is asked, so that an observer gets the title the box would show.
    const std::u16string shownTitle = title.empty() ? App.Title() : title;
    if (auto answer = seam_answers::MsgBox(prompt, buttons, shownTitle)) {
        return *answer;
    }
    // Only the icon bits of the buttons are kept: 52 (48 + 4) becomes 48, a warning sign. The box
    // has just an OK button, so vbOK is the one result.
    MessageBoxW(GetActiveWindow(), Wide(prompt), Wide(shownTitle),
                UINT(buttons & 0x70) | MB_OK | MB_SETFOREGROUND);
    return vbOK;
}
