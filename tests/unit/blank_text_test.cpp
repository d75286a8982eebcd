/*
 * Checks that a text counts as blank only when it is empty or made of U+0020 alone; tabs, line
 * breaks, the no-break space and the ideographic space make it text, even between ordinary spaces.
 */
#include "modules/blank_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::u16string text;
    bool blank;
};

TEST(IsBlankText, OnlyOrdinarySpacesAreBlank) {
    const Case cases[] = {
        {u"", true},          {u" ", true},       {u"     ", true},
        {u" a ", false},      {u"a", false},      {u"\u3000", false},  // ideographic space is text
        {u" \u3000 ", false}, {u"\t", false},     {u"\r\n", false},
        {u"  \r\n  ", false}, {u"\u00A0", false},  // no-break space
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBlankText(c.text), c.blank) << testing::PrintToString(std::u16string(c.text));
    }
}

}  // namespace
