// Window procedures: a chain per window, ending in the toolkit's own procedure.

#include <vector>

#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/registry.h"
#include "platform/seam/platform_seam.h"
#include "platform/win32/win32.h"

using namespace forms_detail;

namespace {

constexpr int32_t kFirstProc = 0x00401000;  // procedure values, 16 apart
constexpr int32_t kProcStep = 16;

std::vector<WindowProc>& Procs() {
    static std::vector<WindowProc> procs;
    return procs;
}

// Turns a value from AddressOf back into its procedure: 0x00401020 is 32 past the first, so index
// 2. A value below the first, between two steps (0x00401008) or past the end of the list gives
// nullptr.
WindowProc ProcFrom(int32_t value) {
    const int32_t index = (value - kFirstProc) / kProcStep;
    if (value < kFirstProc || (value - kFirstProc) % kProcStep != 0 ||
        index >= int32_t(Procs().size())) {
        return nullptr;
    }
    return Procs()[size_t(index)];
}

}  // namespace

// Looks for the procedure before adding it, so that it keeps one value. Entries are never removed
// or moved to another index, so a value once given stays good.
int32_t AddressOf(WindowProc proc) {
    std::vector<WindowProc>& procs = Procs();
    for (size_t i = 0; i < procs.size(); ++i) {
        if (procs[i] == proc) {
            return kFirstProc + int32_t(i) * kProcStep;
        }
    }
    procs.push_back(proc);
    return kFirstProc + int32_t(procs.size() - 1) * kProcStep;
}

int32_t SetWindowLongA(int32_t hWnd, int32_t nIndex, int32_t dwNewLong) {
    platform_seam::Observed().SetWindowLongA(hWnd, nIndex, dwNewLong);
    Form* form = FormFromHwnd(hWnd);
    // A value that stands for no known procedure is refused here, which keeps the present chain in
    // place.
    if (!form || nIndex != GWL_WNDPROC || !ProcFrom(dwNewLong)) {
        return 0;
    }
    // The caller needs this value to pass messages on to the procedure it replaced, through
    // CallWindowProcA.
    const int32_t previous = forms_detail::ImplOf(*form).wndProc;
    forms_detail::ImplOf(*form).wndProc = dwNewLong;
    return previous;
}

int32_t CallWindowProcA(int32_t lpPrevWndFunc, int32_t hWnd, int32_t uMsg, int32_t wParam,
                        int32_t lParam) {
    const WindowProc proc = ProcFrom(lpPrevWndFunc);
    return proc ? proc(hWnd, uMsg, wParam, lParam) : 0;
}

// Enters the chain at the procedure installed last and returns its result; earlier ones run only
// if it calls them with CallWindowProcA.
int32_t SendMessageA(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    Form* form = FormFromHwnd(hWnd);
    return form ? CallWindowProcA(forms_detail::ImplOf(*form).wndProc, hWnd, uMsg, wParam, lParam)
                : 0;
}

// Raises the form's Resize event for WM_SIZE if a handler is set; every other message ends here
// with 0.
int32_t forms_detail::ToolkitWindowProc(int32_t hWnd, int32_t uMsg, int32_t, int32_t) {
    Form* form = FormFromHwnd(hWnd);
    if (form && uMsg == WM_SIZE && form->Resize) {
        form->Resize();
    }
    return 0;
}
