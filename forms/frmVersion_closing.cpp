#include "forms/frmVersion.h"
#include "modules/Module2.h"

namespace {

bool ClosesTheWindow(int code) {
    return code == vbKeyReturn || code == vbKeyEscape;
}

}  // namespace

void frmVersion::Form_KeyPress(int& KeyAscii) {
    if (ClosesTheWindow(KeyAscii)) {
        UnloadForm(*this);
    }
}

void frmVersion::Picture1_KeyPress(int& KeyAscii) {
    if (ClosesTheWindow(KeyAscii)) {
        UnloadForm(*this);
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
        UnloadForm(*this);
    }
}

void frmVersion::lblOK_MouseDown() {
    lblOK.SetForeColor(SysColor(COLOR_HIGHLIGHT));
}

void frmVersion::lblOK_MouseUp() {
    lblOK.SetForeColor(SysColor(COLOR_WINDOW));
    UnloadForm(*this);
}

// Every way of closing comes here first, the close box and the main window's shutdown included.
void frmVersion::Form_QueryUnload() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    SetTopmost(*this, 0);
}
