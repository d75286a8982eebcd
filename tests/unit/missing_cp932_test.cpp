// Both programs where the C library cannot convert code page 932: they say so and stop, instead
// of reading every byte from 0x80 up as undefined.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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

TEST(MissingCp932, ProgramsStopWithAMessage) {
    const struct {
        const char* command;
        int status;  // without the module
        const char* message;
    } cases[] = {
        {"'" MOJIKAEKKO_PATH "'", 1, "mojikaekko: iconv に CP932"},
        {"'" ALBHED_PATH "' -e cp932", 1, "albhed: iconv に CP932"},
        {"'" MOJIKAEKKO_PATH "' --version", 0, ""},
        {"printf 'ka' | '" ALBHED_PATH "'", 0, ""},  // UTF-8 needs no code page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::FILE* err = std::tmpfile();
        // No display: the program must stop before it would look for one. The sanitizers are
        // told to accept their runtime loaded after the preloaded library.
        const std::string command =
            "export LD_PRELOAD='" NO_CP932_PATH
            "' ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0; "
            "unset DISPLAY WAYLAND_DISPLAY "
            "QT_QPA_PLATFORM; " +
            std::string(c.command) + " </dev/null >/dev/null 2>/dev/fd/" +
            std::to_string(fileno(err));
        const int status = std::system(command.c_str());
        const std::string text = ReadAll(err);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
        if (*c.message != '\0') {
            EXPECT_NE(text.find("gconv"), std::string::npos) << text;
        }
    }
}

}  // namespace
