/*
 * Builds the version window and ties the events of the form, both timers, Picture1 and lblOK to
 * private handlers. The lambdas capture this, so the form must stay at one address. Form_Load
 * later replaces the caption.
 */
#include "forms/frmVersion.h"

frmVersion::frmVersion()
    : Form({.Caption = u"Form1",
            .ClientWidth = 3810,
            .ClientHeight = 2490,
            .BorderStyle = vbFixedToolWindow,
            .MinButton = false,
            .MaxButton = false,
            .BackColor = RGB(0, 0, 0),
            .Font = {u"ＭＳ ゴシック", 9}}) {
    Load = [this] { Form_Load(); };
    // The Cancel argument is dropped here, so the handler can tidy up but cannot refuse the
    // closing.
    QueryUnload = [this](int&, int) { Form_QueryUnload(); };
    KeyPress = [this](int& KeyAscii) { Form_KeyPress(KeyAscii); };
    Timer1.Timer = [this] { Timer1_Timer(); };
    Timer2.Timer = [this] { Timer2_Timer(); };
    Picture1.KeyPress = [this](int& KeyAscii) { Picture1_KeyPress(KeyAscii); };
    Picture1.KeyDown = [this](int& KeyCode, int) { Picture1_KeyDown(KeyCode); };
    Picture1.KeyUp = [this](int& KeyCode, int) { Picture1_KeyUp(KeyCode); };
    lblOK.MouseDown = [this](int, int, int, int) { lblOK_MouseDown(); };
    lblOK.MouseUp = [this](int, int, int, int) { lblOK_MouseUp(); };
}
