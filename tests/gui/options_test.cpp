// The five options: a change from the main menu, the notification-area menu or the result
// window's check box ends in the box's Click, which sets both menu items and applies the option.

#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/ansi/cp932.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/status_notifier_item.h"
#include "platform/win32/win32.h"
#include "program_test.h"
#include "qt_access.h"

namespace {

using Main = ::アルベドめいん;
using Sub = ::FormSub;

struct Option {
    const char* caption;
    Menu Main::*item;
    Menu Main::*twin;
    CheckBox Sub::*box;
};

const std::array<Option, 5> kOptions{{
    {"アニメーション不要", &Main::mnuアニメ, &Main::mnu隠しアニメ, &Sub::Chkアニメ},
    {"常に手前に表示", &Main::mnu最前面, &Main::mnu隠し最前面, &Sub::Chk手前表示},
    {"常駐させる", &Main::mnu常駐, &Main::mnu隠し常駐, &Sub::Chk常駐},
    {"カタカナ変換もする", &Main::mnuカタカナ, &Main::mnu隠しカタカナ, &Sub::Chkカタカナ},
    {"サイズと位置の保持", &Main::mnu位置, &Main::mnu隠し位置, &Sub::Chk位置},
}};
constexpr size_t kTopmost = 1;
constexpr size_t kResident = 2;

QCheckBox* BoxWidget(::FormSub& sub, const char* caption) {
    for (QCheckBox* box : forms_detail::ImplOf(sub).window->findChildren<QCheckBox*>()) {
        if (box->text() == QString::fromUtf8(caption)) {
            return box;
        }
    }
    ADD_FAILURE() << "no check box " << caption;
    return nullptr;
}

}  // namespace

class OptionsTest : public ProgramTest {
  protected:
    // The options agree in all three places, and the two that act are in effect.
    void ExpectInStep(::アルベドめいん& main) {
        for (const Option& o : kOptions) {
            SCOPED_TRACE(o.caption);
            const bool on = (main.*o.item).Checked();
            EXPECT_EQ((main.*o.twin).Checked(), on);
            if (Forms::FormSub.IsLoaded()) {
                EXPECT_EQ((*Forms::FormSub.*o.box).Value(), on ? 1 : 0);
            }
        }
        EXPECT_EQ(TrayIconsPlaced(), (main.*kOptions[kResident].item).Checked() ? 1 : 0);
        EXPECT_EQ(Topmost(main), (main.*kOptions[kTopmost].item).Checked());
    }
};

TEST_F(OptionsTest, AnySequenceOfChangesFromTheThreePlacesKeepsThemInStep) {
    ::アルベドめいん& main = Start();
    std::array<bool, 5> values{true, false, true, false, false};  // the first run's
    bool subTopmost = false;  // changes only while the result window is shown
    int shownToggles = 0;
    int reloads = 0;
    std::mt19937 random(20240611);
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        const size_t i = random() % kOptions.size();
        const Option& o = kOptions[i];
        const bool subShown = Forms::FormSub.IsLoaded() && Forms::FormSub->Visible();
        const unsigned place = random() % 20;
        SCOPED_TRACE("step " + std::to_string(step) + ", place " + std::to_string(place) + ", " +
                     o.caption);
        if (place < 17) {
            if (place < 6) {
                ActionOf(main, "設定", o.caption)->trigger();
            } else if (place < 12) {
                ActionOf(main, "", o.caption)->trigger();
            } else if (::FormSub& sub = *Forms::FormSub; sub.Visible()) {
                QTest::mouseClick(BoxWidget(sub, o.caption), Qt::LeftButton);
                ++shownToggles;
            } else {
                (sub.*o.box).SetValue((sub.*o.box).Value() == 1 ? 0 : 1);
            }
            values[i] = !values[i];
            if (i == kTopmost && subShown) {
                subTopmost = values[i];
            }
        } else if (place < 18) {
            if (Forms::FormSub.IsLoaded()) {
                WidgetOf(*Forms::FormSub)->close();  // the close box
                QCoreApplication::processEvents();
                subTopmost = false;  // the next one is a new window
                ++reloads;
            }
        } else if (place < 19) {
            Forms::FormSub->Show();
        } else {
            Forms::FormSub->Hide();
        }

        for (size_t k = 0; k < kOptions.size(); ++k) {
            EXPECT_EQ((main.*kOptions[k].item).Checked(), values[k]) << kOptions[k].caption;
        }
        ExpectInStep(main);
        if (Forms::FormSub.IsLoaded()) {
            EXPECT_EQ(Topmost(*Forms::FormSub), subTopmost);
        }
    }
    EXPECT_GT(shownToggles, 50);
    EXPECT_GT(reloads, 10);
}

