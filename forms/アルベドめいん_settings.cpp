#include <algorithm>
#include <array>
#include <iterator>

#include "forms/settings_keys.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"
#include "modules/whole_number.h"
#include "platform/files/file_tests.h"
#include "platform/win32/win32.h"

void アルベドめいん::LoadSettings() {
    const std::filesystem::path path = SettingsPath();

    const bool saved = FileExists(path);
    auto read = [&](const char16_t* key, int32_t fallback) {
        return saved ? ParseWholeNumber(ReadIni(kOptionSection, key, path)).value_or(fallback)
                     : fallback;
    };
    std::array<int32_t, std::size(kOptions)> values;
    for (size_t i = 0; i < values.size(); ++i) {
        values[i] = read(kOptions[i].key, kOptions[i].fallback);
    }
    const int32_t kanji = read(kKanjiOption.key, kKanjiOption.fallback);

    // Any other value than 1 checks the item, but only 1 restores the place.
    if (values[kKeepPlaceOption] == 1) {
        for (const PlaceEntry& place : kPlaceKeys) {
            if (const auto value = ParseWholeNumber(ReadIni(kPlaceSection, place.key, path))) {
                Module1.FormInfo.*place.field = *value;
            }
        }

        // Each measure has its own test: a saved place off the screen keeps the centred one.
        const int32_t screenHeight = Screen.Height();
        const int32_t screenWidth = Screen.Width();
        // A restored size stays one the window can be used at: no larger than the screen, no
        // smaller than its title bar with its boxes.
        const int32_t leastHeight = GetSystemMetrics(SM_CYMINTRACK) * Screen.TwipsPerPixelY();
        const int32_t leastWidth = GetSystemMetrics(SM_CXMINTRACK) * Screen.TwipsPerPixelX();
        if (Module1.FormInfo.Height >= 1 && Module1.FormInfo.Top <= screenHeight) {
            SetHeight(std::clamp(Module1.FormInfo.Height, leastHeight,
                                 std::max(leastHeight, screenHeight)));
        }
        if (Module1.FormInfo.Width >= 1 && Module1.FormInfo.Left <= screenWidth) {
            SetWidth(
                std::clamp(Module1.FormInfo.Width, leastWidth, std::max(leastWidth, screenWidth)));
        }
        if (Module1.FormInfo.Top >= 1 && Module1.FormInfo.Top <= screenHeight) {
            SetTop(Module1.FormInfo.Top);
        }
        if (Module1.FormInfo.Left >= 1 && Module1.FormInfo.Left <= screenWidth) {
            SetLeft(Module1.FormInfo.Left);
        }
    } else {
        Module1.FormInfo.Height = Height();
        Module1.FormInfo.Width = Width();
        Module1.FormInfo.Top = Top();
        Module1.FormInfo.Left = Left();
    }

    for (size_t i = 0; i < values.size(); ++i) {
        (this->*kOptions[i].item).SetChecked(values[i] != 0);
    }
    (this->*kKanjiOption.item).SetChecked(kanji != 0);
}
