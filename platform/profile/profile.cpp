/*
 * Reads and writes settings files by loading the whole file, working on its text in one of two
 * charsets and, for a write, replacing the whole file. ProfileFile detects the form of the bytes,
 * converts the caller's code page 932 strings with Own and found values back with Ansi, and
 * rebuilds the bytes in the same form. The searching and editing of the text is left to the
 * profile text functions.
 */
#include "platform/profile/profile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/ansi/cp932.h"
#include "platform/ansi/text_encoding.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/files/path_status.h"
#include "platform/profile/profile_text.h"
#include "platform/seam/platform_seam.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

enum class FileForm { Cp932, Utf8, Utf8Marked, Utf16Le, Utf16Be };

std::string_view MarkOf(FileForm form) {
    switch (form) {
        case FileForm::Utf8Marked:
            return kUtf8Mark;
        case FileForm::Utf16Le:
            return kUtf16LeMark;
        case FileForm::Utf16Be:
            return kUtf16BeMark;
        default:
            return {};
    }
}

// A file as the profile text works on it: code page 932 bytes as they stand, anything else as
// UTF-8, and written back in the form it was found in. A file that is ASCII only, or is new,
// is code page 932.
struct ProfileFile {
    FileForm form = FileForm::Cp932;
    // Held without the UTF-8 mark, which Bytes puts back in front.
    std::string content;

    explicit ProfileFile(std::string bytes) {
        // The marks are tested first: the UTF-8 mark is itself valid UTF-8, so the check further
        // down would take such a file for an unmarked one and leave the mark in the content.
        if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
            form = bytes.starts_with(kUtf16LeMark) ? FileForm::Utf16Le : FileForm::Utf16Be;
            content = EncodeUtf8(DecodeText(bytes, Encoding::UserFile));
        } else if (bytes.starts_with(kUtf8Mark)) {
            form = FileForm::Utf8Marked;
            content = bytes.substr(kUtf8Mark.size());
        } else {
            const bool ascii =
                std::all_of(bytes.begin(), bytes.end(), [](char c) { return uint8_t(c) < 0x80; });
            // Plain ASCII reads the same either way, so it is settled as code page 932, and a
            // Japanese value later written to such a file goes in as code page 932 bytes.
            form = !ascii && ReadsAsUtf8(bytes) ? FileForm::Utf8 : FileForm::Cp932;
            content = std::move(bytes);
        }
    }

    ProfileCharset Charset() const {
        return form == FileForm::Cp932 ? ProfileCharset::Cp932 : ProfileCharset::Utf8;
    }

    // A section, key or value of the caller, in code page 932, as the content holds it.
    std::string Own(std::string_view ansi) const {
        return form == FileForm::Cp932 ? std::string(ansi) : EncodeUtf8(DecodeCp932(ansi));
    }

    std::string Ansi(std::string_view own) const {
        return form == FileForm::Cp932 ? std::string(own) : EncodeCp932(DecodeUtf8(own));
    }

    std::string Bytes() const {
        std::string bytes(MarkOf(form));
        if (form != FileForm::Utf16Le && form != FileForm::Utf16Be)
            return bytes + content;
        const bool bigEndian = form == FileForm::Utf16Be;
        // Unit 0x3042 is written as 42 30 in little-endian order and 30 42 in big-endian.
        for (char16_t unit : DecodeUtf8(content)) {
            const char high = char(unit >> 8), low = char(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        return bytes;
    }
};

}  // namespace

uint32_t GetPrivateProfileStringA(const char* section, const char* key, const char* defaultValue,
                                  char* buffer, uint32_t size, const char* path) {
    if (buffer == nullptr || size == 0)
        return 0;
    if (section == nullptr || key == nullptr) {
        buffer[0] = '\0';
        return 0;
    }
    auto bytes = path != nullptr ? ReadFileBytes(path) : std::nullopt;
    // Owns its text because the value outlives the file object of the block below.
    std::optional<std::string> found;
    if (bytes) {
        const ProfileFile file(std::move(*bytes));
        if (const auto value =
                FindProfileValue(file.content, file.Own(section), file.Own(key), file.Charset()))
            found = file.Ansi(*value);
    }
    // A key that is present with an empty value gives the empty value, not the default.
    const std::string_view value = found          ? std::string_view(*found)
                                   : defaultValue ? defaultValue
                                                  : "";
    // Size is at least 1 here, so the subtraction cannot wrap. With size 4, "abcdef" is cut to
    // "abc" and 3 is returned.
    const size_t n = std::min<size_t>(value.size(), size - 1);
    std::memmove(buffer, value.data(), n);  // the default may lie in the buffer
    buffer[n] = '\0';
    return uint32_t(n);
}

int32_t WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                   const char* path) {
    // Reported before any check, so calls that go on to fail are observed too.
    platform_seam::Observed().WritePrivateProfileStringA(section, key, value, path);
    if (section == nullptr || path == nullptr)
        return 0;
    const PathStatus status = StatusOf(path);
    std::string bytes;
    if (status.exists) {
        auto read = ReadFileBytes(path);
        // An existing file that cannot be read must stop the write: going on with empty bytes
        // would replace its contents with just the new entry.
        if (!read)
            return 0;
        bytes = std::move(*read);
    } else if (key == nullptr || value == nullptr) {
        return 1;  // nothing to remove, and no file is made for it
    }
    // For a missing file the bytes are empty, which makes an empty code page 932 file.
    ProfileFile file(std::move(bytes));
    const ProfileCharset charset = file.Charset();
    // The key is tested before the value, so a null key removes the section whatever the value is,
    // and a null never reaches Own.
    if (key == nullptr)
        file.content = RemoveProfileSection(file.content, file.Own(section), charset);
    else if (value == nullptr)
        file.content = RemoveProfileKey(file.content, file.Own(section), file.Own(key), charset);
    else
        file.content = SetProfileValue(file.content, file.Own(section), file.Own(key),
                                       file.Own(value), charset);
    return ReplaceFileBytes(path, file.Bytes()) ? 1 : 0;
}
