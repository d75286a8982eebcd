#include <cstdio>

#include "forms/frmHistory.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/history_store.h"
#include "modules/whole_number.h"
#include "platform/ansi/text_lines.h"
#include "platform/files/file_tests.h"
#include "platform/files/text_file.h"

namespace {

// "NNN: ", the number in three digits, so that an entry starts with its file's number.
std::u16string EntryPrefix(int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d: ", number);
    return {digits, digits + 5};
}

}  // namespace

void frmHistory::FillList() {
    const std::filesystem::path folder = HistoryFolder();
    if (!NameExists(folder)) {
        return;
    }
    for (int n = kHistoryFileCount - 1; n >= 0; --n) {
        const std::filesystem::path file = HistoryFilePath(folder, n);
        if (!FileExists(file)) {
            continue;
        }
        // A file without a first line (empty, unreadable) ends the list here.
        const auto line = ReadFirstLine(file, Encoding::History);
        if (!line) {
            return;
        }
        lst履歴一覧.AddItem(EntryPrefix(n) + *line);
    }
}

void frmHistory::lst履歴一覧_Click() {
    const int index = lst履歴一覧.ListIndex();
    if (index < 0) {
        return;
    }
    const auto number = ParseWholeNumber(lst履歴一覧.List(index).substr(0, 3));
    const std::filesystem::path folder = HistoryFolder();
    if (!number || !NameExists(folder)) {
        return;
    }
    const std::filesystem::path file = HistoryFilePath(folder, *number);
    if (!FileExists(file)) {
        return;
    }
    txt履歴詳細.SetText(u"");
    const auto lines = ReadTextLines(file, Encoding::History);
    if (!lines) {
        return;
    }
    txt履歴詳細.SetText(JoinLines(*lines));
    entryShown_ = true;
}

void frmHistory::lst履歴一覧_DblClick() {
    // Before any entry was shown an empty box is no choice, and would wipe the typed input.
    const std::u16string text = txt履歴詳細.Text();
    if (entryShown_ || !text.empty()) {
        Forms::アルベドめいん->TxtMain.SetText(text);
    }
    UnloadForm(*this);
}

void frmHistory::lst履歴一覧_KeyPress(int& KeyAscii) {
    if (KeyAscii == vbKeyReturn) {
        lst履歴一覧_DblClick();
    } else if (KeyAscii == vbKeyEscape) {
        UnloadForm(*this);
    }
}
