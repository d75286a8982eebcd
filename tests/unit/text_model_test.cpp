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
        // A lone CR and a lone LF brought together stay two breaks.
        {u"a\rb\nc", 2, 1, u"", u"a\r\n\nc"},
        {u"a\rb\nc", 0, 5, u"a\n\nc", u"a\r\n\nc"},
        {u"a\rb\nc", 2, 1, u"x", u"a\rx\nc"},
        {u"\rb\n", 1, 1, u"", u"\r\n\n"},
    };
    for (const Case& c : cases) {
        forms_detail::TextModel model;
        model.SetText(c.before);
        model.Edit(c.at, c.removed, c.inserted);
        EXPECT_EQ(model.Text(), c.after) << "at " << c.at << " of " << Printable(c.before);
        // As many breaks as the screen shows.
        std::u16string shown = model.DisplayText();
        forms_detail::TextModel before;
        before.SetText(c.before);
        EXPECT_EQ(shown, before.DisplayText().replace(size_t(c.at), size_t(c.removed), c.inserted))
            << "at " << c.at << " of " << Printable(c.before);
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

// An edit on a cut screen: soft breaks it removes go, the others stay where they were, and a
// break the screen reports as soft (undo bringing one back) adds nothing to the text.
TEST(TextModelTest, ScreenEditsAcrossSoftBreaksChangeOnlyTheProgramText) {
    const std::u16string text(kLong + 1000, u'あ');
    forms_detail::TextModel model;
    model.SetCutLongParagraphs(true);
    model.SetText(text);
    const std::u16string shown = model.DisplayText();
    const int32_t cut = int32_t(shown.find(forms_detail::TextModel::kBreak));
    ASSERT_GT(cut, 0);
    const size_t at = size_t(cut);
    struct Case {
        int32_t at, removed;
        std::u16string inserted;
        std::vector<int32_t> soft;
        std::u16string after;
    } cases[] = {
        {cut - 1, 3, u"い", {}, text.substr(0, at - 1) + u"い" + text.substr(at + 1)},
        {cut, 1, u"", {}, text},     // the soft break alone
        {cut, 1, u"\n", {0}, text},  // reported again, unchanged
        {cut, 1, u"\n", {}, text.substr(0, at) + u"\r\n" + text.substr(at)},  // made hard
        {cut + 1, 0, u"\n", {}, text.substr(0, at) + u"\r\n" + text.substr(at)},
        {cut + 1, 0, u"\n", {0}, text},  // a second soft break
        {cut - 1, 3, u"あ\nい", {1}, text.substr(0, at) + u"い" + text.substr(at + 1)},
        {cut - 1, 3, u"あ\nい", {}, text.substr(0, at) + u"\r\nい" + text.substr(at + 1)},
        {0, int32_t(shown.size()), shown, {cut}, text},  // all of it, unchanged
        {0, int32_t(shown.size()), shown, {}, text.substr(0, at) + u"\r\n" + text.substr(at)},
    };
    for (const Case& c : cases) {
        model.SetText(text);
        model.Edit(c.at, c.removed, c.inserted, c.soft);
        EXPECT_EQ(model.Text() == c.after, true) << c.at << " " << c.soft.size();
        // The model shows what the screen holds, its soft breaks where the screen has them.
        EXPECT_EQ(model.DisplayText() == shown.substr(0, size_t(c.at)) + c.inserted +
                                             shown.substr(size_t(c.at + c.removed)),
                  true)
            << c.at;
        std::vector<int32_t> soft;
        for (const int32_t i : c.soft) {
            soft.push_back(c.at + i);
        }
        for (const int32_t b : model.SoftBreaks()) {
            if (b < c.at) {
                soft.insert(soft.begin(), b);
            } else if (b >= c.at + int32_t(c.inserted.size())) {
                soft.push_back(b);
            }
        }
        EXPECT_EQ(model.SoftBreaks(), soft) << c.at;
    }
}

// After an edit a paragraph grown too long is cut where it may wrap, and a soft break left at
// the edge of a paragraph or beside another goes: the screen's change is only that.
TEST(TextModelTest, RecutAfterAnEditTouchesOnlyTheSoftBreaks) {
    const std::u16string shortText = Paragraph(kLong - 10);
    const std::u16string longText(kLong + 1000, u'あ');
    struct Case {
        const char* name;
        std::u16string text;
        int32_t at, removed;
        std::u16string inserted;
        size_t breaksAfter;  // soft breaks once recut
    } cases[] = {
        {"grown past the length that is cut", shortText, int32_t(shortText.size()), 0,
         std::u16string(20, u'か'), 1},
        {"still short", shortText, 0, 0, u"か", 0},
        {"a hard break before the soft one", longText, int32_t(kBlock), 0, u"\n", 0},
        {"a hard break after the soft one", longText, int32_t(kBlock) + 1, 0, u"\n", 0},
        {"the piece after it deleted", longText, int32_t(kBlock) + 1,
         int32_t(longText.size() - kBlock), u"", 0},
        {"a paragraph pasted", u"前後", 1, 0, std::u16string(5 * kBlock, u'ん'), 4},
    };
    for (const Case& c : cases) {
        forms_detail::TextModel model;
        model.SetCutLongParagraphs(true);
        model.SetText(c.text);
        model.Edit(c.at, c.removed, c.inserted);
        const std::u16string program = model.Text();
        std::u16string screen = model.DisplayText();
        const auto recut = model.CutAround(c.at, c.at + int32_t(c.inserted.size()));
        screen.replace(size_t(recut.display), size_t(recut.removed), recut.shown);
        EXPECT_EQ(model.Text() == program, true) << c.name;
        EXPECT_EQ(model.DisplayText() == screen, true) << c.name;
        EXPECT_EQ(model.SoftBreaks().size(), c.breaksAfter) << c.name;
        for (const int32_t i : recut.softBreaks) {
            EXPECT_EQ(recut.shown[size_t(i)], forms_detail::TextModel::kBreak) << c.name;
        }
        const auto again = model.CutAround(0, model.DisplayLength());
        EXPECT_TRUE(again.removed == 0 && again.shown.empty()) << c.name;
    }
}
