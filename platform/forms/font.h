#pragma once
// A font requested by name, as the layouts give it. "ＭＳ ゴシック" and "ＭＳ Ｐゴシック" are
// served by IPAGothic / IPAPGothic (then other installed Japanese fonts).

#include <string>

struct FontSpec {
    std::u16string Name = u"ＭＳ Ｐゴシック";
    double Size = 9;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Charset = 128;  // SHIFTJIS_CHARSET; kept for the layouts, every font here is Unicode

    bool operator==(const FontSpec&) const = default;
};
