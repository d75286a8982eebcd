#pragma once
// The text of a text box as the program sees it, and its map to the text shown: every CR LF, lone
// CR and lone LF of the program text is one line break on the screen. Edits made on the screen
// come back here as display positions; new line breaks become CR LF, untouched ones keep their
// form.

#include <cstdint>
#include <string>
#include <string_view>

namespace forms_detail {

class TextModel {
  public:
    // A line break on the screen, in the display text of this model and of Edit's inserted text.
    static constexpr char16_t kBreak = u'\n';

    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string_view text) { text_ = text; }
    std::u16string DisplayText() const;
    int32_t DisplayLength() const;

    int32_t ToProgram(int32_t display) const;
    // A position between the CR and the LF of a pair maps to the break's start.
    int32_t ToDisplay(int32_t program) const;

    // The screen replaced `removed` characters at `display` with `inserted` (display text).
    void Edit(int32_t display, int32_t removed, std::u16string_view inserted);

  private:
    size_t UnitLength(size_t p) const;  // program units of the display character at p
    std::u16string text_;
};

}  // namespace forms_detail
