// albhed run as a process on files made for each test.
#include "cli/reading_feed.h"
#include "cli/utf8_pass.h"
#include "platform/ansi/cp932.h"
#include "reading/kanji_reading.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Inside single quotes sh takes every character as it is, and an empty string stays an argument of
// its own. The text must hold no single quote itself.
std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// What one shell command left behind: its exit status, or -1 if the shell did not exit normally,
// and the exact bytes of both outputs.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// One row of a table for ExpectRuns. The args are pasted into the command unquoted, so they may
// hold several arguments.
struct RunCase {
    std::string args;
    std::string in;  // standard input
    std::string out;
};

// Gives each test a folder of its own and runs albhed there through sh. The names out, err and
// stdin in it belong to the helpers, which overwrite them on each run.
class Albhed : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep tests that run at the same time out of
        // each other's folders.
        dir_ = fs::temp_directory_path() /
               ("albhed_test." + std::to_string(getpid()) + "." +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes a file of the test's folder and gives its path, quoted for the shell.
    std::string File(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a command can read it.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Quote(Path(name));
    }

    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs albhed with the arguments and redirections given, in sh.
    Result Run(const std::string& args) const { return Shell(Quote(ALBHED_PATH) + " " + args); }

    Result Shell(const std::string& command) const {
        // The braces make the outer redirections cover a whole pipeline or list, not just its last
        // command. A redirection inside the command still wins for its part, and without one
        // standard input is empty.
        const int status = std::system(("{ " + command + "\n} >" + Quote(Path("out")) + " 2>" +
                                        Quote(Path("err")) + " </dev/null")
                                           .c_str());
        // system gives a wait status, from which the exit code must be taken first.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("out"), Read("err")};
    }

    // Each case succeeds with its output and no message.
    void ExpectRuns(std::initializer_list<RunCase> cases) const {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.args);
            // Written even for cases that name only files, so that a wrong read of standard input
            // would find the case's own text there, usually none.
            File("stdin", c.in);
            const Result r = Run(c.args + " <" + Quote(Path("stdin")));
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out, c.out);
            EXPECT_EQ(r.err, "");
        }
    }

  private:
    fs::path dir_;
};

TEST_F(Albhed, ConvertsStandardInputAndFilesAsOneTextOrEachAsItsOwn) {
    // The first file opens a bracket and the second closes it. Read as one text, the か at the
    // start of b lies inside the bracket and stays; with --each b starts outside, and the same か
    // becomes ア.
    const std::string a = File("a", "か「か\n");
    const std::string b = File("b", "か」か\r\n");
    // The rows also fix that a byte order mark and both kinds of line end pass through, that "-"
    // stands for standard input between files, and that short options can be joined.
    ExpectRuns({
        {"", "\xEF\xBB\xBFかき\r\nく\n", "\xEF\xBB\xBFアチ\r\nル\n"},
        {"-", "か「か」か", "ア「か」ア"},
        {a + " " + b, "", "ア「か\nか」ア\r\n"},
        {a + " - " + b, "き」き\n", "ア「か\nき」チ\nア」ア\r\n"},
        {"-r", "アチ「ア」\n", "かき「ア」\n"},
        {"-k", "カキ「カ」\n", "アチ「カ」\n"},
        {"-rk", "あち\n", "かき\n"},
        {"--katakana --reverse", "あち\n", "かき\n"},
        {"-- -", "か", "ア"},
        {"--each " + a + " " + b, "", "ア「か\nア」ア\r\n"},
        {"-r --each " + a + " - " + b, "キ」キ\n", "か「か\nし」し\nか」か\r\n"},
    });
}

