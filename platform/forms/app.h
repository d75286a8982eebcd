#pragma once
// Program services: folder, name, title and version, screen, command line, clipboard, message
// box, string table, random numbers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppInfo {
    // The executable's folder without a final separator: the bytes the system names it by,
    // whatever their encoding.
    std::filesystem::path Path() const;
    // Where the program keeps its settings and its data. An installed copy (its install step
    // wrote share/mojikaekko/installed beside its bin folder) keeps them in the user's folders,
    // $XDG_CONFIG_HOME/mojikaekko (else ~/.config/mojikaekko) and $XDG_DATA_HOME/mojikaekko
    // (else ~/.local/share/mojikaekko), made on demand; any other copy keeps both in Path().
    std::filesystem::path SettingsFolder() const;
    std::filesystem::path DataFolder() const;
    std::u16string EXEName() const;  // the executable's base name without extension
    std::u16string Title() const;    // "もじかえっこ"
    int Major() const;
    int Minor() const;
    int Revision() const;
};
inline constexpr AppInfo App;

struct ScreenInfo {
    int32_t Width() const;  // twips
    int32_t Height() const;
    int32_t TwipsPerPixelX() const;
    int32_t TwipsPerPixelY() const;
};
inline constexpr ScreenInfo Screen;

// The command-line text: the arguments after the program's name joined by single spaces, as
// the bytes they were given in (a path on Linux is bytes, in whatever encoding).
std::filesystem::path Command();

struct ClipboardService {
    bool Clear() const;  // false when the clipboard is not available
    bool SetText(const std::u16string& text) const;
};
inline constexpr ClipboardService Clipboard;

// Message box icons
inline constexpr int vbCritical = 0x10;
inline constexpr int vbExclamation = 0x30;
inline constexpr int vbInformation = 0x40;
inline constexpr int vbOK = 1;

// A box with one OK button; an empty title gives the application's title. Returns vbOK.
int MsgBox(const std::u16string& prompt, int buttons = 0, const std::u16string& title = {});

// The string table, registered once at start.
void RegisterStringTable(std::vector<std::pair<int, std::u16string>> strings);
std::optional<std::u16string> LoadResString(int id);  // nothing for a missing number

// Random numbers in [0, 1), single precision.
float Rnd();
void Randomize();  // seeds from the clock
