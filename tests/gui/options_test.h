#pragma once
// The five options in their three places, and the fixture that sees them in step.

#include <array>

#include "program_test.h"

// Named apart from the program's own table of the options.
namespace options_places {

using Main = ::アルベドめいん;
using Sub = ::FormSub;

struct Option {
    const char* caption;
    Menu Main::*item;
    Menu Main::*twin;
    CheckBox Sub::*box;
};

inline constexpr std::array<Option, 5> kOptions{{
    {"アニメーション不要", &Main::mnuアニメ, &Main::mnu隠しアニメ, &Sub::Chkアニメ},
    {"常に手前に表示", &Main::mnu最前面, &Main::mnu隠し最前面, &Sub::Chk手前表示},
    {"常駐させる", &Main::mnu常駐, &Main::mnu隠し常駐, &Sub::Chk常駐},
    {"カタカナ変換もする", &Main::mnuカタカナ, &Main::mnu隠しカタカナ, &Sub::Chkカタカナ},
    {"サイズと位置の保持", &Main::mnu位置, &Main::mnu隠し位置, &Sub::Chk位置},
}};
inline constexpr size_t kTopmost = 1;
inline constexpr size_t kResident = 2;

}  // namespace options_places

class OptionsTest : public ProgramTest {
  protected:
    using Option = options_places::Option;
    static constexpr const auto& kOptions = options_places::kOptions;
    static constexpr size_t kTopmost = options_places::kTopmost;
    static constexpr size_t kResident = options_places::kResident;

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
