// The input box and the main commands: convert, the keys and drops of the input box, clear, copy
// and end.

#include <cstdint>
#include <string>

#include "convert/albhed.h"
#include "forms/FormSub.h"
#include "forms/text_commands.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/Module2.h"
#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"

namespace {

// The analyser reads UTF-8.
std::u16string ReadKanjiText(const std::u16string& text) {
    return DecodeUtf8(ReadKanji(EncodeUtf8(text)));
}

}  // namespace

void アルベドめいん::Cmd変換_Click() {
    const int direction = Opt切り替え(0).Value() == vbTrue ? 0 : 1;
    const bool katakana = mnuカタカナ.Checked();
    // Only the conversion sees the readings; the history keeps the text as typed.
    const std::u16string text =
        direction == 0 && mnu漢字.Checked() ? ReadKanjiText(TxtMain.Text()) : TxtMain.Text();
    auto& result = *Forms::FormSub;
    result.TxtMain.SetText(ConvertText(text, direction, katakana));
    ShowResult();
    SetTopmost(result, mnu最前面.Checked() ? -1 : 0);
    SaveHistory();
}

void アルベドめいん::TxtMain_KeyDown(int& KeyCode, int Shift) {
    if (Shift == vbShiftMask && KeyCode == vbKeyReturn) {
        KeyCode = 0;
        Cmd変換_Click();
        SuppressKeyPress = true;
    } else if (Shift == vbCtrlMask && KeyCode == vbKeyA) {
        KeyCode = 0;
        SelectAllText(TxtMain);
        SuppressKeyPress = true;
    }
}

void アルベドめいん::TxtMain_KeyPress(int& KeyAscii) {
    // Used once: when the result window took the focus, the key's KeyUp goes there, and the next
    // character typed here must not be lost.
    if (SuppressKeyPress) {
        KeyAscii = 0;
        SuppressKeyPress = false;
    }
    StatusLbl.SetCaption(TxtMain.Tag());
}

void アルベドめいん::TxtMain_KeyUp(int&, int) {
    SuppressKeyPress = false;
}

void アルベドめいん::TxtMain_DblClick() {
    SelectAllText(TxtMain);
}

void アルベドめいん::TxtMain_OLEDragDrop(
    const std::optional<std::vector<std::filesystem::path>>& Files, int, int, int, int) {
    if (!Files || Files->empty()) {
        MsgBox(u"不正なデータ形式です。", vbCritical, App.EXEName());
    } else if (Files->size() >= 2) {
        MsgBox(u"複数ファイルのドラッグには対応していません。\r\n(対応する気もありません...)",
               vbInformation, App.EXEName());
    } else {
        // A folder or a missing file loads nothing and says nothing.
        LoadFileIntoInput(Files->front());
    }
}

void アルベドめいん::CmdClear_Click() {
    TxtMain.SetText(u"");
}

void アルベドめいん::CmdCopy_Click() {
    CopyText(TxtMain);
}

void アルベドめいん::CmdEnd_Click() {
    UnloadForm(*this);
}

void アルベドめいん::mnuEnd_Click() {
    UnloadForm(*this);
}

void アルベドめいん::mnu隠しend_Click() {
    UnloadForm(*this);
}
