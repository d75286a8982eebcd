#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "platform/files/file_tests.h"
#include "platform/files/text_file.h"

bool LoadFileIntoInput(const std::filesystem::path& path) {
    if (!FileExists(path)) {
        return false;
    }
    TextBox& input = Forms::アルベドめいん->TxtMain;
    input.SetText(u"");
    const auto lines = ReadTextLines(path, Encoding::UserFile);
    if (!lines) {
        return false;
    }
    std::u16string text;
    for (const auto& line : *lines) {
        text += line;
        text += u"\r\n";
    }
    input.SetText(text);
    return true;
}