TEST_F(Albhed, KanaAndBracketsAcrossTheReadBoundary) {
    // Each letter straddles the end of the first read at another byte.
    for (size_t before : {kReadSize - 1, kReadSize - 2, kReadSize - 3}) {
        // あ has 3 bytes: with 1 or 2 bytes left in the read it is cut, with 3 it just fits and the
        // 4-byte letter behind it starts the next read.
        SCOPED_TRACE(before);
        const std::string pad(before, 'x');
        // A whole read's length of y lies between the brackets, so they cannot arrive in the same
        // read: the open bracket has to be remembered.
        const std::string text =
            pad + "あ\U0001F600「か\n" + std::string(kReadSize, 'y') + "か」か";
        const std::string out = pad + "ワ\U0001F600「か\n" + std::string(kReadSize, 'y') + "か」ア";
        const std::string file = File("big", text);
        // Once from the file and once through a pipe, where a read may bring fewer bytes than
        // asked for.
        for (const std::string& command :
             {Quote(ALBHED_PATH) + " " + file, "cat " + file + " | " + Quote(ALBHED_PATH)}) {
            const Result r = Shell(command);
            EXPECT_EQ(r.status, 0);
            // Compared as a bool, so a failure prints the command and not two very long texts.
            EXPECT_TRUE(r.out == out) << command;
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST_F(Albhed, CodePage932) {
    const auto sjis = [](std::u16string_view text) { return EncodeCp932(text); };
    // The second byte of 表 and of ソ is 0x5C, the code of the backslash, so they come out whole
    // only if letters are taken as pairs of bytes. The other rows give the encoding's name joined,
    // separate, after other letters and in either case.
    ExpectRuns({
        {"-e cp932", sjis(u"か「か」か\r\n表ソ"), sjis(u"ア「か」ア\r\n表ソ")},
        {"--encoding=cp932 -r", sjis(u"アチ「ア」［ア］"), sjis(u"かき「ア」［か］")},
        {"--encoding CP932 -k", sjis(u"カキ"), sjis(u"アチ")},
        {"-ecp932 -rk", sjis(u"あち"), sjis(u"かき")},
        {"-rke shift_jis", sjis(u"あち"), sjis(u"かき")},
        {"-e SJIS -", sjis(u"か"), sjis(u"ア")},
        {"-e utf-8", "か「か」か", "ア「か」ア"},
        {"-e cp932 --encoding=UTF8", "か", "ア"},  // the last one counts
    });

    // A double-byte letter across the end of the first read.
    const std::string pad(kReadSize - 1, 'x');
    // The lead byte of the first か is the last byte of the first read, and its second byte comes
    // with the next.
    const Result boundary = Run("-e cp932 " + File("big", pad + sjis(u"かか")));
    EXPECT_EQ(boundary.status, 0);
    EXPECT_TRUE(boundary.out == pad + sjis(u"アア"));

    // か takes bytes 0 and 1, so the undefined pair 85 40 stands at offset 2. The lone 82 at the
    // end is a lead byte without its second.
    const Result bad =
        Run("-e cp932 " + File("bad", sjis(u"か") + "\x85\x40" + sjis(u"か") + "\x82"));
    // The text is converted in full, yet status 1 tells the caller that something in it was not
    // valid.
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, sjis(u"ア") + "\x85\x40" + sjis(u"ア") + "\x82");
    EXPECT_NE(bad.err.find(Path("bad") + ": invalid cp932 (Shift_JIS) at byte offset 2, copied"),
              std::string::npos)
        << bad.err;

    const Result unknown = Run("-e latin1");
    // Status 2 is for a wrong command line, 1 for trouble with the data.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown encoding: latin1"), std::string::npos);
}

TEST_F(Albhed, BytesThatAreNotUtf8AreCopiedAndWarnedOncePerFile) {
    // か fills bytes 0 to 2, so the cut letter E3 81 starts at offset 3. The FF inside the bracket
    // must not close it: the か after it stays, and the one after 」 is converted.
    const std::string bad = "か\xE3\x81\n「\xFFか」か\xC0\xAF\n";
    const std::string good = File("good", "か\n");
    // The last file ends in the middle of a letter; those two bytes must still be written out when
    // the input ends.
    const Result files = Run(File("bad", bad) + " " + good + " " + File("cut", "か\xE3\x81"));
    EXPECT_EQ(files.status, 1);
    EXPECT_EQ(files.out, "ア\xE3\x81\n「\xFFか」ア\xC0\xAF\nア\nア\xE3\x81");
    EXPECT_NE(files.err.find(Path("bad") + ": invalid UTF-8 at byte offset 3,"), std::string::npos)
        << files.err;
    EXPECT_NE(files.err.find(Path("cut") + ": invalid UTF-8 at byte offset 3,"), std::string::npos);
    // The message also names the option for the other encoding, as such bytes often come from a
    // Shift_JIS text.
    EXPECT_NE(files.err.find("-e cp932"), std::string::npos);
    EXPECT_EQ(files.err.find(Path("good")), std::string::npos);
    EXPECT_EQ(files.err.find("offset 11"), std::string::npos);

    // printf turns \377 into the byte FF, at offset 3 after "abc". Standard input is called "-" in
    // messages.
    const Result piped = Shell("printf 'abc\\377' | " + Quote(ALBHED_PATH));
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, "abc\xFF");
    EXPECT_NE(piped.err.find("-: invalid UTF-8 at byte offset 3,"), std::string::npos);
}

TEST_F(Albhed, FilesThatCannotBeReadAreReportedAndTheOthersConverted) {
    fs::create_directory(Path("folder"));
    // A missing file, an empty name and a folder stand between two good files: the last one is
    // converted only if none of the three ends the run.
    const Result r = Run(File("a", "か\n") + " " + Quote(Path("missing")) + " '' " +
                         Quote(Path("folder")) + " " + File("b", "き\n"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ア\nチ\n");
    EXPECT_NE(r.err.find(Path("missing") + ": "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(Path("folder") + ": "), std::string::npos) << r.err;
    // The empty name leaves nothing between the two colons.
    EXPECT_NE(r.err.find("albhed: : "), std::string::npos) << r.err;
}

TEST_F(Albhed, ReadsNamedPipesAndDevices) {
    const std::string fifo = Quote(Path("fifo"));
    // Opening a named pipe for writing waits for a reader, so printf runs in the background;
    // otherwise the shell would never get as far as starting albhed.
    const Result r = Shell("mkfifo " + fifo + " && (printf 'か' >" + fifo + " &) && " +
                           Quote(ALBHED_PATH) + " " + fifo + " /dev/null");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ア");
}

TEST_F(Albhed, OptionsAndUsage) {
    // Unknown options, alone and joined to a known one, and the encoding option in three spellings
    // without its value.
    for (const char* option : {"-x", "--bogus", "-rx", "-e", "--encoding", "-re"}) {
        SCOPED_TRACE(option);
        const Result r = Run(option);
        EXPECT_EQ(r.status, 2);
        // The usage text goes to standard error here, so a pipeline does not take it for converted
        // text. When asked for with --help it goes to standard output, with status 0.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage: albhed"), std::string::npos);
    }
    for (const char* option : {"-h", "--help"}) {
        const Result r = Run(option);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("使い方: albhed"), std::string::npos);
        EXPECT_NE(r.out.find("Usage: albhed"), std::string::npos);
    }
    const Result version = Run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "albhed " PROJECT_VERSION "\n");
}

TEST_F(Albhed, FailedWritesAreReported) {
    // Two sizes, because a short output can wait in a buffer until the end, while one of four read
    // lengths can fail on the way.
    const std::string small = File("small", "か\n");
    const std::string large = File("large", std::string(4 * kReadSize, 'x'));
    for (const std::string& file : {small, large}) {
        SCOPED_TRACE(file);
        // Every write to /dev/full fails for lack of space. This redirection is inside the braces
        // of Shell, so it replaces the outer one for standard output, and the message is still
        // caught.
        const Result full = Run(file + " >/dev/full");
        EXPECT_EQ(full.status, 1);
        EXPECT_NE(full.err.find("write error: No space left on device"), std::string::npos)
            << full.err;
    }
}

// A reader that goes away after one byte ends albhed at once, by the signal and quietly, as it
// ends cat, even where albhed's parent ignores the signal; endless input shows it reads no more.
TEST_F(Albhed, ReaderThatGoesAwayEndsItQuietly) {
    // In the second form the shell ignores SIGPIPE and its children inherit that. yes then reports
    // its failed write, which is sent to /dev/null to keep the error output for albhed alone.
    for (const char* input : {"yes か | ", "trap '' PIPE; yes か 2>/dev/null | "}) {
        SCOPED_TRACE(input);
        // The status of a pipeline is that of its last command, here albhed. It goes to a file
        // because the group's standard output leads to head.
        const Result closed = Shell(std::string("{ ") + input + Quote(ALBHED_PATH) + "; echo $? >" +
                                    Quote(Path("status")) + "; } | head -c 1 >/dev/null");
        // 141 is 128 + 13, the way sh reports an end by SIGPIPE.
        EXPECT_EQ(Read("status"), "141\n");
        EXPECT_EQ(closed.err, "");
    }
}

}  // namespace

// -y: the text converts as its reading in kana would. The readings are the dictionary's own.
class AlbhedReading : public Albhed {
  protected:
    // The base comes first, so the folder exists before a skip, too. Skipping here keeps the
    // test's body from running.
    void SetUp() override {
        Albhed::SetUp();
        if (!ReadingAvailable()) {
            GTEST_SKIP() << kReadingMissing;
        }
    }
    // What albhed makes of the kana text with the options.
    std::string Converted(const std::string& options, const std::string& kana) const {
        // The expected text is made by albhed itself, without -y, from the kana written out by
        // hand; these tests therefore check the reading and not the letter table.
        File("kana", kana);
        return Run(options + " " + Quote(Path("kana"))).out;
    }
};

TEST_F(AlbhedReading, KanjiAreReadAsKanaBeforeTheConversion) {
    const struct {
        std::string text, kana;
    } cases[] = {
        {"今日はいい天気\n", "きょうはいいてんき\n"},
        {"「東京」へ行く\r\n大阪\r", "「東京」へいく\r\nおおさか\r"},
        {"漢字「\n東京」雨\n", "かんじ「\n東京」あめ\n"},  // a bracket stays open across lines
        {"\xFF天気\n", "\xFFてんき\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        File("stdin", c.text);
        const Result r = Run("-y <" + Quote(Path("stdin")));
        // Both runs must agree byte for byte, with line ends, bracketed text and the invalid byte
        // in their places.
        EXPECT_EQ(r.out, Converted("", c.kana));
        EXPECT_EQ(Run("--yomi -k <" + Quote(Path("stdin"))).out, Converted("-k", c.kana));
    }
    // The invalid byte is reported at its place in the file as read.
    File("stdin", "天気\xFF\n");
    // Two kanji of 3 bytes each put the byte at offset 6. Counted in the reading てんき it would be
    // 9.
    EXPECT_NE(Run("-y <" + Quote(Path("stdin"))).err.find("offset 6,"), std::string::npos);
}

TEST_F(AlbhedReading, CodePage932KeepsEveryByteItDoesNotRead) {
    // 0xED40 is a kanji of the NEC-selected rows that the code page also has at 0xFA5C: its
    // bytes stay as they were, though the word holding it is unknown and kept as written.
    const std::string text = EncodeCp932(u"今日は天気「東京」\r\n") + "\xED\x40\x82\xA0\x80\r\n";
    // Only the first line differs from the text: the second must come through with the very bytes
    // it had.
    const std::string kana =
        EncodeCp932(u"きょうはてんき「東京」\r\n") + "\xED\x40\x82\xA0\x80\r\n";
    File("stdin", text);
    const Result r = Run("-y -e cp932 <" + Quote(Path("stdin")));
    EXPECT_EQ(r.out, Converted("-e cp932", kana));
    // The first line has 20 bytes, 18 for its nine letters and 2 for the line end; ED 40 and 82 A0
    // follow, so 80 stands at offset 24.
    EXPECT_NE(r.err.find("offset 24,"), std::string::npos) << r.err;  // the undefined 0x80
}

TEST_F(AlbhedReading, ALineLongerThanAPieceIsReadWhole) {
    std::string text, kana;
    // Half as long again as kLongLine, so each of the two lines exceeds it, the last one without a
    // line end.
    while (text.size() < kLongLine * 3 / 2) {
        text += "今日は天気です。";
        kana += "きょうはてんきです。";
    }
    File("stdin", text + "\n" + text);
    EXPECT_EQ(Run("-y <" + Quote(Path("stdin"))).out, Converted("", kana + "\n" + kana));
}

TEST_F(AlbhedReading, EachFileStartsAnotherTextForTheReadingToo) {
    const std::string a = File("a", "「天気\n");
    const std::string b = File("b", "天気\n");
    // As one text, the 天気 of the second file is inside the bracket the first left open and stays
    // in kanji.
    EXPECT_EQ(Run("-y " + a + " " + b).out, Converted("", "「天気\n天気\n"));
    // Two separate runs make the expected text, because with --each the second file starts with no
    // bracket open and is read.
    EXPECT_EQ(Run("-y --each " + a + " " + b).out,
              Converted("", "「天気\n") + Converted("", "てんき\n"));
}

TEST_F(Albhed, ReadingOnlyFromJapaneseAndOnlyWithItsDictionary) {
    // The reading goes from kanji to kana before the conversion and has no way back, so the pair
    // is refused as a wrong command line.
    const Result reverse = Run("-y -r");
    EXPECT_EQ(reverse.status, 2);
    EXPECT_NE(reverse.err.find("-y"), std::string::npos);
    // Without the library, as on a machine without MeCab: a mount of nothing over it.
    const Result missing = Shell(
        "unshare -m sh -c 'for lib in $(ldconfig -p | sed -n "
        "\"s/.*libmecab.so.2 .*=> //p\"); do mount --bind /dev/null "
        "$lib || exit 77; done; exec " +
        Quote(ALBHED_PATH) + " -y' || exit $?");
    // The inner sh gives 77 when a mount fails, and a refused unshare puts its name in the error
    // output. In both cases the library is still visible and the test would say nothing. Otherwise
    // exec makes the status that of albhed.
    if (missing.status == 77 || missing.err.find("unshare") != std::string::npos) {
        GTEST_SKIP() << "no mount namespace here: " << missing.err;
    }
    EXPECT_EQ(missing.status, 1);
    // Compared whole: the one message must be all that is written.
    EXPECT_EQ(missing.err, std::string("albhed: ") + kReadingMissing + "\n");
}
