// The アルベド語 substitution: 80 fixed kana pairs and the pass over a whole text.
#pragma once

#include "convert/vector_path.h"

#include <cstdint>
#include <string>
#include <string_view>

// One Japanese letter to its アルベド語 letter. With katakana on, katakana folds to hiragana
// first; a letter without a pair comes back in its folded form.
char16_t ToAlbhed(char16_t letter, bool katakana);

// One アルベド語 letter back to Japanese. With katakana on, hiragana folds to katakana first.
char16_t FromAlbhed(char16_t letter, bool katakana);

// Direction 0 converts Japanese to アルベド語, any other value アルベド語 to Japanese.
// Bracketed passages are copied unchanged; the result is as long as the text.
std::u16string ConvertText(std::u16string_view text, int direction, bool katakana);

// The same pass over one piece of a longer text, writing text.size() units to out.
// passThrough carries the bracket state from one piece to the next; start it false.
void ConvertInto(std::u16string_view text, char16_t* out, int direction, bool katakana,
                 bool& passThrough, VectorPath path = FastestPath());

// The pass's answers for one direction and option, indexed by code unit, for a caller that walks
// encoded text itself and hands over its units one by one.
struct PassTables {
    const char16_t* letter;  // what an unbracketed unit becomes
    const uint8_t* bracket;  // 1 opens a bracket, 2 closes it, 0 neither
    // The low bytes of letter from U+3000 to U+30FF, 256 of them: the letters of that block
    // stay in it, and every unit outside it keeps its value.
    const uint8_t* kana;

    // The unit the pass writes for c; passThrough carries the bracket state to the next unit.
    char16_t Next(char16_t c, bool& passThrough) const {
        const uint8_t kind = bracket[c];
        passThrough = (passThrough || kind == 1) && kind != 2;
        return passThrough ? c : letter[c];
    }
};

// Direction and option as for ConvertText.
PassTables TablesFor(int direction, bool katakana);
