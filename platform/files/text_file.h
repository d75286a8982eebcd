// Text files read by lines and written with CR LF.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi/text_encoding.h"

// The file's lines (see SplitLines); an empty file has none. Nothing when the file cannot be
// read: missing, no regular file, or larger than kMaxReadSize. Any content decodes.
std::optional<std::vector<std::u16string>> ReadTextLines(const std::filesystem::path& path,
                                                         Encoding encoding);

// How much of a file ReadFirstLine reads.
inline constexpr size_t kFirstLineLimit = size_t(64) << 10;

// The first of the file's lines, from a file of any size: only its first kFirstLineLimit bytes
// are read, so a longer line is cut there, less its last character when that may be cut in
// two. Nothing when the file has no line (it is empty) or cannot be read.
std::optional<std::u16string> ReadFirstLine(const std::filesystem::path& path, Encoding encoding);

// Writes the text, then CR LF, encoded as a history file (EncodeHistoryText), as a new file put
// in the place of what the name stood for (ReplaceFileBytes, a symbolic link replaced): a
// failure leaves no file of that name, or the old one whole. Returns whether all of it was
// written.
bool WriteTextFile(const std::filesystem::path& path, std::u16string_view text);
