#pragma once
// The program text of a text box and what its EDIT control holds. The control breaks a line only
// at CR LF (Wine's also at a lone LF): a lone CR or LF is held as itself, so a position in the
// control is a program position. A NUL, which would end the control's text, is held as a space. An
// edit the control reports goes through the text model: new line breaks become CR LF, untouched
// ones keep their form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/detail/text_model.h"

namespace forms_detail {

class EditText {
  public:
    const std::u16string& Text() const { return model_.Text(); }
    void SetText(std::u16string_view text);
    // What the control holds.
    const std::u16string& Shown() const { return shown_; }

    // The control's place of a program position; one between the CR and the LF of a pair is the
    // break's start.
    int32_t ToShown(int32_t program) const;

    // A change the control has to make: replace `removed` units at `start` with `inserted`.
    struct Fix {
        int32_t start = 0;
        int32_t removed = 0;
        std::u16string inserted;
        bool operator==(const Fix&) const = default;
    };
    // The control holds `now` after an edit. Returns the change that makes it show the program
    // text, when it differs (a lone CR or LF that came in with a paste is a new CR LF).
    std::optional<Fix> Changed(std::u16string_view now);

  private:
    void Render();
    TextModel model_;
    std::u16string shown_;
};

}  // namespace forms_detail
