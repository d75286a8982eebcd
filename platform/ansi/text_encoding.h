// The encodings of the text files the program reads and writes.
#pragma once

#include <string>
#include <string_view>

enum class Encoding {
    // Files the user opens (command line, drop): UTF-8 when they start with the UTF-8 mark or
    // read as UTF-8 (ReadsAsUtf8), UTF-16 when they start with its mark (either order), else
    // code page 932.
    UserFile,
    // History files: UTF-8 when they start with the UTF-8 mark, else code page 932.
    History,
};

// Valid UTF-8, unless it is also code page 932 without an undefined byte and its UTF-8 reading
// holds a character that code page 932 cannot encode (half-width katakana read as UTF-8).
bool ReadsAsUtf8(std::string_view bytes);

// The whole content as text; a mark is not part of the text.
std::u16string DecodeText(std::string_view bytes, Encoding encoding);

// A history file: the text, then CR LF, in code page 932; a text that code page 932 cannot
// hold is written as UTF-8 after the UTF-8 mark instead, so nothing of it is lost.
std::string EncodeHistoryText(std::u16string_view text);
