#pragma once
// Where the tests see into the platform, the same for every backend. A backend tells the
// installed observer of each call below before the call acts, and asks it each question below
// before it asks the system. The program installs none: every call goes straight on and every
// question goes to the system. The tests install platform/testing's recording.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct RECT;

namespace platform_seam {

// A notification-area icon as the program gave it: the callback message 0 without NIF_MESSAGE,
// the tip empty without NIF_TIP.
struct TrayIcon {
    int32_t hWnd;
    int32_t uID;
    int32_t uCallbackMessage;
    std::u16string tip;
    bool operator==(const TrayIcon&) const = default;
};

class Observer {
  public:
    virtual ~Observer() = default;

    // The calls the program makes, with their arguments as given. An answer from MsgBox (the
    // title already the application's when none was given) is the call's result: no box shows.
    virtual std::optional<int> MsgBox(const std::u16string& /*prompt*/, int /*buttons*/,
                                      const std::u16string& /*title*/) {
        return std::nullopt;
    }
    virtual void DrawAnimatedRects(int32_t /*hWnd*/, int32_t /*idAni*/, const RECT* /*from*/,
                                   const RECT* /*to*/) {}
    // Only a call with a readable record.
    virtual void Shell_NotifyIconA(int32_t /*dwMessage*/, const TrayIcon& /*record*/) {}
    virtual void SetWindowLongA(int32_t /*hWnd*/, int32_t /*nIndex*/, int32_t /*dwNewLong*/) {}
    virtual void WritePrivateProfileStringA(const char* /*section*/, const char* /*key*/,
                                            const char* /*value*/, const char* /*path*/) {}

    // The questions a backend asks the system; nothing: the system's answer.
    // App.Path, SettingsFolder and DataFolder alike.
    virtual std::optional<std::filesystem::path> ProgramFolder() { return std::nullopt; }
    // The folder the executable lies in, from which the three above are found.
    virtual std::optional<std::filesystem::path> ExecutableFolder() { return std::nullopt; }
    // The arguments after the program's name, as RunProgram was given them.
    virtual std::optional<std::vector<std::filesystem::path>> CommandArguments() {
        return std::nullopt;
    }
    virtual std::optional<bool> NotificationArea() { return std::nullopt; }  // whether there is one
    virtual std::optional<int> AnimationMilliseconds() { return std::nullopt; }  // 0: not drawn
    virtual std::optional<uint32_t> RandomSeed() {
        return std::nullopt;
    }  // Randomize: not the clock
};

// The installed observer; without one, one that sees nothing and answers nothing.
Observer& Observed();
// nullptr uninstalls; the caller keeps the observer alive while it is installed.
void Install(Observer* observer);

// Each backend defines these two.
// The icons in a notification area now, by window, then uID.
std::vector<TrayIcon> PlacedTrayIcons();
// The observer's answers changed: what the backend keeps of them is asked again (icons come or
// go with the notification area).
void AnswersChanged();

}  // namespace platform_seam
