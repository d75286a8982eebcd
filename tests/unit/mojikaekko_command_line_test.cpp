// The desktop program's own options, run as a process without any display.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

// Runs the program in sh with the arguments and redirections given, without any display.
Result RunProgram(const std::string& args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // The arguments come last, so that a redirection among them wins.
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" MOJIKAEKKO_PATH
        "' </dev/null >/dev/fd/" +
        std::to_string(fileno(out)) + " 2>/dev/fd/" + std::to_string(fileno(err)) + " " + args;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

TEST(MojikaekkoCommandLine, VersionPrintsOneLineWithoutDisplay) {
    const Result r = RunProgram("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "mojikaekko " PROJECT_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(MojikaekkoCommandLine, HelpPrintsUsageInBothLanguagesWithoutDisplay) {
    const Result r = RunProgram("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("使い方: mojikaekko [ファイル]\nUsage: mojikaekko [FILE]\n", 0), 0u)
        << r.out;
    for (const char* option : {"--help", "--version", "./--help"}) {
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(r.err, "");
}

TEST(MojikaekkoCommandLine, OutputThatCannotBeWrittenFails) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const Result r = RunProgram(std::string(option) + " >/dev/full");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");  // the write failed, not the display
    }
}

TEST(MojikaekkoCommandLine, AnyOtherCommandLineIsAFileForTheWindow) {
    // Each is the name of a file to load, so the program wants a display and finds none.
    for (const char* args : {"./--help", "./--version", "--help extra", "--version --help", "-h",
                             "-V", "--HELP", "--version=1", "--help=", "'--help '"}) {
        SCOPED_TRACE(args);
        const Result r = RunProgram(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("mojikaekko: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

}  // namespace
