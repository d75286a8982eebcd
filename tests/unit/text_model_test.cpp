// The map between a text box's program text and the text it shows.
#include <gtest/gtest.h>

#include <string>

#include "long_paragraphs.h"
#include "platform/forms/detail/text_model.h"

namespace {

std::string Printable(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        out += c < 0x80 ? std::string(1, char(c)) : "\\u" + std::to_string(unsigned(c));
    }
    return out;
}

}  // namespace

TEST(TextModelTest, ScreenEditsMapBackToTheProgramText) {
    // The document may report a wider change than was made; untouched breaks keep their form.
    struct Case {
        const char16_t* before;
        int at, removed;
        const char16_t* inserted;
        const char16_t* after;
    } cases[] = {
        {u"a\rb\nc", 0, 5, u"a\nb\nc", u"a\rb\nc"},
        {u"a\rb\nc", 1, 1, u"\n\n", u"a\r\r\nb\nc"},
        {u"a\r\nb", 1, 1, u"", u"ab"},
        {u"ab", 1, 0, u"\n", u"a\r\nb"},
        {u"x\ry", 0, 3, u"x\nz", u"x\rz"},
        // The whole of a text with a lone CR reported as replaced: what stays before and after
        // the change keeps its form, and nothing is kept twice.
        {u"a\rb", 0, 3, u"a\nb", u"a\rb"},
        {u"a\rb", 0, 3, u"z\nb", u"z\rb"},
        {u"a\rb", 0, 3, u"a\nz", u"a\rz"},
        {u"a\rb", 0, 3, u"a\n\nb", u"a\r\r\nb"},
        {u"a\rb", 0, 3, u"ab", u"ab"},
        {u"a\rb", 0, 3, u"b", u"b"},
        {u"a\rb", 0, 3, u"", u""},
        {u"a\rb", 0, 3, u"\n", u"\r\n"},
    };
    for (const Case& c : cases) {
        forms_detail::TextModel model;
        model.SetText(c.before);
        model.Edit(c.at, c.removed, c.inserted);
        EXPECT_EQ(model.Text(), c.after) << "at " << c.at << " of " << Printable(c.before);
    }
}

// A soft break sits only where a line may wrap anyway, never inside a word, a surrogate pair or
// before a mark that may not begin a line, and a program position survives the trip.
TEST(TextModelTest, LongParagraphsAreCutOnlyWhereALineMayWrap) {
    forms_detail::TextModel model;
    const std::u16string text = LongParagraphs();
    model.SetText(text);
    EXPECT_EQ(model.DisplayText().size(), text.size() - 1);  // uncut: CR LF is one break
    model.SetCutLongParagraphs(true);
    const std::u16string shown = model.DisplayText();
    EXPECT_EQ(model.Text(), text);
    size_t softBreaks = 0;
    for (int32_t d = 0; d < int32_t(shown.size()); ++d) {
        const int32_t p = model.ToProgram(d);
        const bool soft = shown[size_t(d)] == forms_detail::TextModel::kBreak &&
                          text[size_t(p)] != u'\r' && text[size_t(p)] != u'\n';
        if (!soft) {
            continue;
        }
        ++softBreaks;
        EXPECT_EQ(model.ToProgram(d + 1), p) << d;  // a soft break has no program units
        EXPECT_EQ(model.ToDisplay(p), d) << d;      // a position there is the block's end
        const char16_t before = text[size_t(p) - 1];
        const char16_t after = text[size_t(p)];
        EXPECT_EQ(std::u16string_view(u"、。」ーっゃ 「\U0001F600x").find(after),
                  std::u16string_view::npos)
            << d;
        EXPECT_EQ(std::u16string_view(u"「\U0001F600dorwx").find(before), std::u16string_view::npos)
            << d;
    }
    // The first paragraph in six pieces, the second below the length that is cut, the
    // third with no place to cut.
    EXPECT_EQ(softBreaks, 5u);
    EXPECT_EQ(shown.size(), text.size() - 1 + softBreaks);
    for (int32_t p = 0; p <= int32_t(text.size()); ++p) {
        if (!(p > 0 && text[size_t(p) - 1] == u'\r' && text[size_t(p)] == u'\n')) {
            ASSERT_EQ(model.ToProgram(model.ToDisplay(p)), p);
        }
    }
    model.SetCutLongParagraphs(false);
    EXPECT_EQ(model.DisplayText().size(), text.size() - 1);
}

// An edit on a cut screen: soft breaks it removes go, the others stay where they were.
TEST(TextModelTest, ScreenEditsAcrossSoftBreaksChangeOnlyTheProgramText) {
    const std::u16string text(kLong + 1000, u'あ');
    forms_detail::TextModel model;
    model.SetText(text);
    model.SetCutLongParagraphs(true);
    const std::u16string shown = model.DisplayText();
    const int32_t cut = int32_t(shown.find(forms_detail::TextModel::kBreak));
    ASSERT_GT(cut, 0);
    struct Case {
        int32_t at, removed;
        std::u16string inserted, after;
    } cases[] = {
        {cut - 1, 3, u"い", text.substr(0, size_t(cut) - 1) + u"い" + text.substr(size_t(cut) + 1)},
        {cut, 1, u"", text},    // the soft break alone
        {cut, 1, u"\n", text},  // reported again, unchanged
        {cut + 1, 0, u"\n", text.substr(0, size_t(cut)) + u"\r\n" + text.substr(size_t(cut))},
        {0, int32_t(shown.size()), shown, text},  // all of it, unchanged
    };
    for (const Case& c : cases) {
        model.SetText(text);
        model.Edit(c.at, c.removed, c.inserted);
        EXPECT_EQ(model.Text(), c.after) << c.at;
        // The model shows what the screen holds.
        EXPECT_EQ(model.DisplayText(), shown.substr(0, size_t(c.at)) + c.inserted +
                                           shown.substr(size_t(c.at + c.removed)))
            << c.at;
    }
}
