#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/history_store.h"
#include "platform/ansi/utf8.h"
#include "platform/files/text_file.h"

bool SaveHistory() {
    const std::u16string text = Forms::アルベドめいん->TxtMain.Text();
    if (text == FormInfo.LastText) {
        return true;
    }
    FormInfo.LastText = text;
    if (const auto target = NextHistoryFile(HistoryFolder())) {
        WriteInputToFile(DecodeUtf8(*target));
    }
    return true;
}

bool WriteInputToFile(const std::u16string& path) {
    return WriteTextFile(EncodeUtf8(path), Forms::アルベドめいん->TxtMain.Text());
}

std::string HistoryFolder() {
    return EncodeUtf8(App.DataFolder()) + "/History";
}
