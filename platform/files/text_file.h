// Text files read by lines and written with CR LF, on UTF-8 paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi/text_encoding.h"

// The file's lines (see SplitLines); an empty file has none. Nothing when the file cannot be
// read: missing, no regular file, or larger than kMaxReadSize. Any content decodes.
std::optional<std::vector<std::u16string>> ReadTextLines(const std::string& path,
                                                         Encoding encoding);

// Creates or empties the file and writes the text, then CR LF, encoded as a history file
// (EncodeHistoryText). Returns whether all of it was written.
bool WriteTextFile(const std::string& path, std::u16string_view text);
