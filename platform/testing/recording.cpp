/*
 * Keeps in one Recorder both the calls a backend reports and the answers a test has set, and hands
 * those answers back when the backend asks. The free functions read or change that one object,
 * which the backend reaches only once Install has put it into the seam. A reported call is first
 * added to the list, then passed to the test's action and, for a message box, answered. The
 * notification area takes one more step: the backend is told when its answer is given or
 * withdrawn.
 */
#include "platform/testing/recording.h"

#include <utility>

#include "platform/forms/app.h"

namespace recording {

namespace {

// Copies the text, since the caller's pointer need not outlast the call, and keeps a null pointer
// apart from an empty string.
std::optional<std::string> Bytes(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<RECT> RectAt(const RECT* rect) {
    return rect ? std::optional<RECT>(*rect) : std::nullopt;
}

class Recorder final : public platform_seam::Observer {
  public:
    std::vector<Call> calls;
    std::function<void(const Call&)> action;
    std::function<int(const MsgBoxCall&)> answer;
    // From here down, an empty optional passes the question on to the system.
    std::optional<std::filesystem::path> programFolder;
    std::optional<std::filesystem::path> executableFolder;
    std::optional<std::vector<std::filesystem::path>> arguments;
    std::optional<bool> notificationArea;
    std::optional<int> animationMilliseconds;
    std::optional<uint32_t> seed;

    std::optional<int> MsgBox(const std::u16string& prompt, int buttons,
                              const std::u16string& title) override {
        const MsgBoxCall call{prompt, buttons, title};
        Record(call);
        // Always a value, never nullopt, so no real box can open and block the tests. The answer
        // is asked for after Record, so the test's action has already run.
        return answer ? answer(call) : vbOK;
    }
    void DrawAnimatedRects(int32_t hWnd, int32_t idAni, const RECT* from, const RECT* to) override {
        Record(AnimationCall{hWnd, idAni, RectAt(from), RectAt(to)});
    }
    void Shell_NotifyIconA(int32_t dwMessage, const TrayIcon& record) override {
        Record(NotifyIconCall{dwMessage, record});
    }
    void SetWindowLongA(int32_t hWnd, int32_t nIndex, int32_t dwNewLong) override {
        Record(WindowLongCall{hWnd, nIndex, dwNewLong});
    }
    void WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                    const char* path) override {
        // Unlike the other three, a null path is recorded as an empty string.
        Record(ProfileWriteCall{Bytes(section), Bytes(key), Bytes(value), path ? path : ""});
    }

    std::optional<std::filesystem::path> ProgramFolder() override { return programFolder; }
    std::optional<std::filesystem::path> ExecutableFolder() override { return executableFolder; }
    std::optional<std::vector<std::filesystem::path>> CommandArguments() override {
        return arguments;
    }
    std::optional<bool> NotificationArea() override { return notificationArea; }
    std::optional<int> AnimationMilliseconds() override { return animationMilliseconds; }
    std::optional<uint32_t> RandomSeed() override { return seed; }

  private:
    void Record(Call call) {
        calls.push_back(std::move(call));
        if (action) {
            // A nested call may grow the vector and move its elements, which would leave a
            // reference to the last one dangling; hence the copy.
            const Call recorded = calls.back();  // the action may record calls of its own
            action(recorded);
        }
    }
};

// Never destroyed: a window that outlives the static objects still tells it of its calls.
Recorder& The() {
    static auto* recorder = new Recorder;
    return *recorder;
}

}  // namespace

// The reference is to the live list: it grows with later calls and is emptied by ForgetCalls and
// Reset. Copy it to compare before and after.
const std::vector<Call>& Calls() {
    return The().calls;
}

void ForgetCalls() {
    The().calls.clear();
}

void OnCall(std::function<void(const Call&)> action) {
    The().action = std::move(action);
}

void AnswerMsgBox(std::function<int(const MsgBoxCall&)> answer) {
    The().answer = std::move(answer);
}

void GiveProgramFolder(const std::filesystem::path& folder) {
    The().programFolder = folder;
}

void GiveExecutableFolder(const std::filesystem::path& folder) {
    The().executableFolder = folder;
}

void GiveCommandLine(std::vector<std::filesystem::path> arguments) {
    The().arguments = std::move(arguments);
}

void GiveNotificationArea(bool present) {
    The().notificationArea = present;
    // Told after the value is stored, since the backend asks for it again.
    platform_seam::AnswersChanged();
}

void GiveAnimationDuration(int milliseconds) {
    The().animationMilliseconds = milliseconds;
}

void GiveRandomSeed(uint32_t seed) {
    The().seed = seed;
    // Must follow the store above, so that Randomize finds the new seed.
    Randomize();
}

std::vector<TrayIcon> PlacedTrayIcons() {
    return platform_seam::PlacedTrayIcons();
}

void Reset() {
    Recorder& r = The();
    // Noted before the fields are cleared, as the answer is gone by the time it is needed below.
    const bool areaGiven = r.notificationArea.has_value();
    r.calls.clear();
    r.action = nullptr;
    r.answer = nullptr;
    r.programFolder.reset();
    r.executableFolder.reset();
    r.arguments.reset();
    r.notificationArea.reset();
    r.animationMilliseconds.reset();
    r.seed.reset();
    // Comes last, so that the backend asks again when the test's answer is already withdrawn.
    // Without a given area nothing has changed for it, and the call is spared.
    if (areaGiven) {
        platform_seam::AnswersChanged();
    }
}

void Install() {
    platform_seam::Install(&The());
}

}  // namespace recording
