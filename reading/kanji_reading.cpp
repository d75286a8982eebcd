/*
 * Replaces each word that holds a kanji with its hiragana reading. FindReadings walks the text
 * once and splits it into runs at brackets, line ends and invalid bytes; ReadRun divides long runs
 * into pieces, and ReadPiece has them analysed and reports edits by their place in the whole text.
 * ReadKanjiInto builds the copy from those edits and relies on their ascending order. The bracket
 * state stays with the caller, so a text may arrive in parts.
 */
#include "reading/kanji_reading.h"

#include "convert/albhed.h"
#include "platform/ansi/utf8.h"
#include "reading/mecab_analyser.h"

namespace {

// MeCab's lattice grows with its input: a longer run is analysed in pieces.
constexpr size_t kPieceLimit = 64 * 1024;

bool HoldsKanji(std::string_view utf8) {
    while (!utf8.empty()) {
        const Utf8Sequence s = NextUtf8Sequence(utf8);
        if (IsKanji(s.code)) {
            return true;
        }
        utf8.remove_prefix(s.length);
    }
    return false;
}

// Katakana ァ..ヶ and ヽヾ to their hiragana; the long vowel mark and the rest as they are.
void AppendHiragana(std::string_view katakana, std::string& out) {
    while (!katakana.empty()) {
        const Utf8Sequence s = NextUtf8Sequence(katakana);
        const char32_t c = s.code;
        // The two blocks lie 0x60 apart: ア U+30A2 becomes あ U+3042, and ヽ U+30FD becomes ゝ U+309D.
        if (s.valid && ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE)) {
            const std::u16string hiragana(1, char16_t(c - 0x60));
            out += EncodeUtf8(hiragana);
        } else {
            out.append(katakana.substr(0, s.length));
        }
        katakana.remove_prefix(s.length);
    }
}

// The words of one piece that hold a kanji and have a reading; offsets from base.
void ReadPiece(std::string_view piece, size_t base, const ReadingEdit& edit) {
    // One buffer serves all words, so the view given to edit holds only during that call.
    std::string hiragana;
    Analyser().Words(piece, [&](const Word& word) {
        if (!word.reading.empty() && HoldsKanji(piece.substr(word.offset, word.length))) {
            hiragana.clear();
            AppendHiragana(word.reading, hiragana);
            edit(base + word.offset, word.length, hiragana);
        }
    });
}

// One run outside brackets and line ends.
void ReadRun(std::string_view text, size_t start, size_t end, const ReadingEdit& edit) {
    std::string_view run = text.substr(start, end - start);
    // Runs without kanji never reach the analyser.
    if (!HoldsKanji(run)) {
        return;
    }
    while (!run.empty()) {
        // ReadingCut gives at least one byte here, so the loop ends. start advances with the run,
        // which keeps the reported offsets relative to the whole text.
        const size_t cut = run.size() <= kPieceLimit ? run.size() : ReadingCut(run, kPieceLimit);
        ReadPiece(run.substr(0, cut), start, edit);
        run.remove_prefix(cut);
        start += cut;
    }
}

}  // namespace

bool ReadingAvailable() {
    return Analyser().Available();
}

bool IsKanji(char32_t c) {
    return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) ||
           (c >= 0x3005 && c <= 0x3007);  // 々 〆 〇
}

void FindReadings(std::string_view utf8, bool& passThrough, const ReadingEdit& edit) {
    const uint8_t* brackets = TablesFor(0, false).bracket;
    size_t runStart = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const Utf8Sequence s = NextUtf8Sequence(utf8.substr(i));
        // The table is indexed by 16-bit codes; higher characters and invalid bytes count as no
        // bracket.
        const uint8_t bracket = s.valid && s.code < 0x10000 ? brackets[s.code] : 0;
        const bool lineEnd = s.code == u'\r' || s.code == u'\n' || s.code == 0;
        // Inside a passage only a closing bracket (2) matters: line ends do not end it, and a
        // second opening one is not counted. Moving runStart along keeps the passage out of the
        // next run.
        if (passThrough) {
            passThrough = bracket != 2;
            runStart = i + s.length;
        } else if (bracket == 1 || lineEnd || !s.valid) {
            // The character at i belongs to no run. Ending runs at invalid bytes too means the
            // analyser gets only valid sequences.
            ReadRun(utf8, runStart, i, edit);
            passThrough = bracket == 1;
            runStart = i + s.length;
        }
        i += s.length;
    }
    // If the text ends inside a passage, runStart is already at the end and this run is empty.
    ReadRun(utf8, runStart, utf8.size(), edit);
}

void ReadKanjiInto(std::string_view utf8, std::string& out, bool& passThrough) {
    // The end of the last replaced word. An edit at offset 3 with length 6 copies bytes 0 to 2,
    // appends the reading and continues from 9.
    size_t written = 0;
    FindReadings(utf8, passThrough, [&](size_t offset, size_t length, std::string_view hiragana) {
        out.append(utf8.substr(written, offset - written));
        out.append(hiragana);
        written = offset + length;
    });
    out.append(utf8.substr(written));
}

std::string ReadKanji(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool passThrough = false;
    ReadKanjiInto(utf8, out, passThrough);
    return out;
}

size_t ReadingCut(std::string_view text, size_t limit,
                  const std::function<CharacterAt(std::string_view)>& next) {
    if (text.size() <= limit) {
        return text.size();
    }
    // lastCut follows the last character that is not a kanji, firstFit the last one that fits.
    // With limit 8, three 3-byte kanji give 0 and 6, so the cut is 6; if the first is a kana
    // instead, lastCut is 3 and wins.
    size_t lastCut = 0;
    size_t firstFit = 0;
    for (size_t i = 0; i < limit;) {
        const CharacterAt c = next(text.substr(i));
        if (i + c.length > limit) {
            break;
        }
        i += c.length;
        firstFit = i;
        if (!IsKanji(c.code)) {
            lastCut = i;
        }
    }
    // The limit itself is left for a first character longer than the limit, so that a caller still
    // moves forward.
    return lastCut != 0 ? lastCut : (firstFit != 0 ? firstFit : limit);
}

size_t ReadingCut(std::string_view utf8, size_t limit) {
    return ReadingCut(utf8, limit, [](std::string_view text) {
        const Utf8Sequence s = NextUtf8Sequence(text);
        return CharacterAt{s.length, s.code};
    });
}
