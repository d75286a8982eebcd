// The five options: a change from the main menu, the notification-area menu or the result
// window's check box ends in the box's Click, which sets both menu items and applies the option.

#include <random>
#include <string>
#include <vector>

#include "driver.h"
#include "options_test.h"
#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/win32/win32.h"

// Keeps a model of the five options beside the program and compares both after each random step.
// The model holds the result window's topmost state separately, because it can differ from the
// option.
TEST_F(OptionsTest, AnySequenceOfChangesFromTheThreePlacesKeepsThemInStep) {
    ::アルベドめいん& main = Start();
    std::array<bool, 5> values{true, false, true, false, false};  // the first run's
    bool subTopmost = false;  // changes only while the result window is shown
    int shownToggles = 0;
    int reloads = 0;
    // The fixed seed gives the same sequence in each run, so a step named in a failure can be
    // reached again.
    std::mt19937 random(20240611);
    for (int step = 0; step < 1500 && !HasFailure(); ++step) {
        const size_t i = random() % kOptions.size();
        const Option& o = kOptions[i];
        // Read before the step, since the step itself may load or show the window. IsLoaded comes
        // first because using the form would load it.
        const bool subShown = Forms::FormSub.IsLoaded() && Forms::FormSub->Visible();
        // Of the twenty places, 0 to 5 choose in the menu 設定, 6 to 11 in the hidden menu and 12 to
        // 16 use the check box; 17 closes the result window, 18 shows it and 19 hides it. A box in
        // a hidden window cannot be clicked, so its value is set from code, which must have the
        // same effect.
        const unsigned place = random() % 20;
        SCOPED_TRACE("step " + std::to_string(step) + ", place " + std::to_string(place) + ", " +
                     o.caption);
        if (place < 17) {
            if (place < 6) {
                driver::Choose(main, "設定", o.caption);
            } else if (place < 12) {
                driver::Choose(main, "", o.caption);
            } else if (::FormSub& sub = *Forms::FormSub; sub.Visible()) {
                driver::Click(sub, DecodeUtf8(o.caption));
                ++shownToggles;
            } else {
                (sub.*o.box).SetValue((sub.*o.box).Value() == 1 ? 0 : 1);
            }
            values[i] = !values[i];
            // If the option is turned on while the window is hidden and the window is shown later,
            // the main window is topmost but this one is not, so the model stays false.
            if (i == kTopmost && subShown) {
                subTopmost = values[i];
            }
        } else if (place < 18) {
            if (Forms::FormSub.IsLoaded()) {
                driver::CloseBox(*Forms::FormSub);
                driver::ProcessEvents();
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
    // These floors prove that the run reached the rarer paths. About 75 of 1500 steps draw the
    // close, and some of those find no window loaded.
    EXPECT_GT(shownToggles, 50);
    EXPECT_GT(reloads, 10);
}

TEST_F(OptionsTest, ResidentFromTheMenuRunsTheBoxsClickInsideTheItemsClick) {
    ::アルベドめいん& main = Start();  // "常駐させる" is on by default
    ::FormSub& sub = *Forms::FormSub;
    // Off comes first because the option starts on; the second pass turns it on again, which
    // leaves one icon at the end.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        std::vector<std::string> log;
        // The program's own handler is kept, called from inside the logging one and put back after
        // each pass. Otherwise the second pass would wrap a handler that refers to the first
        // pass's finished locals.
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
        // The log takes the state of both menu items at the moment of the call, which shows that
        // they are set before the icon is added or removed.
        OnTrayCall([&](const TrayCall& call) {
            log.push_back(
                std::string(call.dwMessage == NIM_ADD ? "TrayAddIcon" : "TrayDeleteIcon") +
                (main.mnu常駐.Checked() ? " item on" : " item off") +
                (main.mnu隠し常駐.Checked() ? " twin on" : " twin off"));
        });
        driver::Choose(main, "設定", "常駐させる");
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

    driver::Choose(main, "設定", "常に手前に表示");
    EXPECT_TRUE(Topmost(main));
    EXPECT_FALSE(Topmost(sub));
    EXPECT_FALSE(sub.Visible());

    sub.Show();
    // Showing the window did not make it topmost, and this first click turns the option off. Only
    // the second click, made while the window is shown, turns it on for both windows.
    driver::Click(sub, u"常に手前に表示");
    EXPECT_FALSE(main.mnu最前面.Checked());
    EXPECT_FALSE(Topmost(main));
    EXPECT_FALSE(Topmost(sub));
    driver::Click(sub, u"常に手前に表示");
    EXPECT_TRUE(Topmost(main));
    EXPECT_TRUE(Topmost(sub));
}

TEST_F(OptionsTest, AResultWindowMadeAgainTakesTheOptionsWithoutApplyingThemAgain) {
    // The file has to be there before Start for the option to be on from the beginning.
    PutFile(PathOf("りゅっく.ini"), EncodeCp932(u"[設定]\r\n最前面=1\r\n"));
    ::アルベドめいん& main = Start();
    Forms::FormSub->Show();
    driver::CloseBox(*Forms::FormSub);
    driver::ProcessEvents();
    ASSERT_FALSE(Forms::FormSub.IsLoaded());
    // Counted after the close and before the window is made again, so a box whose Click reapplied
    // 常駐 during loading would raise the number.
    const size_t trayCalls = TrayCalls().size();

    ::FormSub& sub = *Forms::FormSub;  // made again
    // Only 手前表示 differs from the first run's values, as the settings file turns it on.
    EXPECT_EQ(sub.Chkアニメ.Value(), 1);
    EXPECT_EQ(sub.Chk手前表示.Value(), 1);
    EXPECT_EQ(sub.Chk常駐.Value(), 1);
    EXPECT_EQ(sub.Chkカタカナ.Value(), 0);
    EXPECT_EQ(TrayCalls().size(), trayCalls);
    EXPECT_FALSE(sub.Visible());  // not shown by a topmost change

    // So the next choice in the menu turns an option that is on off.
    driver::Choose(main, "設定", "常駐させる");
    EXPECT_FALSE(main.mnu常駐.Checked());
    EXPECT_EQ(TrayIconsPlaced(), 0);
    ExpectInStep(main);
}
