#include "platform/files/text_file.h"

#include "platform/ansi/text_lines.h"
#include "platform/files/file_io.h"

std::optional<std::vector<std::u16string>> ReadTextLines(const std::string& path,
                                                         Encoding encoding) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return SplitLines(DecodeText(*bytes, encoding));
}

bool WriteTextFile(const std::string& path, std::u16string_view text) {
    return WriteFileBytes(path, EncodeHistoryText(text));
}
