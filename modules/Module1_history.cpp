/*
 * Conversion's history step: StoreHistory gets WriteInputToFile as its writer, which reads the
 * input box itself.
 */
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/history_store.h"
#include "platform/files/text_file.h"

bool SaveHistory() {
    const std::u16string text = Forms::アルベドめいん->TxtMain.Text();
    if (text == Module1.FormInfo.LastText) {
        return true;
    }
    // Remembered whatever StoreHistory does, so the same text is not tried again on the next
    // conversion.
    Module1.FormInfo.LastText = text;
    StoreHistory(HistoryFolder(), WriteInputToFile);
    return true;
}

bool WriteInputToFile(const std::filesystem::path& path) {
    return WriteTextFile(path, Forms::アルベドめいん->TxtMain.Text());
}

std::filesystem::path HistoryFolder() {
    return App.DataFolder() / "History";
}
