#include "resources/menu_hints.h"

#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"

// The hints are the executable's STRINGTABLE; the kanji option's, known only at run time, says
// that this build reads no kanji.
std::vector<std::pair<int, std::u16string>> MenuHints() {
    return {{122, DecodeUtf8(kReadingMissingHint)}};
}
