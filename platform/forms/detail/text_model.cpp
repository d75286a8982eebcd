/*
 * Keeps one text in two forms: the program's, where a hard break may be CR LF, a lone CR or a lone
 * LF, and the screen's, where a break is one character and long paragraphs carry extra soft
 * breaks. Only the program text is stored, with cuts_, the ascending program positions of the soft
 * breaks; display positions are worked out by walking both from the start. SetText cuts the whole
 * text. Edit takes a change made on the screen into text_ and cuts_, and CutAround can then recut
 * near it and return the replacement the screen needs.
 */
#include "platform/forms/detail/text_model.h"

#include <algorithm>
#include <cstring>

namespace forms_detail {

namespace {

bool IsBreak(char16_t c) {
    return c == u'\r' || c == u'\n';
}

// Kana and kanji that may begin a line: between two of them a line wraps anyway.
bool IsWrappingLetter(char16_t c) {
    // Small kana should not begin a line; the katakana range also stops short of the long-vowel
    // mark U+30FC.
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

// Program units taken by the character at p, which must lie inside the text: 2 for a CR LF pair,
// otherwise 1, also for a CR at the very end.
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

// p needs a character on both sides. After a space, a kana, kanji or ASCII letter or digit may
// follow; otherwise both neighbours must be kana or kanji, so a Latin word or a number is not
// split.
bool TextModel::MayCutBefore(size_t p) const {
    const char16_t before = text_[p - 1];
    const char16_t after = text_[p];
    if (IsSpace(before)) {
        return IsWrappingLetter(after) || IsAsciiAlnum(after);
    }
    return IsWrappingLetter(before) && IsWrappingLetter(after);
}

void TextModel::CutStretch(size_t start, size_t end, std::vector<size_t>& into) const {
    if (end - start <= kLongParagraph) {
        return;
    }
    // Blocks of kBlock or a little less; a stretch with no place to cut stays whole.
    for (size_t from = start; from + kBlock + kBlock / 2 < end;) {
        // Searches back from a full block to just over half of one. Were kBlock 100 and from 0, p
        // would run from 100 down to 51, and the loop's condition would leave more than 50 units
        // after the cut.
        size_t p = from + kBlock;
        while (p > from + kBlock / 2 && !MayCutBefore(p)) {
            --p;
        }
        if (p > from + kBlock / 2) {
            into.push_back(p);
            from = p;
        } else {
            // No cut is made, but the search moves on a block, so a long unbroken run does not
            // prevent cuts after it.
            from += kBlock;
        }
    }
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
        CutStretch(start, end, cuts_);
        start = end < text_.size() ? end + UnitLength(end) : end;
    }
}

TextModel::Recut TextModel::CutAround(int32_t from, int32_t to) {
    if (!cutLong_) {
        return {};
    }
    // Out to a hard break or to a soft break clear of the range, the only ones an edit leaves
    // standing.
    const size_t begin = Locate(from).program;
    const size_t end = std::max(begin, Locate(to).program);
    auto before = std::lower_bound(cuts_.begin(), cuts_.end(), begin);
    // The soft breaks taken as limits lie strictly outside the range; one exactly at begin or end
    // may have to go, so it cannot serve as a limit.
    const size_t floor = before == cuts_.begin() ? 0 : *(before - 1);
    size_t first = begin;
    while (first > floor && !IsBreak(text_[first - 1])) {
        --first;
    }
    const auto after = std::upper_bound(cuts_.begin(), cuts_.end(), end);
    const size_t ceiling = after == cuts_.end() ? text_.size() : *after;
    size_t last = end;
    while (last < ceiling && !IsBreak(text_[last])) {
        ++last;
    }
    const auto lo = std::lower_bound(cuts_.begin(), cuts_.end(), first);
    const auto hi = std::upper_bound(lo, cuts_.end(), last);
    std::vector<size_t> kept;  // soft breaks still inside a paragraph, once each
    for (auto c = lo; c != hi; ++c) {
        const size_t p = *c;
        // An edit can leave a soft break next to a hard one, at an end of the text or twice in one
        // place; those are dropped here.
        const bool inside =
            p > 0 && p < text_.size() && !IsBreak(text_[p - 1]) && !IsBreak(text_[p]);
        if (inside && (kept.empty() || kept.back() != p)) {
            kept.push_back(p);
        }
    }
    std::vector<size_t> now;
    size_t next = 0;
    for (size_t s = first; s < last;) {
        // Each stretch up to the next kept break or hard break is cut on its own, so kept breaks
        // stay where they are.
        const size_t limit = next < kept.size() ? kept[next] : last;
        size_t e = s;
        while (e < limit && !IsBreak(text_[e])) {
            ++e;
        }
        CutStretch(s, e, now);
        if (e == limit && next < kept.size()) {
            now.push_back(limit);
            ++next;
            s = e;
        } else {
            s = e < last ? e + UnitLength(e) : e;
        }
    }
    // Only what changed goes back to the screen.
    const std::vector<size_t> old(lo, hi);
    size_t same = 0;
    while (same < old.size() && same < now.size() && old[same] == now[same]) {
        ++same;
    }
    size_t tail = 0;
    // Measured against what the common head left over, so no break is counted at both ends.
    while (tail < old.size() - same && tail < now.size() - same &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail]) {
        ++tail;
    }
    if (same == old.size() && same == now.size()) {
        return {};
    }
    const auto ends = [&](const std::vector<size_t>& v, size_t& low, size_t& high) {
        if (same < v.size() - tail) {
            low = std::min(low, v[same]);
            high = std::max(high, v[v.size() - 1 - tail]);
        }
    };
    size_t low = text_.size();
    size_t high = 0;
    ends(old, low, high);
    ends(now, low, high);
    Recut recut;
    // Both lengths are taken while cuts_ still holds the old breaks. ToDisplay stops before a soft
    // break at its position, so old ones at high are added. In plain letters with no break before,
    // a new soft break at 10 gives display 10, removed 0 and a single break in shown; taking it
    // away gives removed 1 and an empty shown.
    recut.display = ToDisplay(int32_t(low));
    recut.removed = ToDisplay(int32_t(high)) - recut.display +
                    int32_t(std::upper_bound(lo, hi, high) - std::lower_bound(lo, hi, high));
    const auto at = cuts_.erase(lo, hi);
    cuts_.insert(at, now.begin(), now.end());
    auto cut = std::lower_bound(now.begin(), now.end(), low);
    // Soft breaks at p go out before the character at p; high is visited for its breaks alone.
    for (size_t p = low;; p += UnitLength(p)) {
        for (; cut != now.end() && *cut == p; ++cut) {
            recut.softBreaks.push_back(int32_t(recut.shown.size()));
            recut.shown += kBreak;
        }
        if (p >= high) {
            break;
        }
        recut.shown += IsBreak(text_[p]) ? kBreak : text_[p];
    }
    return recut;
}

bool TextModel::LineAfterSoftBreak(int32_t display) const {
    const Place at = Locate(display);
    if (at.cut == 0) {
        return false;
    }
    // A hard break since the last soft break passed means the line began there instead. A position
    // just before a soft break still belongs to the line above, as Locate has not passed that
    // break.
    for (size_t p = at.program; p > cuts_[at.cut - 1]; --p) {
        if (IsBreak(text_[p - 1])) {
            return false;
        }
    }
    return true;
}

std::vector<int32_t> TextModel::SoftBreaks() const {
    std::vector<int32_t> out;
    size_t d = 0;
    size_t p = 0;
    for (const size_t cut : cuts_) {
        const size_t stop = std::min(cut, text_.size());
        while (p < stop) {
            const size_t r = NextCr(p, stop);
            d += r - p;
            p = r;
            if (p < stop) {
                p += UnitLength(p);
                ++d;
            }
        }
        // A soft break takes a display place of its own: cuts at 3 and 5 in plain letters stand at
        // 3 and 6.
        out.push_back(int32_t(d++));
    }
    return out;
}

std::u16string TextModel::DisplayText() const {
    std::u16string out;
    out.reserve(text_.size() + cuts_.size());
    size_t p = 0;
    // Runs once more than there are cuts; the last turn copies the rest of the text.
    for (size_t cut = 0;; ++cut) {
        const size_t limit = cut < cuts_.size() ? std::min(cuts_[cut], text_.size()) : text_.size();
        while (p < limit) {
            const size_t r = NextCr(p, limit);
            out.append(text_, p, r - p);  // a lone LF is a break as it is
            p = r;
            if (p < limit) {
                out += kBreak;
                p += UnitLength(p);
            }
        }
        if (cut == cuts_.size()) {
            return out;
        }
        if (cuts_[cut] == p && p < text_.size()) {
            out += kBreak;
        }
    }
}

int32_t TextModel::DisplayLength() const {
    return ToDisplay(int32_t(text_.size()));
}

size_t TextModel::NextCr(size_t p, size_t end) const {
    // Four units at a time: the mapping walks a megabyte of text on every key.
    constexpr uint64_t ones = 0x0001000100010001;
    constexpr uint64_t highs = 0x8000800080008000;
    const char16_t* units = text_.data();
    for (; p + 4 <= end; p += 4) {
        uint64_t word = 0;
        std::memcpy(&word, units + p, sizeof word);
        // XOR turns a CR into a zero unit, and the test below is nonzero just when one of the four
        // is zero. The loop after it finds which one.
        word ^= ones * u'\r';
        if ((word - ones) & ~word & highs) {
            break;  // a CR among them
        }
    }
    while (p < end && units[p] != u'\r') {
        ++p;
    }
    return p;
}

// Walks to a display position, counting a soft break as one character with no program unit and a
// CR LF as one with two. With a single cut at 3 in plain letters, display 3 gives program 3 and
// cut 0, display 4 gives program 3 and cut 1. A negative position counts as 0, and one past the
// end stops at the end.
TextModel::Place TextModel::Locate(int32_t display) const {
    Place at;
    size_t left = size_t(std::max(display, 0));  // display characters still to pass
    while (left > 0 && at.program < text_.size()) {
        if (at.cut < cuts_.size() && cuts_[at.cut] <= at.program) {
            left -= cuts_[at.cut] == at.program;  // past the soft break
            ++at.cut;
            continue;
        }
        const size_t limit = at.cut < cuts_.size() ? cuts_[at.cut] : text_.size();
        const size_t stop = std::min({limit, at.program + left, text_.size()});
        const size_t r = NextCr(at.program, stop);
        left -= r - at.program;
        at.program = r;
        if (r < stop) {
            at.program += UnitLength(r);
            --left;
        }
    }
    return at;
}

int32_t TextModel::ToProgram(int32_t display) const {
    return int32_t(Locate(display).program);
}

// Of the two display positions around a soft break this gives the one before it. A position
// between CR and LF counts as before the pair: with one letter ahead of a CR LF, 2 gives 1 and 3
// gives 2.
int32_t TextModel::ToDisplay(int32_t program) const {
    const size_t end = size_t(std::clamp<int32_t>(program, 0, int32_t(text_.size())));
    size_t d = 0;
    size_t cut = 0;
    for (size_t p = 0; p < end;) {
        if (cut < cuts_.size() && cuts_[cut] <= p) {
            d += cuts_[cut] == p;
            ++cut;
            continue;
        }
        const size_t limit = cut < cuts_.size() ? std::min(cuts_[cut], end) : end;
        const size_t r = NextCr(p, limit);
        d += r - p;
        p = r;
        if (p == limit) {
            continue;
        }
        const size_t n = UnitLength(p);
        if (p + n > end) {
            break;
        }
        p += n;
        ++d;
    }
    return int32_t(d);
}

// Replaces removed display characters at display with inserted, in which softBreaks lists the
// indexes of the soft breaks. No new places to cut are chosen here.
void TextModel::Edit(int32_t display, int32_t removed, std::u16string_view inserted,
                     std::span<const int32_t> softBreaks) {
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
    std::vector<bool> soft(inserted.size());
    for (const int32_t i : softBreaks) {
        // An index out of range, or not at a break, is ignored.
        if (i >= 0 && size_t(i) < inserted.size() && inserted[size_t(i)] == kBreak) {
            soft[size_t(i)] = true;
        }
    }
    auto same = [&](std::u16string_view piece, size_t i) {
        if (piece.empty()) {
            // A soft break matches only a soft one, so a break that changed its kind is not taken
            // for unchanged.
            return bool(soft[i]);
        }
        if (IsBreak(piece[0])) {
            return inserted[i] == kBreak && !soft[i];
        }
        return piece.size() == 1 && piece[0] == inserted[i];
    };
    // Keep what the screen reports as replaced but did not change, so its breaks keep their form.
    size_t head = 0;
    while (head < old.size() && head < inserted.size() && same(old[head], head)) {
        ++head;
    }
    size_t tail = 0;
    while (tail < old.size() - head && tail < inserted.size() - head &&
           same(old[old.size() - 1 - tail], inserted.size() - 1 - tail)) {
        ++tail;
    }
    std::u16string piece;
    // A lone CR and a lone LF brought together would read as one CR LF: the CR becomes a pair.
    const auto endsInCr = [&] {
        return piece.empty() ? start > 0 && text_[start - 1] == u'\r' : piece.back() == u'\r';
    };
    const auto add = [&](std::u16string_view part) {
        if (!part.empty() && part[0] == u'\n' && endsInCr()) {
            piece += u'\n';
        }
        piece += part;
    };
    std::vector<size_t> kept;  // soft breaks kept or made, as program positions
    auto keep = [&](std::u16string_view old) {
        if (old.empty()) {
            // The position comes from the piece built so far, so parts must be added in text
            // order.
            kept.push_back(start + piece.size());
        }
        add(old);
    };
    for (size_t i = 0; i < head; ++i) {
        keep(old[i]);
    }
    for (size_t i = head; i < inserted.size() - tail; ++i) {
        if (soft[i]) {
            kept.push_back(start + piece.size());
        } else if (inserted[i] == kBreak) {
            // A new hard break enters the program text as CR LF; those in the unchanged head and
            // tail keep their own form.
            piece += u"\r\n";
        } else {
            piece += inserted[i];
        }
    }
    for (size_t i = old.size() - tail; i < old.size(); ++i) {
        keep(old[i]);
    }
    // The same join can arise with the text after the range: taking X out of CR X LF would leave
    // one CR LF, so an LF is put in and two breaks stay two.
    if (end < text_.size() && text_[end] == u'\n' && endsInCr()) {
        piece += u'\n';
    }
    // The views in old point into text_, so this must follow their last use.
    text_.replace(start, end - start, piece);
    // Done before the erase, while cut still indexes the first soft break beyond the replaced
    // range; those before first.cut do not move.
    for (size_t i = cut; i < cuts_.size(); ++i) {
        cuts_[i] = cuts_[i] - end + start + piece.size();
    }
    cuts_.erase(cuts_.begin() + std::ptrdiff_t(first.cut), cuts_.begin() + std::ptrdiff_t(cut));
    cuts_.insert(cuts_.begin() + std::ptrdiff_t(first.cut), kept.begin(), kept.end());
}

}  // namespace forms_detail
