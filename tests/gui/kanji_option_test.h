#pragma once
// The program started with the menu hints registered, and the settings file the profile
// functions make, for the tests of the option "漢字もかなに変換".

#include <optional>
#include <string>
#include <vector>

#include "driver.h"
#include "modules/module_state.h"
#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/profile/profile.h"
#include "program_test.h"
#include "resources/menu_hints.h"

struct KanjiWrite {
    std::u16string section, key, value;
};

class KanjiOptionTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        RegisterStringTable(MenuHints());
    }

    std::string Settings() const { return PathOf("りゅっく.ini"); }

    static ::アルベドめいん& StartActive() {
        ::アルベドめいん& main = Start();
        EXPECT_TRUE(driver::WaitActive(main));
        return main;
    }

    // Closes the program as the user does; the next start is a new run.
    static void Close() {
        Forms::アルベドめいん.Unload();
        driver::ProcessEvents();
        ResetModuleState();
    }

    // The bytes the profile functions make of before with these writes, in this order.
    std::string FileAfter(const std::optional<std::string>& before,
                          const std::vector<KanjiWrite>& writes) const {
        const std::string path = PathOf("expected.ini");
        if (before) {
            PutFile(path, *before);
        }
        for (const KanjiWrite& w : writes) {
            WritePrivateProfileStringA(EncodeCp932(w.section).c_str(), EncodeCp932(w.key).c_str(),
                                       EncodeCp932(w.value).c_str(), path.c_str());
        }
        return ReadFileBytes(path).value_or("(none)");
    }

    // What shutdown writes of the five options at their defaults and of the window's place.
    static std::vector<KanjiWrite> FiveOptions() {
        return {{u"設定", u"あにめ", u"1"},
                {u"設定", u"最前面", u"0"},
                {u"設定", u"常駐", u"1"},
                {u"設定", u"カタカナ", u"0"},
                {u"設定", u"位置", u"0"}};
    }
    static std::vector<KanjiWrite> Place(const ::アルベドめいん& main) {
        auto text = [](int32_t n) { return DecodeUtf8(std::to_string(n)); };
        return {{u"位置情報", u"FrmHeight", text(main.Height())},
                {u"位置情報", u"FrmWidth", text(main.Width())},
                {u"位置情報", u"FrmTop", text(main.Top())},
                {u"位置情報", u"FrmLeft", text(main.Left())}};
    }
};
