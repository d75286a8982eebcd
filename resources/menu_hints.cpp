#include "resources/menu_hints.h"

#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"

std::vector<std::pair<int, std::u16string>> MenuHints() {
#define MENU_HINT(number, text) {number, u"" text},
    return {
#include "resources/menu_hints.inc"
        // The entry added after all the others. Without the analyser: what to install.
        {122, ReadingAvailable() ? std::u16string(u"漢字を読みがなにしてから変換します。")
                                 : DecodeUtf8(kReadingMissingHint)},
    };
#undef MENU_HINT
}
