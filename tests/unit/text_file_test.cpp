/*
 * Checks reading text into lines, writing a history file and reading only a first line, against
 * real files in a fresh TempFolder. The cases pair raw bytes with the UTF-16 text expected, and
 * the write test reads its bytes back through the reader, so both directions have to agree. Other
 * tests hand over pipes, folders, devices and oversized files, where the functions must report
 * failure instead of blocking or doing damage. Writes that run out of room happen in a child
 * process, so the file size limit never reaches the test process, which then looks at what was
 * left on disk.
 */
#include "platform/files/text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include "platform/files/file_io.h"
#include "temp_folder.h"

namespace {

using Lines = std::vector<std::u16string>;
using namespace std::string_literals;

TEST(ReadTextLines, LineEndsAndEncodings) {
    // Decoding and splitting are tested together because line ends depend on the encoding: in the
    // last case CR LF is the four bytes 0D 00 0A 00. In 83 41 the second byte equals an ASCII A
    // but belongs to ア.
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
        // Stops the test here, as the next line dereferences the result.
        ASSERT_TRUE(lines);
        EXPECT_EQ(*lines, c.lines);
    }
}

TEST(ReadTextLines, BinaryContentDecodes) {
    TempFolder dir;
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(char(b));
    // The bytes ascend, so 0A comes before 0D and the two never form a CR LF pair. The LF stays
    // inside the first line and the CR ends it.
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
    // Extends the empty file to one byte past the largest size read, without writing any data.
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
    // Longer than what the first case writes, so a write that left the old tail in place would
    // show in the byte comparison.
    PutFile(dir / "Hist000.bak", "an older, longer text\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        ASSERT_TRUE(WriteTextFile(dir / "Hist000.bak", c.text));
        EXPECT_EQ(FileBytes(dir / "Hist000.bak"), c.bytes);
        const auto lines = ReadTextLines(dir / "Hist000.bak", Encoding::History);
        ASSERT_TRUE(lines);
        // Without a CR, find gives npos and substr takes the whole text; for "あ\r\nい" it gives 1
        // and the line is "あ".
        EXPECT_EQ(lines->front(), c.text.substr(0, c.text.find(u'\r')));
    }
}

TEST(WriteTextFile, FailsWithoutHarm) {
    TempFolder dir;
    mkfifo((dir / "fifo").c_str(), 0644);  // opening it to write would wait for a reader
    mkdir((dir / "folder").c_str(), 0755);
    // A plain file where the path below needs a folder, so Hist000.bak cannot be created under it.
    PutFile(dir / "History", "");
    PutFile(dir / "readonly", "kept");
    // The folder stays writable, so replacing the name would still be possible; the refusal has to
    // come from the file's own mode.
    chmod((dir / "readonly").c_str(), 0444);
    for (const std::string& path : {dir / "fifo", dir / "folder", dir / "History/Hist000.bak",
                                    dir / "readonly", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(WriteTextFile(path, u"abc"));
    }
    EXPECT_EQ(FileBytes(dir / "readonly"), "kept");
    // The pipe must still be a pipe: a write that renamed a regular file over it would change its
    // type.
    struct stat st;
    ASSERT_EQ(stat((dir / "fifo").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(WriteTextFile, FullDiskIsReported) {
    TempFolder dir;
    const std::string path = dir / "Hist000.bak";
    // The text takes 8 bytes with its CR LF, over the limit of 4. The body is negated, so the
    // child succeeds only when the failure was reported.
    EXPECT_TRUE(RunWithFileSizeLimit(4, [&] { return !WriteTextFile(path, u"abcdef"); }));
}

// A history file is whole or not there: an empty newest file would end the history list.
TEST(WriteTextFile, AFailedWriteLeavesNoFileAndAnOldOneWhole) {
    TempFolder dir;
    const std::string fresh = dir / "Hist001.bak", old = dir / "Hist000.bak";
    PutFile(old, "old\r\n");
    EXPECT_TRUE(RunWithFileSizeLimit(
        4, [&] { return !WriteTextFile(fresh, u"abcdef") && !WriteTextFile(old, u"abcdef"); }));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(FileBytes(old), "old\r\n");
    // Counts names, so a temporary file left by either failed write would show as well.
    EXPECT_EQ(dir.Count(), 1u);
}

TEST(WriteTextFile, ASymbolicLinkIsReplacedNeverWrittenThrough) {
    TempFolder dir, outside;
    PutFile(outside / "target", "outside\r\n");
    symlink((outside / "target").c_str(), (dir / "Hist000.bak").c_str());
    symlink((outside / "missing").c_str(), (dir / "Hist001.bak").c_str());
    for (const char* name : {"Hist000.bak", "Hist001.bak"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(WriteTextFile(dir / name, u"abc"));
        struct stat st;
        // lstat looks at the name itself; stat would follow a remaining link and report the
        // regular target.
        ASSERT_EQ(lstat((dir / name).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(FileBytes(dir / name), "abc\r\n");
    }
    EXPECT_EQ(FileBytes(outside / "target"), "outside\r\n");
    EXPECT_EQ(outside.Count(), 1u);  // nothing made where the dangling link pointed
    EXPECT_EQ(dir.Count(), 2u);
}

TEST(ReadFirstLine, OfAnySizeOfFile) {
    // Exactly as many bytes as the limit, so anything appended lies beyond it. With one byte less,
    // 82 is the last byte inside and A0 falls outside; the half character is dropped, not
    // replaced. The mark takes 3 bytes of the limit, leaving limit - 4 letters before the lone E3.
    const std::string cut(kFirstLineLimit, 'a');
    const struct {
        std::string bytes;
        std::optional<std::u16string> line;
    } cases[] = {
        {"", std::nullopt},  // no line at all
        {"\r\n", u""},
        {"one\r\ntwo", u"one"},
        {"one", u"one"},
        {"a\nb\rc", u"a\nb"},
        {"\x82\xA0\r\n", u"あ"},
        {"\xEF\xBB\xBF\xF0\x9F\x98\x80\r\n", u"😀"},
        {cut + "\r\n", std::u16string(kFirstLineLimit, u'a')},
        {cut + "bbb", std::u16string(kFirstLineLimit, u'a')},
        // The limit falls between the two bytes of あ.
        {cut.substr(1) + "\x82\xA0", std::u16string(kFirstLineLimit - 1, u'a')},
        {"\xEF\xBB\xBF" + cut.substr(4) + "\xE3\x81\x82",
         std::u16string(kFirstLineLimit - 4, u'a')},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        // Only the start is printed, as some cases are as long as the limit; the size tells apart
        // those that begin alike.
        SCOPED_TRACE(testing::PrintToString(c.bytes.substr(0, 16)) + " " +
                     std::to_string(c.bytes.size()));
        PutFile(dir / "Hist000.bak", c.bytes);
        EXPECT_EQ(ReadFirstLine(dir / "Hist000.bak", Encoding::History), c.line);
    }
    const std::string big = dir / "big";
    PutFile(big, "first\r\n");
    // One byte over the size ReadTextLines refuses, yet the first line must still be found.
    std::filesystem::resize_file(big, kMaxReadSize + 1);  // sparse
    EXPECT_EQ(ReadFirstLine(big, Encoding::History), u"first");
    mkfifo((dir / "fifo").c_str(), 0644);
    // The dot names the folder itself.
    for (const char* name : {"fifo", "missing", "."})
        EXPECT_EQ(ReadFirstLine(dir / name, Encoding::History), std::nullopt) << name;
}

}  // namespace
