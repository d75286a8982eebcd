// Window procedures: the program's procedures and the system's ones it chains to, each known to
// the program by a 32-bit value; the system holds our dispatching procedure in front of a window
// while one of the program's is installed there.

#include <map>
#include <vector>

#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"
#include "platform/windows/detail/win32_bridge.h"

namespace {

constexpr int32_t kFirstProc = 0x00401000;  // procedure values, 16 apart
constexpr int32_t kProcStep = 16;

// Either the program's procedure or a system one.
struct Procedure {
    WindowProc program = nullptr;
    void* system = nullptr;
    bool operator==(const Procedure&) const = default;
};

std::vector<Procedure>& Procs() {
    static std::vector<Procedure> procs;
    return procs;
}

int32_t ValueOf(const Procedure& proc) {
    std::vector<Procedure>& procs = Procs();
    for (size_t i = 0; i < procs.size(); ++i) {
        if (procs[i] == proc) {
            return kFirstProc + int32_t(i) * kProcStep;
        }
    }
    procs.push_back(proc);
    return kFirstProc + int32_t(procs.size() - 1) * kProcStep;
}

const Procedure* ProcFrom(int32_t value) {
    const int32_t index = (value - kFirstProc) / kProcStep;
    if (value < kFirstProc || (value - kFirstProc) % kProcStep != 0 ||
        index >= int32_t(Procs().size())) {
        return nullptr;
    }
    return &Procs()[size_t(index)];
}

// The program's procedure of each window that has one.
std::map<int32_t, WindowProc>& Installed() {
    static std::map<int32_t, WindowProc> installed;
    return installed;
}

int32_t Dispatch(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    const auto found = Installed().find(hWnd);
    return found == Installed().end() ? 0 : found->second(hWnd, uMsg, wParam, lParam);
}

}  // namespace

int32_t AddressOf(WindowProc proc) {
    return ValueOf(Procedure{proc, nullptr});
}

int32_t SetWindowLongA(int32_t hWnd, int32_t nIndex, int32_t dwNewLong) {
    platform_seam::Observed().SetWindowLongA(hWnd, nIndex, dwNewLong);
    const Procedure* found = ProcFrom(dwNewLong);
    if (nIndex != GWL_WNDPROC || !found || !win32_bridge::IsProgramWindow(hWnd)) {
        return 0;
    }
    const Procedure next = *found;  // the table may grow below
    void* const dispatching = win32_bridge::DispatchingProc(&Dispatch);
    void* const current = win32_bridge::WindowProcOf(hWnd);
    const bool hooked = current == dispatching && Installed().contains(hWnd);
    const int32_t previous =
        ValueOf(hooked ? Procedure{Installed()[hWnd], nullptr} : Procedure{nullptr, current});
    if (next.program) {
        Installed()[hWnd] = next.program;
        if (!hooked) {
            win32_bridge::SetWindowProc(hWnd, dispatching);
        }
    } else {
        Installed().erase(hWnd);
        win32_bridge::SetWindowProc(hWnd, next.system);
    }
    return previous;
}

int32_t CallWindowProcA(int32_t lpPrevWndFunc, int32_t hWnd, int32_t uMsg, int32_t wParam,
                        int32_t lParam) {
    const Procedure* found = ProcFrom(lpPrevWndFunc);
    if (!found) {
        return 0;
    }
    const Procedure proc = *found;
    return proc.program ? proc.program(hWnd, uMsg, wParam, lParam)
                        : win32_bridge::CallSystemProc(proc.system, hWnd, uMsg, wParam, lParam);
}

int32_t SendMessageA(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    return win32_bridge::SendToWindow(hWnd, uMsg, wParam, lParam);
}
