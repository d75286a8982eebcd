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
    TxtMain.KeyPress = [this](int& KeyAscii) { TxtMain_KeyPress(KeyAscii); };
    CmdCopy.KeyPress = [this](int& KeyAscii) { CmdCopy_KeyPress(KeyAscii); };
    CmdClear.KeyPress = [this](int& KeyAscii) { CmdClear_KeyPress(KeyAscii); };
    Chkアニメ.KeyPress = [this](int& KeyAscii) { Chkアニメ_KeyPress(KeyAscii); };
    Chk手前表示.KeyPress = [this](int& KeyAscii) { Chk手前表示_KeyPress(KeyAscii); };
    Chk常駐.KeyPress = [this](int& KeyAscii) { Chk常駐_KeyPress(KeyAscii); };
    Chkカタカナ.KeyPress = [this](int& KeyAscii) { Chkカタカナ_KeyPress(KeyAscii); };
    Chk位置.KeyPress = [this](int& KeyAscii) { Chk位置_KeyPress(KeyAscii); };
    TxtMain.KeyDown = [this](int& KeyCode, int Shift) { TxtMain_KeyDown(KeyCode, Shift); };
    TxtMain.DblClick = [this] { TxtMain_DblClick(); };
    CmdCopy.Click = [this] { CmdCopy_Click(); };
    CmdClear.Click = [this] { CmdClear_Click(); };

    Load = [this] { Form_Load(); };

    Chkアニメ.Click = [this] { Chkアニメ_Click(); };
    Chk手前表示.Click = [this] { Chk手前表示_Click(); };
    Chk常駐.Click = [this] { Chk常駐_Click(); };
    Chkカタカナ.Click = [this] { Chkカタカナ_Click(); };
    Chk位置.Click = [this] { Chk位置_Click(); };
}
