#include "platform/forms/program.h"

#include <cstdio>

#include "platform/windows/detail/form_impl.h"

using namespace forms_detail;

void ChooseDisplayPlatform() {}  // one window system here

namespace {

// Wine without a display makes no window: the program says so in one line and ends.
bool WindowsCanBeMade() {
    HWND probe = CreateWindowExW(0, FormClassName(), L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!probe) {
        return false;
    }
    DestroyWindow(probe);
    return true;
}

}  // namespace

// No IsDialogMessage: it would take Enter, Esc, Tab and the arrows before the controls' own
// KeyDown and KeyPress; the toolkit moves the focus on Tab itself.
int RunProgram(int, char**, const std::function<void()>& start) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    if (!WindowsCanBeMade()) {
        std::fputs("mojikaekko: ウィンドウを開けません / cannot open a window\n", stderr);
        return 1;
    }
    SetQuitWhenNoForms(true);
    start();
    MSG msg{};
    if (AnyFormLoaded()) {
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            DestroyBuried();
        }
    }
    DestroyAllForms();
    return int(msg.wParam);
}
