/*
 * Maps between positions in the stored text and on the screen by walking from the start, one
 * displayed character at a time, so each lookup costs time in proportion to the position.
 * UnitLength sets the step for every walk, which keeps the two directions and Edit in agreement on
 * where a character begins.
 */
#include "platform/forms/text_model.h"

#include <algorithm>
#include <vector>

namespace forms_detail {

size_t TextModel::UnitLength(size_t p) const {
    return text_[p] == u'\r' && p + 1 < text_.size() && text_[p + 1] == u'\n' ? 2 : 1;
}

std::u16string TextModel::DisplayText() const {
    std::u16string out;
    out.reserve(text_.size());
    for (size_t p = 0; p < text_.size(); p += UnitLength(p)) {
        const char16_t c = text_[p];
        out += c == u'\r' || c == u'\n' ? kBreak : c;
    }
    return out;
}

int32_t TextModel::DisplayLength() const {
    return ToDisplay(int32_t(text_.size()));
}

// For "a", CR, LF, "b", display position 2 gives program position 3. A position past the end gives
// the text's length.
int32_t TextModel::ToProgram(int32_t display) const {
    size_t p = 0;
    for (int32_t d = 0; d < display && p < text_.size(); ++d) {
        p += UnitLength(p);
    }
    return int32_t(p);
}

int32_t TextModel::ToDisplay(int32_t program) const {
    const size_t end = size_t(std::clamp<int32_t>(program, 0, int32_t(text_.size())));
    int32_t d = 0;
    for (size_t p = 0; p < end; ++d) {
        const size_t n = UnitLength(p);
        // With the same text, program position 2 lies inside the pair: the walk stops at the break
        // and returns 1.
        if (p + n > end) {
            break;
        }
        p += n;
    }
    return d;
}

void TextModel::Edit(int32_t display, int32_t removed, std::u16string_view inserted) {
    const size_t start = size_t(ToProgram(display));
    // The old characters, one program piece per display character.
    std::vector<std::u16string_view> old;
    size_t end = start;
    for (int32_t i = 0; i < removed && end < text_.size(); ++i) {
        const size_t n = UnitLength(end);
        old.emplace_back(text_.data() + end, n);
        end += n;
    }
    auto same = [](std::u16string_view piece, char16_t shown) {
        const bool isBreak = piece[0] == u'\r' || piece[0] == u'\n';
        return isBreak ? shown == kBreak : piece.size() == 1 && piece[0] == shown;
    };
    // Keep what the screen reports as replaced but did not change, so its breaks keep their form.
    size_t head = 0;
    while (head < old.size() && head < inserted.size() && same(old[head], inserted[head])) {
        ++head;
    }
    // The tail is limited to what the head left over, so no character is kept twice: replacing
    // "aa" with "a" gives head 1 and tail 0.
    size_t tail = 0;
    while (tail < old.size() - head && tail < inserted.size() - head &&
           same(old[old.size() - 1 - tail], inserted[inserted.size() - 1 - tail])) {
        ++tail;
    }
    std::u16string piece;
    for (size_t i = 0; i < head; ++i) {
        piece += old[i];
    }
    for (size_t i = head; i < inserted.size() - tail; ++i) {
        if (inserted[i] == kBreak) {
            piece += u"\r\n";
        } else {
            piece += inserted[i];
        }
    }
    for (size_t i = old.size() - tail; i < old.size(); ++i) {
        piece += old[i];
    }
    // The views in old point into text_, so the new piece must be complete before this replaces
    // anything.
    text_.replace(start, end - start, piece);
}

}  // namespace forms_detail
