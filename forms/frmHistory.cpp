#include "forms/frmHistory.h"

#include <algorithm>
#include <cmath>

#include "forms/アルベドめいん.h"
#include "modules/Module2.h"
#include "modules/modFormUP.h"

namespace {

// A place worked out in halves and quarters of a twip, to the nearest twip, halves to even, as
// a fractional value assigned to a whole-number property is rounded.
int32_t NearestTwip(double twips) {
    return int32_t(std::nearbyint(twips));
}

}  // namespace

frmHistory::frmHistory()
    : Form({.Caption = u"履歴一覧",
            .ClientWidth = 4680,
            .ClientHeight = 3330,
            .BorderStyle = vbSizableToolWindow,
            .MinButton = false,
            .MaxButton = false,
            .Font = {u"ＭＳ ゴシック", 9}}) {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    lst履歴一覧.Click = [this] { lst履歴一覧_Click(); };
    lst履歴一覧.DblClick = [this] { lst履歴一覧_DblClick(); };
    lst履歴一覧.KeyPress = [this](int& KeyAscii) { lst履歴一覧_KeyPress(KeyAscii); };
    lbl境界.MouseDown = [this](int Button, int Shift, int X, int Y) {
        lbl境界_MouseDown(Button, Shift, X, Y);
    };
    lbl境界.MouseMove = [this](int Button, int Shift, int X, int Y) {
        lbl境界_MouseMove(Button, Shift, X, Y);
    };
    lbl境界.MouseUp = [this](int Button, int Shift, int X, int Y) {
        lbl境界_MouseUp(Button, Shift, X, Y);
    };
}

void frmHistory::Form_Load() {
    // Only the main window's size counts, not its place.
    アルベドめいん& main = *Forms::アルベドめいん;
    if (main.WindowState() == vbMinimized) {
        SetTop(NearestTwip((Screen.Height() - Height()) / 2.0));
        SetLeft(NearestTwip((Screen.Width() - Width()) / 2.0));
    } else {
        SetTop(NearestTwip((Screen.Height() - main.Height() - Height() / 2.0) / 2.0));
        SetLeft(NearestTwip((Screen.Width() - main.Width() + Width() / 2.0) / 2.0));
    }
    ZoomOpen(hWnd());
    SetTopmost(*this, main.mnu最前面.Checked() ? 1 : 3);
    FillList();
}

void frmHistory::Form_Resize() {
    const int32_t width = Width() - 100;
    lst履歴一覧.SetWidth(width);
    lbl境界.SetWidth(width);
    txt履歴詳細.SetWidth(width);
    FitTextBoxHeight();
}

void frmHistory::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    SetTopmost(*this, 0);
}

void frmHistory::lbl境界_MouseDown(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
    dragging_ = true;
}

void frmHistory::lbl境界_MouseMove(int /*Button*/, int /*Shift*/, int /*X*/, int Y) {
    if (!dragging_) {
        return;
    }
    // No upper bound: the list may reach past the window, the text box then keeps 1 twip.
    lst履歴一覧.SetHeight(std::max(lst履歴一覧.Height() + Y, 200));
    txt履歴詳細.SetTop(lst履歴一覧.Top() + lst履歴一覧.Height() + 50);
    FitTextBoxHeight();
    lbl境界.SetTop(lst履歴一覧.Top() + lst履歴一覧.Height());
}

void frmHistory::lbl境界_MouseUp(int /*Button*/, int /*Shift*/, int /*X*/, int /*Y*/) {
    dragging_ = false;
}

void frmHistory::FitTextBoxHeight() {
    txt履歴詳細.SetHeight(std::max(Height() - txt履歴詳細.Top() - 350, 1));
}