TEST_F(OptionsTest, ResidentFromTheMenuRunsTheBoxsClickInsideTheItemsClick) {
    ::アルベドめいん& main = Start();  // "常駐させる" is on by default
    ::FormSub& sub = *Forms::FormSub;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        std::vector<std::string> log;
        auto itemClick = main.mnu常駐.Click;
        main.mnu常駐.Click = [&] {
            log.push_back("mnu常駐_Click");
            itemClick();
            log.push_back("mnu常駐_Click ends");
        };
        auto boxClick = sub.Chk常駐.Click;
        sub.Chk常駐.Click = [&] {
            log.push_back("Chk常駐_Click " + std::to_string(sub.Chk常駐.Value()));
            boxClick();
        };
        OnTrayCall([&](const TrayCall& call) {
            log.push_back(
                std::string(call.dwMessage == NIM_ADD ? "TrayAddIcon" : "TrayDeleteIcon") +
                (main.mnu常駐.Checked() ? " item on" : " item off") +
                (main.mnu隠し常駐.Checked() ? " twin on" : " twin off"));
        });
        ActionOf(main, "設定", "常駐させる")->trigger();
        const std::vector<std::string> expected =
            on ? std::vector<std::string>{"mnu常駐_Click", "Chk常駐_Click 1",
                                          "TrayAddIcon item on twin on", "mnu常駐_Click ends"}
               : std::vector<std::string>{"mnu常駐_Click", "Chk常駐_Click 0",
                                          "TrayDeleteIcon item off twin off", "mnu常駐_Click ends"};
        EXPECT_EQ(log, expected);
        main.mnu常駐.Click = itemClick;
        sub.Chk常駐.Click = boxClick;
    }
    EXPECT_EQ(TrayIconsPlaced(), 1);
}

TEST_F(OptionsTest, TopmostReachesTheResultWindowOnlyWhileItIsShown) {
    ::アルベドめいん& main = Start();
    ::FormSub& sub = *Forms::FormSub;

    ActionOf(main, "設定", "常に手前に表示")->trigger();
    EXPECT_TRUE(Topmost(main));
    EXPECT_FALSE(Topmost(sub));
    EXPECT_FALSE(sub.Visible());

    sub.Show();
    QTest::mouseClick(BoxWidget(sub, "常に手前に表示"), Qt::LeftButton);
    EXPECT_FALSE(main.mnu最前面.Checked());
    EXPECT_FALSE(Topmost(main));
    EXPECT_FALSE(Topmost(sub));
    QTest::mouseClick(BoxWidget(sub, "常に手前に表示"), Qt::LeftButton);
    EXPECT_TRUE(Topmost(main));
    EXPECT_TRUE(Topmost(sub));
}

TEST_F(OptionsTest, AResultWindowMadeAgainTakesTheOptionsWithoutApplyingThemAgain) {
    PutFile(PathOf("りゅっく.ini"), EncodeCp932(u"[設定]\r\n最前面=1\r\n"));
    ::アルベドめいん& main = Start();
    Forms::FormSub->Show();
    WidgetOf(*Forms::FormSub)->close();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Forms::FormSub.IsLoaded());
    const size_t trayCalls = TrayCalls().size();

    ::FormSub& sub = *Forms::FormSub;  // made again
    EXPECT_EQ(sub.Chkアニメ.Value(), 1);
    EXPECT_EQ(sub.Chk手前表示.Value(), 1);
    EXPECT_EQ(sub.Chk常駐.Value(), 1);
    EXPECT_EQ(sub.Chkカタカナ.Value(), 0);
    EXPECT_EQ(TrayCalls().size(), trayCalls);
    EXPECT_FALSE(sub.Visible());  // not shown by a topmost change

    // So the next choice in the menu turns an option that is on off.
    ActionOf(main, "設定", "常駐させる")->trigger();
    EXPECT_FALSE(main.mnu常駐.Checked());
    EXPECT_EQ(TrayIconsPlaced(), 0);
    ExpectInStep(main);
}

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
