/*
 * Builds the main window and ties its events, and those of its controls and menus, to the private
 * handlers, grouped by concern as in the class. Nothing else happens here: settings are left to
 * the Load handler, and the slide timer starts disabled. The lambdas capture this, so the form
 * must stay at one address.
 */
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

    // The five options have an item in the menu bar and a twin in the notification-area popup,
    // each with its own handler. A new option with a twin needs both lines, or one of its entries
    // does nothing when chosen.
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
    mnu漢字.Click = [this] { mnu漢字_Click(); };
    mnu履歴.Click = [this] { mnu履歴_Click(); };
    // The version window.
    mnuVer.Click = [this] { mnuVer_Click(); };
    mnu隠しHelp.Click = [this] { mnu隠しHelp_Click(); };

    // The input box and the main commands.
    Cmd変換.Click = [this] { Cmd変換_Click(); };
    // For one key stroke KeyDown comes before KeyPress. That order lets SuppressKeyPress, set for
    // a stroke that was a command, still drop the character it would type.
    TxtMain.KeyDown = [this](int& KeyCode, int Shift) { TxtMain_KeyDown(KeyCode, Shift); };
    TxtMain.KeyPress = [this](int& KeyAscii) { TxtMain_KeyPress(KeyAscii); };
    TxtMain.KeyUp = [this](int& KeyCode, int Shift) { TxtMain_KeyUp(KeyCode, Shift); };
    TxtMain.DblClick = [this] { TxtMain_DblClick(); };
    TxtMain.OLEDragDrop = [this](const std::optional<std::vector<std::filesystem::path>>& Files,
                                 int Button, int Shift, int X,
                                 int Y) { TxtMain_OLEDragDrop(Files, Button, Shift, X, Y); };
    CmdClear.Click = [this] { CmdClear_Click(); };
    CmdCopy.Click = [this] { CmdCopy_Click(); };
    // CmdEnd is the form's Cancel button, so Esc raises this Click as well as the mouse does.
    CmdEnd.Click = [this] { CmdEnd_Click(); };
    mnuEnd.Click = [this] { mnuEnd_Click(); };
    mnu隠しend.Click = [this] { mnu隠しend_Click(); };

    // resize
    Activate = [this] { Form_Activate(); };
    Resize = [this] { Form_Resize(); };

    // shutdown
    QueryUnload = [this](int&, int) { Form_QueryUnload(); };  // closing is never refused
    // Unload follows QueryUnload. Its Cancel argument is dropped too, so neither handler can keep
    // the window open.
    Unload = [this](int&) { Form_Unload(); };

    // Status-line hints.
    MouseMove = [this](int, int, int, int) { Form_MouseMove(); };
    LostFocus = [this] { Form_LostFocus(); };
    Frame1.MouseMove = [this](int, int, int, int) { Frame1_MouseMove(); };
    Cmd変換.MouseMove = [this](int, int, int, int) { Cmd変換_MouseMove(); };
    // Commands, input box and option buttons are wired for GotFocus as well as MouseMove, so that
    // moving by keyboard reaches the hints too.
    Cmd変換.GotFocus = [this] { Cmd変換_GotFocus(); };
    CmdClear.MouseMove = [this](int, int, int, int) { CmdClear_MouseMove(); };
    CmdClear.GotFocus = [this] { CmdClear_GotFocus(); };
    CmdCopy.MouseMove = [this](int, int, int, int) { CmdCopy_MouseMove(); };
    CmdCopy.GotFocus = [this] { CmdCopy_GotFocus(); };
    CmdEnd.MouseMove = [this](int, int, int, int) { CmdEnd_MouseMove(); };
    CmdEnd.GotFocus = [this] { CmdEnd_GotFocus(); };
    Cmd小窓.MouseMove = [this](int, int, int, int) { Cmd小窓_MouseMove(); };
    Cmd小窓.GotFocus = [this] { Cmd小窓_GotFocus(); };
    TxtMain.MouseMove = [this](int, int, int, int) { TxtMain_MouseMove(); };
    TxtMain.GotFocus = [this] { TxtMain_GotFocus(); };
    // One handler serves both option buttons; Index tells them apart, 0 for the conversion into
    // アルベド語 and 1 for the way back.
    Opt切り替え.MouseMove = [this](int Index, int, int, int, int) { Opt切り替え_MouseMove(Index); };
    Opt切り替え.GotFocus = [this](int Index) { Opt切り替え_GotFocus(Index); };
    StatusLbl.MouseMove = [this](int, int, int, int) { StatusLbl_MouseMove(); };
}
