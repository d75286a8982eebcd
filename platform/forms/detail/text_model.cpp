#include "platform/forms/detail/text_model.h"

#include <algorithm>

namespace forms_detail {

namespace {

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Kana and kanji that may begin a line: between two of them a line wraps anyway.
bool IsWrappingLetter(char16_t c) {
    constexpr std::u16string_view small = u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    const bool kana = (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA');
    return (kana && small.find(c) == std::u16string_view::npos) ||
           (c >= u'\u4E00' && c <= u'\u9FFF');
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\u3000';
}

bool IsAsciiAlnum(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

size_t TextModel::UnitLength(size_t p) const {
    return text_[p] == u'\r' && p + 1 < text_.size() && text_[p + 1] == u'\n' ? 2 : 1;
}

void TextModel::SetText(std::u16string_view text) {
    text_ = text;
    Cut();
}

void TextModel::SetCutLongParagraphs(bool cut) {
    cutLong_ = cut;
    Cut();
}

bool TextModel::MayCutBefore(size_t p) const {
    const char16_t before = text_[p - 1];
    const char16_t after = text_[p];
    if (IsSpace(before)) {
        return IsWrappingLetter(after) || IsAsciiAlnum(after);
    }
    return IsWrappingLetter(before) && IsWrappingLetter(after);
}

void TextModel::Cut() {
    cuts_.clear();
    if (!cutLong_) {
        return;
    }
    for (size_t start = 0; start < text_.size();) {
        size_t end = start;
        while (end < text_.size() && !IsBreak(text_[end])) {
            ++end;
        }
        if (end - start > kLongParagraph) {
            // Blocks of kBlock or a little less; a stretch with no place to cut stays whole.
            for (size_t from = start; from + kBlock + kBlock / 2 < end;) {
                size_t p = from + kBlock;
                while (p > from + kBlock / 2 && !MayCutBefore(p)) {
                    --p;
                }
                if (p > from + kBlock / 2) {
                    cuts_.push_back(p);
                    from = p;
                } else {
                    from += kBlock;
                }
            }
        }
        start = end < text_.size() ? end + UnitLength(end) : end;
    }
}

std::u16string TextModel::DisplayText() const {
    std::u16string out;
    out.reserve(text_.size() + cuts_.size());
    size_t cut = 0;
    for (size_t p = 0; p < text_.size(); p += UnitLength(p)) {
        if (cut < cuts_.size() && cuts_[cut] == p) {
            out += kBreak;
            ++cut;
        }
        const char16_t c = text_[p];
        out += IsBreak(c) ? kBreak : c;
    }
    return out;
}

int32_t TextModel::DisplayLength() const {
    return ToDisplay(int32_t(text_.size()));
}

TextModel::Place TextModel::Locate(int32_t display) const {
    Place at;
    for (int32_t d = 0; d < display && at.program < text_.size(); ++d) {
        if (at.cut < cuts_.size() && cuts_[at.cut] == at.program) {
            ++at.cut;  // past the soft break
        } else {
            at.program += UnitLength(at.program);
        }
    }
    return at;
}

int32_t TextModel::ToProgram(int32_t display) const {
    return int32_t(Locate(display).program);
}

int32_t TextModel::ToDisplay(int32_t program) const {
    const size_t end = size_t(std::clamp<int32_t>(program, 0, int32_t(text_.size())));
    int32_t d = 0;
    size_t cut = 0;
    for (size_t p = 0; p < end; ++d) {
        if (cut < cuts_.size() && cuts_[cut] == p) {
            ++cut;
            continue;
        }
        const size_t n = UnitLength(p);
        if (p + n > end) {
            break;
        }
        p += n;
    }
    return d;
}

void TextModel::Edit(int32_t display, int32_t removed, std::u16string_view inserted) {
    const Place first = Locate(display);
    const size_t start = first.program;
    // The old characters, one program piece per display character; a soft break has none.
    std::vector<std::u16string_view> old;
    size_t end = start;
    size_t cut = first.cut;
    for (int32_t i = 0; i < removed && end < text_.size(); ++i) {
        if (cut < cuts_.size() && cuts_[cut] == end) {
            old.emplace_back();
            ++cut;
            continue;
        }
        const size_t n = UnitLength(end);
        old.emplace_back(text_.data() + end, n);
        end += n;
    }
    auto same = [](std::u16string_view piece, char16_t shown) {
        const bool isBreak = piece.empty() || IsBreak(piece[0]);
        return isBreak ? shown == kBreak : piece.size() == 1 && piece[0] == shown;
    };
    // Keep what the screen reports as replaced but did not change, so its breaks keep their form.
    size_t head = 0;
    while (head < old.size() && head < inserted.size() && same(old[head], inserted[head])) {
        ++head;
    }
    size_t tail = 0;
    while (tail < old.size() - head && tail < inserted.size() - head &&
           same(old[old.size() - 1 - tail], inserted[inserted.size() - 1 - tail])) {
        ++tail;
    }
    std::u16string piece;
    std::vector<size_t> kept;  // soft breaks kept, as positions in piece
    auto keep = [&](std::u16string_view old) {
        if (old.empty()) {
            kept.push_back(start + piece.size());
        }
        piece += old;
    };
    for (size_t i = 0; i < head; ++i) {
        keep(old[i]);
    }
    for (size_t i = head; i < inserted.size() - tail; ++i) {
        if (inserted[i] == kBreak) {
            piece += u"\r\n";
        } else {
            piece += inserted[i];
        }
    }
    for (size_t i = old.size() - tail; i < old.size(); ++i) {
        keep(old[i]);
    }
    text_.replace(start, end - start, piece);
    for (size_t i = cut; i < cuts_.size(); ++i) {
        cuts_[i] = cuts_[i] - end + start + piece.size();
    }
    cuts_.erase(cuts_.begin() + std::ptrdiff_t(first.cut), cuts_.begin() + std::ptrdiff_t(cut));
    cuts_.insert(cuts_.begin() + std::ptrdiff_t(first.cut), kept.begin(), kept.end());
}

}  // namespace forms_detail
