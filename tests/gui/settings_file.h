#pragma once
// Settings files as the tests write them: lines that end in \n, written as CR LF in code page
// 932.

#include <string>
#include <string_view>

#include "platform/ansi/cp932.h"

inline std::string Cp932Lines(const std::u16string& text) {
    std::u16string crlf;
    for (char16_t c : text) {
        if (c == u'\n') {
            crlf += u'\r';
        }
        crlf += c;
    }
    return EncodeCp932(crlf);
}

inline std::u16string Options(std::u16string_view pos, std::u16string_view anime = u"0") {
    return u"[設定]\nあにめ=" + std::u16string(anime) + u"\n最前面=0\n常駐=0\nカタカナ=1\n位置=" +
           std::u16string(pos) + u"\n";
}

inline std::u16string Saved(std::u16string_view height, std::u16string_view width,
                            std::u16string_view top, std::u16string_view left) {
    return u"[位置情報]\nFrmHeight=" + std::u16string(height) + u"\nFrmWidth=" +
           std::u16string(width) + u"\nFrmTop=" + std::u16string(top) + u"\nFrmLeft=" +
           std::u16string(left) + u"\n";
}
