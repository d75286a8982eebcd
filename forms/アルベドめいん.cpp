#include "forms/アルベドめいん.h"

アルベドめいん::アルベドめいん()
    : Form({.Caption = u"もじかえっこ",
            .ClientWidth = 6810,
            .ClientHeight = 2070,
            .BorderStyle = vbSizable,
            .MinButton = true,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {
    // The result window's slide.
    Cmd小窓.Click = [this] { Cmd小窓_Click(); };
    Timer1.Timer = [this] { Timer1_Timer(); };

    Load = [this] { Form_Load(); };

    mnuアニメ.Click = [this] { mnuアニメ_Click(); };
    mnu最前面.Click = [this] { mnu最前面_Click(); };
    mnu常駐.Click = [this] { mnu常駐_Click(); };
    mnuカタカナ.Click = [this] { mnuカタカナ_Click(); };
    mnu位置.Click = [this] { mnu位置_Click(); };
    mnu隠しアニメ.Click = [this] { mnu隠しアニメ_Click(); };
    mnu隠し最前面.Click = [this] { mnu隠し最前面_Click(); };
    mnu隠し常駐.Click = [this] { mnu隠し常駐_Click(); };
    mnu隠しカタカナ.Click = [this] { mnu隠しカタカナ_Click(); };
    mnu隠し位置.Click = [this] { mnu隠し位置_Click(); };
    mnu履歴.Click = [this] { mnu履歴_Click(); };
    // The version window.
    mnuVer.Click = [this] { mnuVer_Click(); };
    mnu隠しHelp.Click = [this] { mnu隠しHelp_Click(); };

    // The input box and the main commands.
    Cmd変換.Click = [this] { Cmd変換_Click(); };
    TxtMain.KeyDown = [this](int& KeyCode, int Shift) { TxtMain_KeyDown(KeyCode, Shift); };
    TxtMain.KeyPress = [this](int& KeyAscii) { TxtMain_KeyPress(KeyAscii); };
    TxtMain.KeyUp = [this](int& KeyCode, int Shift) { TxtMain_KeyUp(KeyCode, Shift); };
    TxtMain.DblClick = [this] { TxtMain_DblClick(); };
    TxtMain.OLEDragDrop = [this](const std::optional<std::vector<std::u16string>>& Files,
                                 int Button, int Shift, int X,
                                 int Y) { TxtMain_OLEDragDrop(Files, Button, Shift, X, Y); };
    CmdClear.Click = [this] { CmdClear_Click(); };
    CmdCopy.Click = [this] { CmdCopy_Click(); };
    CmdEnd.Click = [this] { CmdEnd_Click(); };
    mnuEnd.Click = [this] { mnuEnd_Click(); };
    mnu隠しend.Click = [this] { mnu隠しend_Click(); };
}
