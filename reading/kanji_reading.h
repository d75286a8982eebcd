// Kanji read as kana before the conversion: every word that holds a kanji becomes its reading in
// hiragana, everything else stays as written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Whether the analyser (MeCab and its UTF-8 dictionary) is there. The first call loads it.
bool ReadingAvailable();

// What to install when it is not: one line in Japanese and English, without a line end. Beside
// the analyser, as what is missing depends on the system.
extern const char* const kReadingMissing;
// The same in Japanese alone, short enough for a status line.
extern const char* const kReadingMissingHint;

// Appends utf8 to out with every word that holds a kanji replaced by the dictionary's reading in
// hiragana. Line ends, spaces, words the dictionary does not know and bracketed passages (the
// brackets of the conversion into アルベド語) stay exactly as written; passThrough carries the
// bracket state from one piece of a text to the next, false at its start. Without the analyser
// the text comes out unchanged.
void ReadKanjiInto(std::string_view utf8, std::string& out, bool& passThrough);

// What ReadKanjiInto changes, without the copying: each word to replace, in order, by its place
// in utf8 and its reading in hiragana (UTF-8).
using ReadingEdit = std::function<void(size_t offset, size_t length, std::string_view hiragana)>;
void FindReadings(std::string_view utf8, bool& passThrough, const ReadingEdit& edit);

// The whole of one text.
std::string ReadKanji(std::string_view utf8);

// The characters a reading replaces: Han ideographs and 々 〆 〇.
bool IsKanji(char32_t c);

// Where a piece of at most limit bytes of utf8 may end for the analysis: after the last character
// that is not a kanji, so no word is cut; limit itself (at a character's start) when there is none.
size_t ReadingCut(std::string_view utf8, size_t limit);

// The same for text in any encoding: next gives the first character of a non-empty text, its
// length in bytes and its code.
struct CharacterAt {
    size_t length;
    char32_t code;
};
size_t ReadingCut(std::string_view text, size_t limit,
                  const std::function<CharacterAt(std::string_view)>& next);
