// Windows' own code page 932 against iconv's, as the Linux build has it: the fixture
// cp932_iconv.txt, written by cp932_mapping_dump.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cp932_mapping.h"

namespace {

using Mapping = std::map<std::string, std::string>;

Mapping Parse(std::istream& lines) {
    Mapping mapping;
    std::string key, value;
    while (lines >> key >> value)
        mapping[key] = value;
    return mapping;
}

// Where the two systems differ, each as iconv has it and as Windows (here Wine) has it.
const struct Difference {
    const char* code;
    const char* iconv;
    const char* windows;
} kDifferences[] = {
    // A C1 control that Windows' code page holds and iconv's leaves undefined.
    {"80", "-", "0080"},
    {"U+0080", "-", "80"},
};

TEST(Cp932Mapping, WindowsMapsAsIconvDoesBarTheKnownDifferences) {
    std::ifstream fixture("cp932_iconv.txt", std::ios::binary);
    ASSERT_TRUE(fixture) << "cp932_iconv.txt: run cp932_mapping_dump of the Linux build";
    const Mapping iconv = Parse(fixture);
    std::istringstream own(Cp932Mapping());
    const Mapping windows = Parse(own);
    ASSERT_EQ(iconv.size(), windows.size());

    Mapping expected = iconv;
    for (const Difference& d : kDifferences) {
        EXPECT_EQ(iconv.at(d.code), d.iconv) << d.code;
        expected[d.code] = d.windows;
    }
    for (const auto& [code, value] : windows) {
        EXPECT_EQ(value, expected[code]) << code << " (iconv: " << iconv.at(code) << ")";
    }
}

}  // namespace
