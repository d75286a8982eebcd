#include "resources/menu_hints.h"

#include "platform/ansi/utf8.h"
#include "reading/kanji_reading.h"

std::vector<std::pair<int, std::u16string>> MenuHints() {
    return {
        {102, u"履歴ウィンドウの表示を行います。"},
        {104, u"ウィンドウを閉じます。"},
        {106, u"結果ウィンドウ表示のアニメーションの設定を行います。"},
        {107, u"ウィンドウを常に手前に表示する設定を行います。"},
        {108, u"常駐する設定を行います。"},
        {109, u"カタカナの変換（日→ア）やひらがなの変換（ア→日）を行うように設定。"},
        {110, u"前回終了時のメインウィンドウの位置とサイズを保持します。"},
        {112, u"バージョン情報を表示します。"},
        // The entry added after all the others. Without the analyser: what to install.
        {122, ReadingAvailable() ? std::u16string(u"漢字を読みがなにしてから変換します。")
                                 : DecodeUtf8(kReadingMissingHint)},
    };
}
