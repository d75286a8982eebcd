// The main window's status line explains the control under the mouse or with the focus; the
// bare window and the frame empty it.

#include <string_view>

#include "forms/アルベドめいん.h"

namespace {

// The option buttons show a text of their element instead of a Tag.
constexpr std::u16string_view kDirectionHints[] = {
    u"日本語からアルベド語へ変換します。",
    u"アルベド語から日本語へ変換します。",
};

}  // namespace

void アルベドめいん::ShowHint(const Control& control) {
    StatusLbl.SetCaption(control.Tag());
}

void アルベドめいん::Form_MouseMove() {
    StatusLbl.SetCaption(u"");
}
void アルベドめいん::Form_LostFocus() {
    StatusLbl.SetCaption(u"");
}
void アルベドめいん::Frame1_MouseMove() {
    StatusLbl.SetCaption(u"");
}

void アルベドめいん::Cmd変換_MouseMove() {
    ShowHint(Cmd変換);
}
void アルベドめいん::Cmd変換_GotFocus() {
    ShowHint(Cmd変換);
}
void アルベドめいん::CmdClear_MouseMove() {
    ShowHint(CmdClear);
}
void アルベドめいん::CmdClear_GotFocus() {
    ShowHint(CmdClear);
}
void アルベドめいん::CmdCopy_MouseMove() {
    ShowHint(CmdCopy);
}
void アルベドめいん::CmdCopy_GotFocus() {
    ShowHint(CmdCopy);
}
void アルベドめいん::CmdEnd_MouseMove() {
    ShowHint(CmdEnd);
}
void アルベドめいん::CmdEnd_GotFocus() {
    ShowHint(CmdEnd);
}
void アルベドめいん::Cmd小窓_MouseMove() {
    ShowHint(Cmd小窓);
}
void アルベドめいん::Cmd小窓_GotFocus() {
    ShowHint(Cmd小窓);
}
void アルベドめいん::TxtMain_MouseMove() {
    ShowHint(TxtMain);
}
void アルベドめいん::TxtMain_GotFocus() {
    ShowHint(TxtMain);
}
void アルベドめいん::Opt切り替え_MouseMove(int Index) {
    StatusLbl.SetCaption(std::u16string(kDirectionHints[Index]));
}
void アルベドめいん::Opt切り替え_GotFocus(int Index) {
    StatusLbl.SetCaption(std::u16string(kDirectionHints[Index]));
}
void アルベドめいん::StatusLbl_MouseMove() {
    ShowHint(StatusLbl);
}
