// The text an EDIT control holds for a text box, and the control's edits mapped back.
#include <gtest/gtest.h>

#include <string>

#include "platform/windows/detail/edit_text.h"

using forms_detail::EditText;

TEST(EditTextTest, HoldsTheProgramTextWithItsOwnLineEnds) {
    struct Case {
        std::u16string text, shown;
    } cases[] = {
        {u"a\r\nb\rc\nd", u"a\r\nb\rc\nd"},
        {u"\r\r\n\n", u"\r\r\n\n"},
        {std::u16string(1, u'\0') + u"nul", u" nul"},
        {u"😀\r\n漢", u"😀\r\n漢"},
    };
    for (const Case& c : cases) {
        EditText text;
        text.SetText(c.text);
        EXPECT_EQ(text.Text(), c.text);
        EXPECT_EQ(text.Shown(), c.shown);
    }
}

TEST(EditTextTest, PositionsAreProgramUnitsAndNeverSplitCrLf) {
    EditText text;
    text.SetText(u"ab\r\ncd\re\nf");
    const int32_t expected[] = {0, 1, 2, 2, 4, 5, 6, 7, 8, 9, 10, 10};
    for (int32_t p = 0; p < int32_t(std::size(expected)); ++p) {
        EXPECT_EQ(text.ToShown(p), expected[p]) << p;
    }
    EXPECT_EQ(text.ToShown(-3), 0);
}

// What the control holds after an edit, and the program text that it makes.
TEST(EditTextTest, ControlEditsKeepUntouchedBreaksAndMakeNewOnesCrLf) {
    struct Case {
        std::u16string before, now, after, shown;
    } cases[] = {
        {u"a\rb\nc", u"a\rb\nxc", u"a\rb\nxc", u"a\rb\nxc"},           // typed
        {u"a\rb\nc", u"a\rb\n\r\nc", u"a\rb\n\r\nc", u"a\rb\n\r\nc"},  // Enter
        {u"a\r\nb", u"ab", u"ab", u"ab"},                              // Backspace over CR LF
        {u"a\rb", u"ab", u"ab", u"ab"},
        {u"ab", u"a\nb", u"a\r\nb", u"a\r\nb"},                    // a pasted lone LF
        {u"ab", u"ax\ry\r\nb", u"ax\r\ny\r\nb", u"ax\r\ny\r\nb"},  // pasted breaks
        {u"a\nb\rc", u"a\nX\rc", u"a\nX\rc", u"a\nX\rc"},          // a letter between
        // A line end pasted next to a lone one is a break of its own.
        {u"a\rb", u"a\r\nb", u"a\r\r\nb", u"a\r\r\nb"},
        {u"a\nb", u"a\r\nb", u"a\r\n\nb", u"a\r\n\nb"},
        {u"a\nb", u"", u"", u""},
        {u"", u"x\r\ny", u"x\r\ny", u"x\r\ny"},
        {std::u16string(u"a\0b", 3), u"a bc", std::u16string(u"a\0bc", 4), u"a bc"},
    };
    for (const Case& c : cases) {
        EditText text;
        text.SetText(c.before);
        const auto fix = text.Changed(c.now);
        EXPECT_EQ(text.Text(), c.after);
        EXPECT_EQ(text.Shown(), c.shown);
        // The control is told to make the change that gets it there.
        std::u16string control = c.now;
        if (fix) {
            control.replace(size_t(fix->start), size_t(fix->removed), fix->inserted);
        }
        EXPECT_EQ(control, c.shown);
        EXPECT_EQ(fix.has_value(), c.now != c.shown);
    }
}

TEST(EditTextTest, AFixTouchesOnlyThePastedBreak) {
    EditText text;
    text.SetText(u"abc");
    const auto fix = text.Changed(u"ab\ncd\nc");
    ASSERT_TRUE(fix);
    EXPECT_EQ(*fix, (EditText::Fix{2, 3, u"\r\ncd\r"}));  // the LF after it stays
}
