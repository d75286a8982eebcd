/*
 * Carries settings between the program's UTF-16 text and the profile functions, which take and
 * give code page 932 bytes.
 */
#include <cstring>

#include "modules/Module1.h"
#include "platform/ansi/cp932.h"
#include "platform/forms/app.h"
#include "platform/profile/profile.h"

std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::filesystem::path& path) {
    // Room for 49 bytes and the closing NUL; a longer value is cut.
    char buffer[50];
    std::memset(buffer, ' ', sizeof buffer);
    const uint32_t copied =
        GetPrivateProfileStringA(EncodeCp932(section).c_str(), EncodeCp932(key).c_str(), nullptr,
                                 buffer, sizeof buffer, ProfilePath(path).c_str());
    // The null default counts as an empty string, so a missing key and an empty value both end
    // here.
    if (copied == 0) {
        return {};
    }
    // The whole buffer is decoded, and the text ends at the first NUL; the blanks behind it are
    // dropped.
    const std::u16string text = DecodeCp932(std::string_view(buffer, sizeof buffer));
    const size_t nul = text.find(u'\0');
    return nul == std::u16string::npos ? std::u16string() : text.substr(0, nul);
}

void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::filesystem::path& path) {
    if (WritePrivateProfileStringA(EncodeCp932(section).c_str(), EncodeCp932(key).c_str(),
                                   EncodeCp932(value).c_str(), ProfilePath(path).c_str()) == 0) {
        MsgBox(u"いに書き込みえらー", vbCritical, u"えらー");
    }
}
