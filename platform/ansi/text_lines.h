// Text split into lines as the program reads text files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A line ends at CR LF or at a lone CR; a lone LF stays part of its line. A last line without
// a line end is a line too, so an empty text has no line and "a\r\n" has one.
std::vector<std::u16string> SplitLines(std::u16string_view text);

// The lines as the text boxes show a file: each followed by CR LF.
std::u16string JoinLines(const std::vector<std::u16string>& lines);
