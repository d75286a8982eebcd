// The result window's own behaviour: the result text's commands, Esc, and its resize, which
// drives the main window while the result window is the active one.

#include <cstdint>

#include "forms/FormSub.h"
#include "forms/text_commands.h"
#include "forms/window_pair.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/whole_number.h"

namespace {}  // namespace

// Form_Resize moves the main window only while this flag is 1.
void FormSub::Form_Activate() {
    Module1.ActiveFormFlag = 1;
}

void FormSub::Form_Resize() {
    // Only the active window drives the other.
    if (Module1.ActiveFormFlag == 1) {
        auto& main = *Forms::アルベドめいん;
        main.SetHeight(SaturatingSum(Height(), kPairHeightDifference));
        main.SetWidth(Width());
        // Puts the main window's bottom edge at this window's top. The main height must be set
        // first, because it is read back here. With Top at 5000 and a main height of 3000 the
        // result is 2000; with Top at 2000 it would be -1000, so the main window goes to 0.
        const int32_t top = SaturatingSum(Top(), -main.Height());
        main.SetTop(top <= 0 ? 0 : top);
    }
    StatusLbl.SetWidth(ScaleWidth());
    // The rule below is placed from this top, so the status line must move first.
    StatusLbl.SetTop(ScaleHeight() - StatusLbl.Height());
    Line1.SetX2(ScaleWidth());
    Line1.SetY1(StatusLbl.Top() - kRuleAboveStatus);
    Line1.SetY2(StatusLbl.Top() - kRuleAboveStatus);
}

// The key is taken by value, so the handlers that call this leave KeyAscii unchanged.
void FormSub::HideOnEsc(int KeyAscii) {
    if (KeyAscii == vbKeyEscape) {
        SetVisible(false);
    }
}

void FormSub::Form_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::TxtMain_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::CmdCopy_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::CmdClear_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::Chkアニメ_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::Chk手前表示_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::Chk常駐_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::Chkカタカナ_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}
void FormSub::Chk位置_KeyPress(int& KeyAscii) {
    HideOnEsc(KeyAscii);
}

void FormSub::TxtMain_KeyDown(int& KeyCode, int Shift) {
    // Shift must equal the Ctrl mask exactly, so Ctrl+Shift+A does not select.
    if (Shift == vbCtrlMask && KeyCode == vbKeyA) {
        // A zero code stops the text box from handling the key itself.
        KeyCode = 0;
        SelectAllText(TxtMain);
    }
}

void FormSub::TxtMain_DblClick() {
    SelectAllText(TxtMain);
}

void FormSub::CmdCopy_Click() {
    CopyText(TxtMain);
}

void FormSub::CmdClear_Click() {
    TxtMain.SetText(u"");
}
