#include "forms/アルベドめいん.h"

アルベドめいん::アルベドめいん()
    : Form({.Caption = u"もじかえっこ",
            .ClientWidth = 6810,
            .ClientHeight = 2070,
            .BorderStyle = vbSizable,
            .MinButton = true,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {}
