#pragma once
// The text of a text box as the program sees it, and its map to the text shown: every CR LF, lone
// CR and lone LF of the program text is one line break on the screen. Edits made on the screen
// come back here as display positions; new line breaks become CR LF, untouched ones keep their
// form.
//
// A paragraph far longer than any screen may be shown cut into several blocks, each cut a soft
// break at a place where the line may wrap anyway: the screen then lays out only the blocks it
// shows. A soft break has no program units; it shows as one more line end at most.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace forms_detail {

class TextModel {
  public:
    // A line break on the screen, in the display text of this model and of Edit's inserted text.
    static constexpr char16_t kBreak = u'\n';

    const std::u16string& Text() const { return text_; }
    void SetText(std::u16string_view text);
    // Whether long paragraphs are shown cut (for a box that wraps).
    void SetCutLongParagraphs(bool cut);
    bool CutsLongParagraphs() const { return cutLong_; }
    std::u16string DisplayText() const;
    int32_t DisplayLength() const;

    int32_t ToProgram(int32_t display) const;
    // A position between the CR and the LF of a pair maps to the break's start.
    int32_t ToDisplay(int32_t program) const;

    // The screen replaced `removed` characters at `display` with `inserted` (display text), whose
    // breaks at the indices in `softBreaks` (ascending) are soft.
    void Edit(int32_t display, int32_t removed, std::u16string_view inserted,
              std::span<const int32_t> softBreaks = {});
    // After an edit around the display range [from, to), soft breaks that no longer sit inside a
    // paragraph go and stretches grown too long are cut: the screen then replaces `removed`
    // characters at `display` with `shown`, whose breaks at the indices in `softBreaks` are soft.
    struct Recut {
        int32_t display = 0;
        int32_t removed = 0;
        std::u16string shown;
        std::vector<int32_t> softBreaks;
    };
    Recut CutAround(int32_t from, int32_t to);
    // The display positions of the soft breaks, ascending.
    std::vector<int32_t> SoftBreaks() const;
    // Whether the line that holds a display position begins after a soft break.
    bool LineAfterSoftBreak(int32_t display) const;

    // A paragraph longer than this is cut into blocks of about kBlock display characters.
    static constexpr size_t kLongParagraph = 8192;
    static constexpr size_t kBlock = 4096;

  private:
    struct Place {
        size_t program = 0;  // the program position
        size_t cut = 0;      // the soft breaks before it
    };
    Place Locate(int32_t display) const;
    size_t UnitLength(size_t p) const;          // program units of the display character at p
    size_t NextCr(size_t p, size_t end) const;  // the first CR in [p, end), or end
    bool MayCutBefore(size_t p) const;
    void Cut();
    void CutStretch(size_t start, size_t end, std::vector<size_t>& into) const;
    std::u16string text_;
    bool cutLong_ = false;
    std::vector<size_t> cuts_;  // program positions with a soft break before them, ascending
};

}  // namespace forms_detail
