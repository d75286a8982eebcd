#include "platform/forms/program.h"

#include "platform/windows/detail/form_impl.h"

using namespace forms_detail;

void ChooseDisplayPlatform() {}  // one window system here

// No IsDialogMessage: it would take Enter, Esc, Tab and the arrows before the controls' own
// KeyDown and KeyPress; the toolkit moves the focus on Tab itself.
int RunProgram(int, char**, const std::function<void()>& start) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    SetQuitWhenNoForms(true);
    start();
    MSG msg{};
    if (AnyFormLoaded()) {
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            DestroyUnloadedForms();
        }
    }
    DestroyAllForms();
    return int(msg.wParam);
}
