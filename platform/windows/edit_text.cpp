#include "platform/windows/detail/edit_text.h"

#include <algorithm>

namespace forms_detail {

namespace {

struct Span {
    size_t start, oldEnd, newEnd;
};

// The smallest range in which the two texts differ, widened so that it splits no CR LF of the
// text before. A pair that only the text after has is a lone CR or LF of before and a new line
// end next to it: two breaks.
Span Difference(std::u16string_view before, std::u16string_view after) {
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) {
        ++head;
    }
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    auto splits = [](std::u16string_view text, size_t p) {
        return p > 0 && p < text.size() && text[p - 1] == u'\r' && text[p] == u'\n';
    };
    if (head > 0 && splits(before, head)) {
        --head;
    }
    if (tail > 0 && splits(before, before.size() - tail)) {
        --tail;
    }
    return {head, before.size() - tail, after.size() - tail};
}

}  // namespace

void EditText::SetText(std::u16string_view text) {
    model_.SetText(text);
    Render();
}

void EditText::Render() {
    shown_ = model_.Text();
    std::replace(shown_.begin(), shown_.end(), u'\0', u' ');
}

int32_t EditText::ToShown(int32_t program) const {
    return model_.ToProgram(model_.ToDisplay(program));
}

std::optional<EditText::Fix> EditText::Changed(std::u16string_view now) {
    const Span span = Difference(shown_, now);
    // The inserted text as the model takes it: one kBreak for each break.
    std::u16string inserted;
    for (size_t p = span.start; p < span.newEnd; ++p) {
        const char16_t c = now[p];
        if (c == u'\r' && p + 1 < span.newEnd && now[p + 1] == u'\n') {
            ++p;
        }
        inserted += c == u'\r' || c == u'\n' ? TextModel::kBreak : c;
    }
    const int32_t start = model_.ToDisplay(int32_t(span.start));
    model_.Edit(start, model_.ToDisplay(int32_t(span.oldEnd)) - start, inserted);
    Render();
    if (shown_ == now) {
        return std::nullopt;
    }
    const Span fix = Difference(now, shown_);
    return Fix{int32_t(fix.start), int32_t(fix.oldEnd - fix.start),
               shown_.substr(fix.start, fix.newEnd - fix.start)};
}

}  // namespace forms_detail
