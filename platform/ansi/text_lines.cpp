/*
 * Cuts UTF-16 text into lines at carriage returns and joins lines with CR LF, so a round trip
 * gives an end to a last line that had none.
 */
#include "platform/ansi/text_lines.h"

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // In "a\r\nb" i moves from 1 to 2 and start becomes 3, so the LF opens no line.
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::u16string JoinLines(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const auto& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}
