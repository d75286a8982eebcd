#pragma once
// The keys of the settings file. The five options: each is a key of the settings file with its
// default, and three mirrors: the main menu's item, its twin in the notification-area menu, and the
// result window's check box, whose Click is where an option changes and takes effect.

#include <cstdint>

#include "forms/FormSub.h"
#include "forms/アルベドめいん.h"
#include "modules/Module1.h"

inline constexpr char16_t kOptionSection[] = u"設定";

struct OptionEntry {
    const char16_t* key;
    int32_t fallback;  // without a settings file, or where its value is no number
    Menu アルベドめいん::*item;
    Menu アルベドめいん::*twin;
    CheckBox FormSub::*box;
};

// In the order the settings file is read and written.
inline constexpr OptionEntry kOptions[] = {
    {u"あにめ", 1, &アルベドめいん::mnuアニメ, &アルベドめいん::mnu隠しアニメ, &FormSub::Chkアニメ},
    {u"最前面", 0, &アルベドめいん::mnu最前面, &アルベドめいん::mnu隠し最前面,
     &FormSub::Chk手前表示},
    {u"常駐", 1, &アルベドめいん::mnu常駐, &アルベドめいん::mnu隠し常駐, &FormSub::Chk常駐},
    {u"カタカナ", 0, &アルベドめいん::mnuカタカナ, &アルベドめいん::mnu隠しカタカナ,
     &FormSub::Chkカタカナ},
    {u"位置", 0, &アルベドめいん::mnu位置, &アルベドめいん::mnu隠し位置, &FormSub::Chk位置},
};
inline constexpr size_t kKeepPlaceOption = 4;  // 位置: the window opens where it was closed
static_assert(kOptions[kKeepPlaceOption].item == &アルベドめいん::mnu位置);

// Beyond the five: kanji read as kana before the conversion into アルベド語. Its main menu item
// is its value and where it changes; it has no twin and no check box. It is written after the
// five, and only when it is on or the file already holds it, so a file without it stays as it
// was.
struct AddedOptionEntry {
    const char16_t* key;
    int32_t fallback;
    Menu アルベドめいん::*item;
};
inline constexpr AddedOptionEntry kKanjiOption{u"漢字", 0, &アルベドめいん::mnu漢字};

// The main window's place, kept when the 位置 option is 1, in the order it is read and written.
inline constexpr char16_t kPlaceSection[] = u"位置情報";
struct PlaceEntry {
    const char16_t* key;
    int32_t FormInfoRecord::*field;
};
inline constexpr PlaceEntry kPlaceKeys[] = {
    {u"FrmHeight", &FormInfoRecord::Height},
    {u"FrmWidth", &FormInfoRecord::Width},
    {u"FrmTop", &FormInfoRecord::Top},
    {u"FrmLeft", &FormInfoRecord::Left},
};
