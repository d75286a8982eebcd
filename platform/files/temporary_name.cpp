/*
 * Builds the names of temporary files and reads the writer's process number back out of them.
 * Reading starts from the end, because the file name in the middle may hold dots and digits of its
 * own. A change to the form has to be made in both functions.
 */
#include "platform/files/temporary_name.h"

#include <string>

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

}  // namespace

std::filesystem::path TemporaryName(const std::filesystem::path& path, unsigned long pid,
                                    int attempt) {
    // "dir/a.txt" with 42 and 3 becomes "dir/.a.txt.42.3.tmp".
    std::filesystem::path name = ".";
    name += path.filename();
    for (const std::string& part : {std::to_string(pid), std::to_string(attempt)}) {
        name += ".";
        name += part;
    }
    name += kTemporaryEnd;
    return path.parent_path() / name;
}

unsigned long TemporaryWriter(std::filesystem::path::string_type name) {
    // Only the ASCII of the form counts; NAME may be anything.
    const auto is = [](auto c, char ascii) { return c == decltype(c)(ascii); };
    const auto isDigit = [](auto c) { return c >= '0' && c <= '9'; };
    if (name.size() < 2 || !is(name[0], '.') || name.size() < kTemporaryEnd.size() + 1) {
        return 0;
    }
    for (size_t k = 0; k < kTemporaryEnd.size(); ++k) {
        if (!is(name[name.size() - kTemporaryEnd.size() + k], kTemporaryEnd[k]))
            return 0;
    }
    name.erase(0, 1);
    name.resize(name.size() - kTemporaryEnd.size());
    const auto digitsBefore = [&](size_t end) {
        size_t at = end;
        while (at > 0 && isDigit(name[at - 1])) {
            --at;
        }
        return at;
    };
    // In "a.txt.42.3" the attempt starts at 9, pidEnd is 8 and the PID starts at 6.
    const size_t attempt = digitsBefore(name.size());
    if (attempt == name.size() || attempt < 2 || !is(name[attempt - 1], '.')) {
        return 0;
    }
    const size_t pidEnd = attempt - 1;
    const size_t pid = digitsBefore(pidEnd);
    // A start below 2 would leave no character for NAME before the dot. At most nine digits keep
    // the number within 32 bits.
    if (pid == pidEnd || pid < 2 || !is(name[pid - 1], '.') || pidEnd - pid > 9) {
        return 0;
    }
    unsigned long writer = 0;
    for (size_t k = pid; k < pidEnd; ++k)
        writer = writer * 10 + unsigned(name[k] - '0');
    return writer;
}
