#pragma once
// Long paragraphs as a pasted text has them: kana, kanji, punctuation, spaces, small kana.

#include <cstddef>
#include <iterator>
#include <string>

#include "platform/forms/detail/text_model.h"

inline constexpr size_t kBlock = forms_detail::TextModel::kBlock;
inline constexpr size_t kLong = forms_detail::TextModel::kLongParagraph;

inline std::u16string Paragraph(size_t length) {
    const std::u16string pieces[] = {u"あいうえお", u"漢字",     u"「かっこ」", u"、", u"。",
                                     u"きゃっ",     u"ラーメン", u" word ",     u"😀",  u"\u3000"};
    std::u16string text;
    for (unsigned i = 0; text.size() < length; i = i * 7 + 3) {
        text += pieces[i % std::size(pieces)];
    }
    return text;
}

// A paragraph of six blocks, one just too short to cut and one with no place to cut.
inline std::u16string LongParagraphs() {
    return Paragraph(6 * kBlock - 144) + u"\r\n" + Paragraph(kLong - 200) + u"\n" +
           std::u16string(kLong + 1000, u'x');
}
