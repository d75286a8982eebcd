#pragma once
// The platform as the tests see it: every call the program makes of it that the seam observes,
// recorded in order with its arguments, and the answers a test gives in place of the system's.
// Installed by the test program's main over whichever backend it links; Reset before each test.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"

namespace recording {

using platform_seam::TrayIcon;

// The calls, as the program made them.
struct MsgBoxCall {
    std::u16string Prompt;
    int Buttons;
    std::u16string Title;  // the application's when the program gave none
};
struct AnimationCall {
    int32_t hWnd;
    int32_t idAni;
    std::optional<RECT> from;  // nothing for a null pointer
    std::optional<RECT> to;
};
struct NotifyIconCall {
    int32_t dwMessage;
    TrayIcon record;
};
struct WindowLongCall {
    int32_t hWnd;
    int32_t nIndex;
    int32_t dwNewLong;
};
struct ProfileWriteCall {
    std::optional<std::string> section;  // the bytes given, nothing for a null pointer
    std::optional<std::string> key;
    std::optional<std::string> value;
    std::string path;
};
using Call =
    std::variant<MsgBoxCall, AnimationCall, NotifyIconCall, WindowLongCall, ProfileWriteCall>;

// Every call since the test began (or since ForgetCalls), in order.
const std::vector<Call>& Calls();
template <class Kind>
std::vector<Kind> CallsOf() {
    std::vector<Kind> kind;
    for (const Call& call : Calls()) {
        if (const Kind* k = std::get_if<Kind>(&call)) {
            kind.push_back(*k);
        }
    }
    return kind;
}
void ForgetCalls();

// Runs inside every call, once it is recorded and before it acts: a test acting in the middle
// of one (a signal during the closing animation).
void OnCall(std::function<void(const Call&)> action);

// A message box shows nothing: it is answered, by default with vbOK.
void AnswerMsgBox(std::function<int(const MsgBoxCall&)> answer);

// Answers in place of the system's, each until the next Reset.
void GiveProgramFolder(const std::filesystem::path& folder);  // App.Path and the two others
void GiveExecutableFolder(const std::filesystem::path& folder);
void GiveCommandLine(std::vector<std::filesystem::path> arguments);
// The backend places its icons in the area that comes, or keeps them waiting for one; with no
// real area they are only listed.
void GiveNotificationArea(bool present);
void GiveAnimationDuration(int milliseconds);  // DrawAnimatedRects; 0 draws nothing
// Randomize seeds with it, and the generator starts from it now.
void GiveRandomSeed(uint32_t seed);

// The icons in a notification area now, by window, then uID: the backend's own list.
std::vector<TrayIcon> PlacedTrayIcons();

// No call recorded, no action, every answer the system's again, boxes answered with vbOK.
void Reset();
// Puts the recording in front of the backend, once, before the first test.
void Install();

}  // namespace recording
