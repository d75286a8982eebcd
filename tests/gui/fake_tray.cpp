// Linked with --wrap in front of the toolkit's Shell_NotifyIconA (int32_t, const void*).

#include <cstring>
#include <set>
#include <utility>

#include "modules/Module2.h"
#include "platform/win32/win32.h"
#include "program_test.h"

namespace {

// Built on first use, so a tray call made during another file's static initialisation already
// finds a live list.
std::vector<fake_tray::Call>& CallList() {
    static std::vector<fake_tray::Call> calls;
    return calls;
}

std::set<std::pair<int32_t, int32_t>>& Icons() {
    static std::set<std::pair<int32_t, int32_t>> icons;
    return icons;
}

}  // namespace

const std::vector<fake_tray::Call>& fake_tray::Calls() {
    return CallList();
}

int fake_tray::Placed() {
    return int(Icons().size());
}

void fake_tray::Reset() {
    CallList().clear();
    Icons().clear();
    OnCall = nullptr;
}

// The C linkage keeps the name from being mangled a second time, since --wrap wants exactly
// __wrap_ followed by the toolkit's mangled symbol.
extern "C" int32_t __wrap__Z17Shell_NotifyIconAiPKv(int32_t message, const void* data) {
    TrayIconRecord record;
    std::memcpy(&record, data, sizeof record);
    const fake_tray::Call call{message, record.hWnd, record.uID, record.uFlags,
                               std::string(record.szTip, strnlen(record.szTip, 64))};
    CallList().push_back(call);
    // The call is listed before the hook runs but the icon set changes after it, so during an add
    // the hook sees the new call while Placed() still gives the old count.
    if (fake_tray::OnCall) {
        fake_tray::OnCall(call);
    }
    const std::pair key{record.hWnd, record.uID};
    switch (message) {
        case NIM_ADD:
            // An icon is one pair of window and id: adding the same pair again answers 0 and
            // leaves the count as it was.
            return Icons().insert(key).second ? 1 : 0;
        case NIM_DELETE:
            return Icons().erase(key) ? 1 : 0;
        default:
            return 0;
    }
}
