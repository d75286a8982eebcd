#include "forms/FormSub.h"

FormSub::FormSub()
    : Form({.Caption = u"結果ウィンドウ",
            .ClientWidth = 6810,
            .ClientHeight = 2055,
            .BorderStyle = vbSizable,
            .MinButton = false,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {}
