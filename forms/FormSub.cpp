#include "forms/FormSub.h"

FormSub::FormSub()
    : Form({.Caption = u"結果ウィンドウ",
            .ClientWidth = 6810,
            .ClientHeight = 2055,
            .BorderStyle = vbSizable,
            .MinButton = false,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {
    Load = [this] { Form_Load(); };

    Chkアニメ.Click = [this] { Chkアニメ_Click(); };
    Chk手前表示.Click = [this] { Chk手前表示_Click(); };
    Chk常駐.Click = [this] { Chk常駐_Click(); };
    Chkカタカナ.Click = [this] { Chkカタカナ_Click(); };
    Chk位置.Click = [this] { Chk位置_Click(); };
}
