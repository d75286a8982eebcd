// The files start-up reads and cleans up: the text file named on the command line, whatever
// its name, kind and size, and what a killed run left behind. Files of kinds and names only a
// POSIX system has.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ansi/cp932.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "program_test.h"

using StartupTest = ProgramTest;

namespace {

enum class Make { Nothing, File, Folder, Fifo };

// One start of the program: the file to make, the arguments to give and the text expected in the
// input box. A null file name means nothing is made, and an empty expected text means that nothing
// was taken from the path.
struct CommandLineCase {
    const char* what;
    std::vector<std::string> arguments;  // "@" stands for the program folder
    const char* file;                    // made in the program folder
    Make make;
    std::string bytes;
    std::u16string input;
};

}  // namespace

TEST_F(StartupTest, TheCommandLineFileComesIntoTheInputBox) {
    // Both CR LF and a lone CR end a line here, and each line is given CR LF when it is put in the
    // box. The last one gets an end as well, although the file has none.
    const std::string threeLines = EncodeCp932(u"一行目\r\n二行目\rさんぎょうめ");
    // The three spellings of the same ending show that the name is compared exactly: exe and EXE
    // are turned away, while Exe is read like any other text file.
    const std::vector<CommandLineCase> cases{
        {"three lines, the last without an end",
         {"@/a.txt"},
         "a.txt",
         Make::File,
         threeLines,
         u"一行目\r\n二行目\r\nさんぎょうめ\r\n"},
        {"a lone LF stays in its line",
         {"@/a.txt"},
         "a.txt",
         Make::File,
         "a\nb\r\nc",
         u"a\nb\r\nc\r\n"},
        {"UTF-8",
         {"@/u.txt"},
         "u.txt",
         Make::File,
         EncodeUtf8(u"アルベド語\r\n"),
         u"アルベド語\r\n"},
        {"UTF-16 with its mark",
         {"@/w.txt"},
         "w.txt",
         Make::File,
         std::string("\xFF\xFE\x42\x30\x44\x30", 6),
         u"あい\r\n"},
        {"half-width katakana, valid UTF-8 too",
         {"@/k.txt"},
         "k.txt",
         Make::File,
         "\xC3\xBD\xC4\xB1",
         u"ﾃｽﾄｱ\r\n"},
        // A path is bytes: a name in code page 932 on a disk of UTF-8 names.
        {"a name that is no UTF-8",
         {"@/\x82\xA0.txt"},
         "\x82\xA0.txt",
         Make::File,
         "text",
         u"text\r\n"},
        {"an empty file", {"@/e.txt"}, "e.txt", Make::File, "", u""},
        {"a name ending in Exe", {"@/note.Exe"}, "note.Exe", Make::File, "text", u"text\r\n"},
        {"a name ending in exe", {"@/note.exe"}, "note.exe", Make::File, "text", u""},
        {"a name ending in EXE", {"@/NOTE.EXE"}, "NOTE.EXE", Make::File, "text", u""},
        {"a folder", {"@/d.txt"}, "d.txt", Make::Folder, "", u""},
        {"a hidden file", {"@/.h.txt"}, ".h.txt", Make::File, "text", u""},
        {"a FIFO", {"@/f.txt"}, "f.txt", Make::Fifo, "", u""},
        {"a missing file", {"@/none.txt"}, nullptr, Make::Nothing, "", u""},
        {"a name in quotes", {"\"@/q.txt\""}, "q.txt", Make::File, "text", u""},
        // The arguments are one path, as the text after the program's name was.
        {"a name with a space in two arguments",
         {"@/my", "notes.txt"},
         "my notes.txt",
         Make::File,
         "text",
         u"text\r\n"},
        {"a name of two letters", {"ab"}, nullptr, Make::Nothing, "", u""},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file) {
            const std::string path = PathOf(c.file);
            if (c.make == Make::File) {
                PutFile(path, c.bytes);
            } else if (c.make == Make::Folder) {
                std::filesystem::create_directory(path);
            } else if (c.make == Make::Fifo) {
                // Nothing writes to this FIFO, and opening one for reading normally blocks until a
                // writer comes. A start-up that opened it without looking at its kind first would
                // hang here.
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            }
        }
        std::vector<std::filesystem::path> arguments;
        for (std::string argument : c.arguments) {
            // Only the first "@" is replaced, wherever it stands: in the quoted case it follows
            // the quote, which stays part of the argument. An argument such as "ab" has none and
            // is passed as it is.
            if (const size_t at = argument.find('@'); at != std::string::npos) {
                argument.replace(at, 1, Folder());
            }
            arguments.emplace_back(argument);  // bytes, as the system hands them over
        }
        // The arguments have to be in place before Start(), since the file is read during
        // start-up.
        recording::GiveCommandLine(arguments);

        ::アルベドめいん& main = Start();
        EXPECT_EQ(main.TxtMain.Text(), c.input);
        // Checked for the unreadable cases as well: a path that gives no text neither keeps the
        // main window from opening nor raises a box.
        EXPECT_TRUE(main.Visible());
        EXPECT_FALSE(Forms::FormSub->Visible());
        EXPECT_TRUE(Boxes().empty());

        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, AFileTooLargeToReadStillLetsTheWindowOpen) {
    const std::string path = PathOf("huge.txt");
    PutFile(path, "");
    // One byte more than the reader accepts, which is the smallest size that has to be refused.
    ASSERT_EQ(truncate(path.c_str(), off_t(kMaxReadSize) + 1), 0);  // sparse: no disk used
    recording::GiveCommandLine({DecodeUtf8(path)});
    ::アルベドめいん& main = Start();
    EXPECT_EQ(main.TxtMain.Text(), u"");
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(StartupTest, WhatAKilledRunLeftBesideTheSettingsAndInTheHistoryIsRemoved) {
    // The child exists only to supply a process number that is known to have ended.
    const pid_t child = fork();
    if (child == 0) {
        // Ends the child at once, without running the exit handlers or flushing the buffers it
        // inherited from the test program.
        _exit(0);
    }
    // Until it is waited for, an ended child still holds its process number and would look alive
    // to a check by number.
    waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    // The parent of the test is certainly running and is another process than the one starting the
    // program, so its number stands for a second instance.
    const std::string alive = std::to_string(getppid());
    std::filesystem::create_directory(PathOf("History"));
    // Each temporary name carries the number of the process that made it after the name of the
    // target file. The flag tells whether the file must survive: only leftovers of the ended
    // process go, while a finished history file stays.
    const std::vector<std::pair<std::string, bool>> files{
        {".りゅっく.ini." + ended + ".0.tmp", false},
        {"History/.Hist007.bak." + ended + ".3.tmp", false},
        {"History/.Hist008.bak." + alive + ".0.tmp", true},  // another instance's, being written
        {"History/Hist000.bak", true},
    };
    for (const auto& [name, stays] : files) {
        PutFile(PathOf(name), "x");
    }
    Start();
    for (const auto& [name, stays] : files) {
        EXPECT_EQ(std::filesystem::exists(PathOf(name)), stays) << name;
    }
}
