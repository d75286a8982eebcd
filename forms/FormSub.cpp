/*
 * Builds the result window with its fixed properties and ties each event to a member function
 * through a lambda. The controls are members initialised in the class, so they exist by the time
 * the constructor's body sets their handlers. What an event does is decided in the handlers, not
 * here. The lambdas hold this, so the window must stay at its address while they are set.
 */
#include "forms/FormSub.h"

FormSub::FormSub()
    : Form({.Caption = u"結果ウィンドウ",
            .ClientWidth = 6810,
            .ClientHeight = 2055,
            .BorderStyle = vbSizable,
            .MinButton = false,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {
    // The result text's commands, Esc and the resize.
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };
    KeyPress = [this](int& KeyAscii) { Form_KeyPress(KeyAscii); };
    // The window and each control that can take the focus have their own KeyPress, and all of them
    // end in HideOnEsc. A new control needs its own line here for Esc to work from it.
    TxtMain.KeyPress = [this](int& KeyAscii) { TxtMain_KeyPress(KeyAscii); };
    CmdCopy.KeyPress = [this](int& KeyAscii) { CmdCopy_KeyPress(KeyAscii); };
    CmdClear.KeyPress = [this](int& KeyAscii) { CmdClear_KeyPress(KeyAscii); };
    Chkアニメ.KeyPress = [this](int& KeyAscii) { Chkアニメ_KeyPress(KeyAscii); };
    Chk手前表示.KeyPress = [this](int& KeyAscii) { Chk手前表示_KeyPress(KeyAscii); };
    Chk常駐.KeyPress = [this](int& KeyAscii) { Chk常駐_KeyPress(KeyAscii); };
    Chkカタカナ.KeyPress = [this](int& KeyAscii) { Chkカタカナ_KeyPress(KeyAscii); };
    Chk位置.KeyPress = [this](int& KeyAscii) { Chk位置_KeyPress(KeyAscii); };
    // KeyCode goes by reference because the handler sets it to 0 to use up Ctrl+A.
    TxtMain.KeyDown = [this](int& KeyCode, int Shift) { TxtMain_KeyDown(KeyCode, Shift); };
    TxtMain.DblClick = [this] { TxtMain_DblClick(); };
    CmdCopy.Click = [this] { CmdCopy_Click(); };
    CmdClear.Click = [this] { CmdClear_Click(); };

    Load = [this] { Form_Load(); };

    // A Click carries the box's new state to the main window's menus. Form_Load takes the function
    // out while it sets a box and then puts it back, so that loading does not apply the option
    // again.
    Chkアニメ.Click = [this] { Chkアニメ_Click(); };
    Chk手前表示.Click = [this] { Chk手前表示_Click(); };
    Chk常駐.Click = [this] { Chk常駐_Click(); };
    Chkカタカナ.Click = [this] { Chkカタカナ_Click(); };
    Chk位置.Click = [this] { Chk位置_Click(); };

    // Status-line hints.
    MouseMove = [this](int, int, int, int) { Form_MouseMove(); };
    LostFocus = [this] { Form_LostFocus(); };
    Frame1.MouseMove = [this](int, int, int, int) { Frame1_MouseMove(); };
    CmdCopy.MouseMove = [this](int, int, int, int) { CmdCopy_MouseMove(); };
    // Hover and focus show the same hint, so moving by keyboard explains the controls too.
    CmdCopy.GotFocus = [this] { CmdCopy_GotFocus(); };
    CmdClear.MouseMove = [this](int, int, int, int) { CmdClear_MouseMove(); };
    CmdClear.GotFocus = [this] { CmdClear_GotFocus(); };
    TxtMain.MouseMove = [this](int, int, int, int) { TxtMain_MouseMove(); };
    TxtMain.GotFocus = [this] { TxtMain_GotFocus(); };
    Chkアニメ.MouseMove = [this](int, int, int, int) { Chkアニメ_MouseMove(); };
    Chkアニメ.GotFocus = [this] { Chkアニメ_GotFocus(); };
    Chk手前表示.MouseMove = [this](int, int, int, int) { Chk手前表示_MouseMove(); };
    Chk手前表示.GotFocus = [this] { Chk手前表示_GotFocus(); };
    Chk常駐.MouseMove = [this](int, int, int, int) { Chk常駐_MouseMove(); };
    Chk常駐.GotFocus = [this] { Chk常駐_GotFocus(); };
    Chkカタカナ.MouseMove = [this](int, int, int, int) { Chkカタカナ_MouseMove(); };
    Chkカタカナ.GotFocus = [this] { Chkカタカナ_GotFocus(); };
    Chk位置.MouseMove = [this](int, int, int, int) { Chk位置_MouseMove(); };
    Chk位置.GotFocus = [this] { Chk位置_GotFocus(); };
    // The status line has a hint for hover only.
    StatusLbl.MouseMove = [this](int, int, int, int) { StatusLbl_MouseMove(); };
}
