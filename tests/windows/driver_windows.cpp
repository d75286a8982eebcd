#include "tests/gui/driver.h"

#include "end_of_tests.h"

#include "platform/windows/detail/form_impl.h"
#include "platform/windows/detail/native.h"

void driver::ProcessEvents() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    forms_detail::DestroyBuried();
}

bool driver::Topmost(Form& form) {
    const HWND window = forms_detail::FromHandle<HWND>(form.hWnd());
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void DestroyWindowsLeft() {
    forms_detail::DestroyAllForms();
}
