// The main window's side of the pair of windows: it lays out the controls of both, and while it
// is the active one it sizes the result window and hangs it under its bottom edge.

#include <cstdint>

#include "forms/FormSub.h"
#include "forms/window_pair.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/whole_number.h"

namespace {

constexpr int32_t kSpaceAround = 180 + 180 + 250;  // beside the text box and the frame
constexpr int32_t kBoxToFrame = 180;
constexpr int32_t kSpaceBelowInput = 990;
constexpr int32_t kResultBoxShorter = 30;

}  // namespace

void アルベドめいん::Form_Activate() {
    Module1.ActiveFormFlag = 0;
}

void アルベドめいん::Form_Resize() {
    if (WindowState() == vbMinimized) {
        return;  // the result window keeps its place and visibility
    }
    // A size change the window system reports after shutdown must not make the result window
    // again, which would keep the program running.
    if (ShutdownDone) {
        return;
    }
    // A result window closed with its close box is made again here.
    ::FormSub& sub = *Forms::FormSub;
    if (Width() >= kLeastWidth) {
        TxtMain.SetWidth(Width() - (Frame1.Width() + kSpaceAround));
        Frame1.SetLeft(TxtMain.Left() + TxtMain.Width() + kBoxToFrame);
        sub.TxtMain.SetWidth(Width() - (Frame1.Width() + kSpaceAround));
        sub.Frame1.SetLeft(TxtMain.Left() + TxtMain.Width() + kBoxToFrame);
        Line1.SetX2(ScaleWidth());
    }
    if (Height() >= kLeastHeight) {
        TxtMain.SetHeight(Height() - TxtMain.Top() - kSpaceBelowInput);
        sub.TxtMain.SetHeight(Height() - TxtMain.Top() - kSpaceBelowInput - kResultBoxShorter);
    }
    // Only the active window drives the other; its left is the docking's.
    if (Module1.ActiveFormFlag == 0) {
        sub.SetTop(SaturatingSum(Top(), Height()));
        sub.SetHeight(Height() - kPairHeightDifference);
        sub.SetWidth(Width());
    }
    StatusLbl.SetWidth(ScaleWidth());
    StatusLbl.SetTop(ScaleHeight() - StatusLbl.Height());
    Line2.SetX2(ScaleWidth());
    Line2.SetY1(StatusLbl.Top() - kRuleAboveStatus);
    Line2.SetY2(StatusLbl.Top() - kRuleAboveStatus);
}
