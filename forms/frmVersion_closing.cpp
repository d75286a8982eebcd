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

// The release of the Enter that chose the menu item comes here too; only a key pressed in this
// window closes it on release.
void frmVersion::Picture1_KeyDown(int& KeyCode) {
    if (ClosesTheWindow(KeyCode)) {
        closingKeyDown_ = true;
    }
}

void frmVersion::Picture1_KeyUp(int& KeyCode) {
    if (ClosesTheWindow(KeyCode) && closingKeyDown_) {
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
