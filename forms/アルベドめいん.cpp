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
}
