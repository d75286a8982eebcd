// The menu hints as the Windows program reads them: from its own STRINGTABLE, the resource made
// from the list the Linux build registers.
#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "resources/menu_hints.h"

namespace {

std::vector<std::pair<int, std::u16string>> Listed() {
#define MENU_HINT(number, text) {number, u"" text},
    return {
#include "resources/menu_hints.inc"
    };
#undef MENU_HINT
}

TEST(StringTable, TheHintsComeFromTheExecutablesOwnTable) {
    RegisterStringTable(MenuHints());  // as the program starts: nothing to register here
    for (const auto& [number, text] : Listed()) {
        EXPECT_EQ(LoadResString(number), text) << number;
    }
    EXPECT_EQ(LoadResString(103), std::nullopt);  // a separator's number has no hint
    EXPECT_EQ(LoadResString(-1), std::nullopt);
    EXPECT_EQ(LoadResString(70000), std::nullopt);
}

TEST(StringTable, ARegisteredStringComesFirst) {
    RegisterStringTable({{108, u"登録"}, {5, u"five"}});
    EXPECT_EQ(LoadResString(108), u"登録");
    EXPECT_EQ(LoadResString(5), u"five");
    EXPECT_EQ(LoadResString(112), u"バージョン情報を表示します。");
    RegisterStringTable({});
}

}  // namespace
