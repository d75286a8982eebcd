// The result window's slide under the main window: out after a conversion, back on "結果非表示".

#include <cstdint>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "modules/whole_number.h"
#include "platform/win32/win32.h"

namespace {

constexpr int32_t kSlideStep = 30;  // twips a tick; the slide stops one step above the bottom

}  // namespace

void アルベドめいん::ShowResult() {
    auto& result = *Forms::FormSub;
    // Shown without taking the activation: the next key still goes to the input box.
    const auto show = [&result] {
        SetWindowPos(result.hWnd(), HWND_TOP, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    };
    if (mnuアニメ.Checked()) {
        result.Move(Left(), SaturatingSum(Top(), Height()), result.Width(), result.Height());
        show();
        return;
    }
    SlideOut = true;
    ZOrder();
    result.Move(Left(), Top(), result.Width(), result.Height());
    show();
    ZOrder();  // the result window starts hidden behind this one
    Timer1.SetEnabled(true);
}

void アルベドめいん::Cmd小窓_Click() {
    SlideOut = false;
    Timer1.SetEnabled(true);
}

void アルベドめいん::Timer1_Timer() {
    // Keep the result window behind; a raise without activation leaves the focus where it is.
    SetWindowPos(hWnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const int32_t line = SaturatingSum(Top(), Height()) - kSlideStep;
    auto& result = *Forms::FormSub;
    if (SlideOut) {
        if (result.Top() >= line) {
            Timer1.SetEnabled(false);
        } else {
            result.SetTop(result.Top() + kSlideStep);
        }
    } else if (result.Top() <= line) {
        result.Hide();
        Timer1.SetEnabled(false);
    } else {
        result.SetTop(result.Top() - kSlideStep);
    }
}
