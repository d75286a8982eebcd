/*
 * Joins the byte, encoding and line services into reading a text file by lines, reading only its
 * first line, and writing it whole.
 */
#include "platform/files/text_file.h"

#include "platform/ansi/text_lines.h"
#include "platform/files/file_io.h"

std::optional<std::vector<std::u16string>> ReadTextLines(const std::filesystem::path& path,
                                                         Encoding encoding) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return SplitLines(DecodeText(*bytes, encoding));
}

std::optional<std::u16string> ReadFirstLine(const std::filesystem::path& path, Encoding encoding) {
    const auto bytes = ReadFileStart(path, kFirstLineLimit);
    if (!bytes || bytes->empty())
        return std::nullopt;
    const std::u16string text = DecodeText(*bytes, encoding);
    // Only CR ends the line, as in SplitLines; without one, npos makes substr take all of the
    // text.
    const size_t end = text.find(u'\r');
    std::u16string line = text.substr(0, end);
    // The limit may have cut the last character in two.
    const bool cut = end == std::u16string::npos && bytes->size() == kFirstLineLimit;
    // Either mark may be what is left of half a character. One that was really in the file at this
    // place goes too, as the two look alike.
    if (cut && !line.empty() && (line.back() == u'\uFFFD' || line.back() == u'\u30FB'))
        line.pop_back();
    return line;
}

bool WriteTextFile(const std::filesystem::path& path, std::u16string_view text) {
    return ReplaceFileBytes(path, EncodeHistoryText(text), Links::Replace);
}
