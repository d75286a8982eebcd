// The Windows private-profile format on the bytes of a file: "[section]" lines and
// "key=value" lines, in code page 932 or UTF-8 (names, values and content alike). Lines end at
// CR LF, a lone CR or a lone LF.
//
// Reading: names match without regard to ASCII case, compared as decoded text (a trail byte
// can look like an ASCII letter or a backslash); names and values are trimmed of spaces and
// tabs, and a value loses one pair of enclosing double or single quotes. ";" starts no
// comment. A line starting with "[" but without "]" is no header: it belongs to the section
// before it. A line without "=" is no key; lines before the first section belong to none; the
// first matching section and, in it, the first matching key count.
//
// Writing changes only the line it must: every other byte stays, line ends included, and
// new lines end with CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ProfileCharset { Cp932, Utf8 };

std::optional<std::string_view> FindProfileValue(std::string_view content, std::string_view section,
                                                 std::string_view key,
                                                 ProfileCharset charset = ProfileCharset::Cp932);

// A key that exists gets the new value after its "=", keeping its spelling; a new key goes
// after the last key line of its section; a new section goes at the end of the file.
std::string SetProfileValue(std::string_view content, std::string_view section,
                            std::string_view key, std::string_view value,
                            ProfileCharset charset = ProfileCharset::Cp932);

// Removes the line of the key.
std::string RemoveProfileKey(std::string_view content, std::string_view section,
                             std::string_view key, ProfileCharset charset = ProfileCharset::Cp932);

// Removes the section's header and every line up to the next section.
std::string RemoveProfileSection(std::string_view content, std::string_view section,
                                 ProfileCharset charset = ProfileCharset::Cp932);
