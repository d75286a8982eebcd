/*
 * Fills the input box from a text file, going through separate lines so that line ends come out
 * uniform.
 */
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "platform/ansi/text_lines.h"
#include "platform/files/file_tests.h"
#include "platform/files/text_file.h"

bool LoadFileIntoInput(const std::filesystem::path& path) {
    if (!FileExists(path)) {
        return false;
    }
    TextBox& input = Forms::アルベドめいん->TxtMain;
    // Emptied before the read: a failed read leaves an empty box, a missing file the old text.
    input.SetText(u"");
    const auto lines = ReadTextLines(path, Encoding::UserFile);
    if (!lines) {
        return false;
    }
    input.SetText(JoinLines(*lines));
    return true;
}
