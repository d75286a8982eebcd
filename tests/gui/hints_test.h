#pragma once
// The status lines as the tests read them: each window's line shows the hint of what the mouse
// is over or what has the focus.

#include <cstdint>
#include <string>
#include <vector>

#include "driver.h"
#include "platform/ansi/utf8.h"
#include "program_test.h"

inline constexpr char16_t kMark[] = u"(まえの表示)";  // what the line showed before

// The line reads the text, at once or once the events have come.
inline testing::AssertionResult Reads(const Label& line, const std::u16string& text) {
    if (driver::WaitFor([&] { return line.Caption() == text; }, 5000)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "reads \"" << EncodeUtf8(line.Caption()) << "\", not \"" << EncodeUtf8(text) << "\"";
}

class HintsTest : public ProgramTest {
  protected:
    ::アルベドめいん& StartActive() {
        ::アルベドめいん& main = Start();
        EXPECT_TRUE(driver::WaitActive(main));
        return main;
    }

    // The focus moved on with Tab; the line after each step.
    static void TabThrough(Label& line, const std::vector<std::u16string>& hints) {
        for (size_t i = 0; i < hints.size(); ++i) {
            SCOPED_TRACE(i);
            line.SetCaption(kMark);
            driver::PressKey(driver::kKeyTab, 0);
            EXPECT_TRUE(Reads(line, hints[i]));
        }
    }
};
