#include "forms/frmVersion.h"
#include "modules/Module2.h"

namespace {

// Enter and Esc: the same numbers as characters and as key codes.
bool ClosesTheWindow(int code) {
    return code == 13 || code == 27;
}

}  // namespace

void frmVersion::StopAndUnload() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    UnloadForm(*this);
}

void frmVersion::Form_KeyPress(int& KeyAscii) {
    if (ClosesTheWindow(KeyAscii)) {
        StopAndUnload();
    }
}

void frmVersion::Picture1_KeyPress(int& KeyAscii) {
    if (ClosesTheWindow(KeyAscii)) {
        StopAndUnload();
    }
}

void frmVersion::Picture1_KeyUp(int& KeyCode) {
    if (ClosesTheWindow(KeyCode)) {
        StopAndUnload();
    }
}

void frmVersion::lblOK_MouseDown() {
    lblOK.SetForeColor(SysColor(COLOR_HIGHLIGHT));
}

void frmVersion::lblOK_MouseUp() {
    lblOK.SetForeColor(SysColor(COLOR_WINDOW));
    StopAndUnload();
}

void frmVersion::Form_QueryUnload() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    SetTopmost(*this, 0);
}
