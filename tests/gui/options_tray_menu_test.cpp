// The menu a notification area that draws it itself is given: the popup menu.

#include <vector>

#include "options_test.h"
#include "platform/qt/detail/status_notifier_item.h"

// Where the notification area draws the icon's menu itself, it is given the popup menu: the same
// entries and checks, and a choice there is the popup's choice.
TEST_F(OptionsTest, TheMenuGivenToTheNotificationAreaIsThePopupMenu) {
    using Entry = win32_detail::ExportedMenuEntry;
    ::アルベドめいん& main = Start();
    const int32_t hwnd = main.hWnd();
    // An option that is off has no check box, as in the popup menu.
    const std::vector<Entry> firstRun{
        {u"アニメーション不要", false, true, true, true},
        {u"常に手前に表示", false, false, false, true},
        {u"常駐させる", false, true, true, true},
        {u"カタカナ変換もする", false, false, false, true},
        {u"サイズと位置の保持", false, false, false, true},
        {u"", true, false, false, true},
        {u"ヘルプ", false, false, false, true},
        {u"終了", false, false, false, true},
    };
    EXPECT_EQ(win32_detail::ExportedTrayMenu(hwnd), firstRun);

    for (size_t i = 0; i < kOptions.size(); ++i) {
        const Option& o = kOptions[i];
        SCOPED_TRACE(o.caption);
        for (bool expected : {!(main.*o.item).Checked(), (main.*o.item).Checked()}) {
            ASSERT_TRUE(win32_detail::ChooseFromExportedTrayMenu(hwnd, int(i)));
            EXPECT_EQ((main.*o.item).Checked(), expected);
            ExpectInStep(main);
            const Entry entry = win32_detail::ExportedTrayMenu(hwnd)[i];
            EXPECT_EQ(entry.checkmark, expected);
            EXPECT_EQ(entry.checked, expected);
        }
    }
    for (int position : {-1, 5, 8}) {  // nothing, the separator, past the end
        EXPECT_FALSE(win32_detail::ChooseFromExportedTrayMenu(hwnd, position)) << position;
    }
    EXPECT_EQ(win32_detail::ExportedTrayMenu(hwnd), firstRun);
}
