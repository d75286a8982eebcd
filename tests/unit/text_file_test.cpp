#include "platform/files/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "platform/files/file_io.h"
#include "temp_folder.h"

namespace {

using Lines = std::vector<std::u16string>;
using namespace std::string_literals;

TEST(ReadTextLines, LineEndsAndEncodings) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"one\r\ntwo\r\nthree", {u"one", u"two", u"three"}},
        {"one\rtwo\r", {u"one", u"two"}},
        {"one\ntwo\n", {u"one\ntwo\n"}},
        {"a\r\nb\rc\nd\r\n", {u"a", u"b", u"c\nd"}},
        {"\x82\xA0\x82\xA2\r\n\x83\x41", {u"あい", u"ア"}},
        {"\xE3\x81\x82\r\n", {u"あ"}},
        {"\xEF\xBB\xBF\xE3\x81\x82\r\n", {u"あ"}},
        {"\xFF\xFE\x42\x30\x0D\x00\x0A\x00"s, {u"あ"}},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        PutFile(dir / "in.txt", c.bytes);
        const auto lines = ReadTextLines(dir / "in.txt", Encoding::UserFile);
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST(ReadTextLines, BinaryContentDecodes) {
    TempFolder dir;
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(char(b));
    PutFile(dir / "binary", bytes);
    const auto lines = ReadTextLines(dir / "binary", Encoding::UserFile);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 2u);  // split at the lone CR only
}

TEST(ReadTextLines, WhatCannotBeReadIsNeverOpened) {
    TempFolder dir;
    mkfifo((dir / "fifo").c_str(), 0644);  // opening it to read would wait for a writer
    mkdir((dir / "folder").c_str(), 0755);
    const std::string big = dir / "big";
    const int fd = open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(ftruncate(fd, off_t(kMaxReadSize) + 1), 0);
    close(fd);
    for (const std::string& path :
         {dir / "fifo", dir / "folder", dir / "missing", big, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(ReadTextLines(path, Encoding::UserFile));
    }
}

TEST(WriteTextFile, HistoryBytes) {
    const struct {
        std::u16string text;
        std::string bytes;
    } cases[] = {
        {u"abc", "abc\r\n"},
        {u"", "\r\n"},
        {u"あ\r\nい", "\x82\xA0\r\n\x82\xA2\r\n"},
        {u"あ\r\n", "\x82\xA0\r\n\r\n"},
        {u"あ😀", "\xEF\xBB\xBF\xE3\x81\x82\xF0\x9F\x98\x80\r\n"},
    };
    TempFolder dir;
    PutFile(dir / "Hist000.bak", "an older, longer text\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        ASSERT_TRUE(WriteTextFile(dir / "Hist000.bak", c.text));
        EXPECT_EQ(FileBytes(dir / "Hist000.bak"), c.bytes);
        const auto lines = ReadTextLines(dir / "Hist000.bak", Encoding::History);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->front(), c.text.substr(0, c.text.find(u'\r')));
    }
}

TEST(WriteTextFile, FailsWithoutHarm) {
    TempFolder dir;
    mkfifo((dir / "fifo").c_str(), 0644);  // opening it to write would wait for a reader
    mkdir((dir / "folder").c_str(), 0755);
    PutFile(dir / "History", "");
    PutFile(dir / "readonly", "kept");
    chmod((dir / "readonly").c_str(), 0444);
    for (const std::string& path : {dir / "fifo", dir / "folder", dir / "History/Hist000.bak",
                                    dir / "readonly", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteTextFile(path, u"abc"));
    }
    EXPECT_EQ(FileBytes(dir / "readonly"), "kept");
    struct stat st;
    ASSERT_EQ(stat((dir / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(WriteTextFile, FullDiskIsReported) {
    TempFolder dir;
    const std::string path = dir / "Hist000.bak";
    EXPECT_TRUE(RunWithFileSizeLimit(4, [&] { return !WriteTextFile(path, u"abcdef"); }));
}

}  // namespace
