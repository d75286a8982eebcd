/*
 * Runs ParseWholeNumber over texts as settings may hold them: blanks around a number, fractions
 * and exponents are taken, while a text that is not a number to its end, or goes beyond int32_t,
 * gives no value.
 */
#include "modules/whole_number.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::u16string text;
    std::optional<int32_t> value;
};

TEST(ParseWholeNumber, ReadsSettingsValues) {
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4 and .5 gives 0.
    const Case cases[] = {
        {u"1", 1},
        {u"0", 0},
        {u"2760", 2760},
        {u"-120", -120},
        {u"+7", 7},
        {u"  42\t", 42},
        {u"1.4", 1},
        {u"1.5", 2},
        {u"2.5", 2},
        {u"-2.5", -2},
        {u"3.5", 4},
        {u".5", 0},
        {u"7.", 7},
        {u"1e3", 1000},
        {u"2.5E1", 25},
        {u"2147483647", 2147483647},
        {u"-2147483648", INT32_MIN},
        {u"2147483648", std::nullopt},
        {u"-2147483649", std::nullopt},
        {u"1e10", std::nullopt},
        {u"", std::nullopt},
        {u"   ", std::nullopt},
        {u"abc", std::nullopt},
        {u"1abc", std::nullopt},
        {u"1 2", std::nullopt},
        {u"-", std::nullopt},
        {u".", std::nullopt},
        {u"1e", std::nullopt},
        {u"0x10", std::nullopt},
        {u"inf", std::nullopt},
        {u"nan", std::nullopt},
        {u"１", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(ParseWholeNumber(c.text), c.value);
    }
}

}  // namespace
