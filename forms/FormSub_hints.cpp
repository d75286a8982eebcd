// The result window's status line explains the control under the mouse or with the focus; the
// bare window and the frame empty it. It is this window's own line: the main window's keeps its
// text. "カタカナ変換もする", "サイズと位置の保持" and "くりあ" explain themselves on hover and on
// focus alike, as their neighbours do.

#include "forms/FormSub.h"

void FormSub::ShowHint(const Control& control) {
    StatusLbl.SetCaption(control.Tag());
}

void FormSub::Form_MouseMove() {
    StatusLbl.SetCaption(u"");
}
void FormSub::Form_LostFocus() {
    StatusLbl.SetCaption(u"");
}
void FormSub::Frame1_MouseMove() {
    StatusLbl.SetCaption(u"");
}

void FormSub::CmdCopy_MouseMove() {
    ShowHint(CmdCopy);
}
void FormSub::CmdCopy_GotFocus() {
    ShowHint(CmdCopy);
}
void FormSub::CmdClear_MouseMove() {
    ShowHint(CmdClear);
}
void FormSub::CmdClear_GotFocus() {
    ShowHint(CmdClear);
}
void FormSub::TxtMain_MouseMove() {
    ShowHint(TxtMain);
}
void FormSub::TxtMain_GotFocus() {
    ShowHint(TxtMain);
}
void FormSub::Chkアニメ_MouseMove() {
    ShowHint(Chkアニメ);
}
void FormSub::Chkアニメ_GotFocus() {
    ShowHint(Chkアニメ);
}
void FormSub::Chk手前表示_MouseMove() {
    ShowHint(Chk手前表示);
}
void FormSub::Chk手前表示_GotFocus() {
    ShowHint(Chk手前表示);
}
void FormSub::Chk常駐_MouseMove() {
    ShowHint(Chk常駐);
}
void FormSub::Chk常駐_GotFocus() {
    ShowHint(Chk常駐);
}
void FormSub::Chkカタカナ_MouseMove() {
    ShowHint(Chkカタカナ);
}
void FormSub::Chkカタカナ_GotFocus() {
    ShowHint(Chkカタカナ);
}
void FormSub::Chk位置_MouseMove() {
    ShowHint(Chk位置);
}
void FormSub::Chk位置_GotFocus() {
    ShowHint(Chk位置);
}
void FormSub::StatusLbl_MouseMove() {
    ShowHint(StatusLbl);
}
