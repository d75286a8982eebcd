// albhed: the conversion as a filter, from files or standard input to standard output.
#include "cli/cp932_pass.h"
#include "cli/output_pipe.h"
#include "cli/reading_feed.h"
#include "cli/system_io.h"
#include "cli/utf8_pass.h"
#include "platform/ansi/cp932.h"
#include "reading/kanji_reading.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Goes to standard output with status 0 when help is asked for, and to standard error with status
// 2 after a bad command line.
constexpr char kUsage[] =
    "使い方: albhed [-r] [-k] [-y] [-e utf-8|cp932] [--each] [ファイル...]\n"
    "Usage: albhed [-r] [-k] [-y] [-e utf-8|cp932] [--each] [FILE...]\n"
    "\n"
    "かなの文章をアルベド語に変換して標準出力に書きます。ファイルがないか - のときは\n"
    "標準入力を読みます。かっこの中はそのまま写します。ファイルはつなげて一つの文章と\n"
    "して変換するので、閉じていないかっこは次のファイルに続きます。\n"
    "Converts kana text to アルベド語 and writes it to standard output. With no FILE, or\n"
    "when FILE is -, reads standard input. Text in brackets is copied unchanged. The files\n"
    "are converted as one text, so a bracket left open goes on into the next file.\n"
    "\n"
    "  -r, --reverse         アルベド語→日本語 / アルベド語 to Japanese\n"
    "  -k, --katakana        カタカナ変換もする / also convert katakana\n"
    "  -y, --yomi            漢字を読みがなにしてから変換する (MeCab、-r とは使えない) /\n"
    "                        read kanji as kana first (MeCab; not with -r)\n"
    "      --each            ファイルごとに別の文章として変換する (かっこは各ファイルで閉じる) /\n"
    "                        convert each file as a text of its own (brackets end with it)\n"
    "  -e, --encoding=ENC    文字コード: utf-8 (既定) か cp932 (Shift_JIS) /\n"
    "                        text encoding: utf-8 (default) or cp932 (Shift_JIS)\n"
    "  -h, --help            この説明 / show this help\n"
    "      --version         バージョン / show the version\n";

enum class Encoding { kUtf8, kCp932 };

struct Options {
    // 0 turns Japanese into アルベド語 and 1 turns it back; Parse refuses 1 together with yomi.
    int direction = 0;
    bool katakana = false;
    bool each = false;  // one text per file
    bool yomi = false;  // kanji read as kana first
    Encoding encoding = Encoding::kUtf8;
    // Pointers into the argument strings that main owns, or the literal "-" for standard input;
    // after Parse has returned kRun there is at least one.
    std::vector<const char*> files;
};

// The value of -e or --encoding; null when the command line ends before it.
bool ParseEncoding(const char* name, Encoding& encoding) {
    if (name == nullptr) {
        std::fputs("albhed: -e の後に文字コードがありません / -e needs an encoding\n", stderr);
        return false;
    }
    // Folds ASCII letters only, whatever the locale, so "Shift_JIS" becomes "shift_jis"; the
    // message below still shows the name as typed.
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    if (lower == "utf-8" || lower == "utf8") {
        encoding = Encoding::kUtf8;
    } else if (lower == "cp932" || lower == "shift_jis" || lower == "sjis") {
        encoding = Encoding::kCp932;
    } else {
        std::fprintf(stderr, "albhed: 不明な文字コード / unknown encoding: %s\n", name);
        return false;
    }
    return true;
}

// Only kRun means that the whole command line was read and options can be used. The others return
// at the argument that causes them, so "-h --bogus" shows the help and never looks at "--bogus".
enum class Parsed { kRun, kHelp, kVersion, kBad };

// Options and file names may come in any order, and an option holds for all files: "a.txt -r
// b.txt" reverses both. When the encoding is given twice the later one wins.
Parsed Parse(int argc, char** argv, Options& options) {
    bool operandsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The size test sends a lone "-" (standard input) and an empty argument to the files;
        // after "--" even "-r" is a file name.
        if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
            options.files.push_back(argv[i]);
        } else if (arg == "--") {
            operandsOnly = true;
        } else if (arg == "--reverse") {
            options.direction = 1;
        } else if (arg == "--katakana") {
            options.katakana = true;
        } else if (arg == "--yomi") {
            options.yomi = true;
        } else if (arg == "--each") {
            options.each = true;
        } else if (arg.starts_with("--encoding=")) {
            // 11 is the length of "--encoding=". With nothing after it the name is empty rather
            // than null, so it is reported as unknown, not as absent.
            if (!ParseEncoding(argv[i] + 11, options.encoding)) {
                return Parsed::kBad;
            }
        } else if (arg == "--encoding") {
            // Takes the next argument whatever it looks like: "--encoding -r" tries "-r" as an
            // encoding and fails.
            if (!ParseEncoding(i + 1 < argc ? argv[++i] : nullptr, options.encoding)) {
                return Parsed::kBad;
            }
        } else if (arg == "--help") {
            return Parsed::kHelp;
        } else if (arg == "--version") {
            return Parsed::kVersion;
        } else if (arg.starts_with("--")) {
            std::fprintf(stderr, "albhed: 不明なオプション / unknown option: %s\n", argv[i]);
            return Parsed::kBad;
        } else {
            // Walks a cluster letter by letter. In "-rke cp932", r and k set their options, then e
            // finds the cluster at its end and takes "cp932" from the next argument.
            for (size_t at = 1; at < arg.size(); ++at) {
                const char letter = arg[at];
                if (letter == 'e') {
                    // The encoding is the rest of the cluster ("-ecp932") or the next argument.
                    const char* name = at + 1 < arg.size() ? argv[i] + at + 1
                                       : i + 1 < argc      ? argv[++i]
                                                           : nullptr;
                    if (!ParseEncoding(name, options.encoding)) {
                        return Parsed::kBad;
                    }
                    // The letters left belong to the encoding's name; going on would read the c of
                    // "-ecp932" as an option and refuse it.
                    break;
                }
                if (letter == 'r') {
                    options.direction = 1;
                } else if (letter == 'k') {
                    options.katakana = true;
                } else if (letter == 'y') {
                    options.yomi = true;
                } else if (letter == 'h') {
                    return Parsed::kHelp;
                } else {
                    std::fprintf(stderr, "albhed: 不明なオプション / unknown option: -%c\n",
                                 letter);
                    return Parsed::kBad;
                }
            }
        }
    }
    // Checked once all arguments are read, so "-y -r" and "-r -y" are refused alike.
    if (options.yomi && options.direction != 0) {
        std::fputs(
            "albhed: -y は日本語→アルベド語だけです (-r とは使えません) / -y reads kanji "
            "only from Japanese: it cannot go with -r\n",
            stderr);
        return Parsed::kBad;
    }
    if (options.files.empty()) {
        options.files.push_back("-");
    }
    return Parsed::kRun;
}

// Takes the error as a value because ConvertFile closes its input before reporting, and that call
// may change errno.
void ReportWriteError(int error) {
    std::fprintf(stderr, "albhed: 書き込めません / write error: %s\n", std::strerror(error));
}

// Whole reads and writes then go straight through, without a copy into a stream buffer.
void Unbuffer(std::FILE* stream) {
    // setvbuf has to come before any other operation on the stream, so call this right after
    // opening it.
    std::setvbuf(stream, nullptr, _IONBF, 0);
}

// How main goes on: after kConverted and kFailed with the next file, after the other two not at
// all.
enum class FileEnd { kConverted, kFailed, kWriteFailed, kReaderGone };

void ReportInvalid(Encoding encoding, const char* name, long long offset) {
    if (encoding == Encoding::kCp932) {
        std::fprintf(stderr,
                     "albhed: %s: オフセット %lld に Shift_JIS (cp932) でないバイトがあり、そのまま"
                     "写しました。\n"
                     "albhed: %s: invalid cp932 (Shift_JIS) at byte offset %lld, copied "
                     "unchanged.\n",
                     name, offset, name, offset);
        return;
    }
    std::fprintf(stderr,
                 "albhed: %s: オフセット %lld に UTF-8 でないバイトがあり、そのまま写しました。"
                 "Shift_JIS の文章なら -e cp932 を付けてください。\n"
                 "albhed: %s: invalid UTF-8 at byte offset %lld, copied unchanged; for "
                 "Shift_JIS text use -e cp932.\n",
                 name, offset, name, offset);
}

// Converts one file, or standard input for "-", into standard output. A file that cannot be read
// whole, or holds bytes that are not of the encoding, is reported and failed.
FileEnd ConvertFile(BytePass& pass, ReadingFeed* reading, Encoding encoding, const char* name) {
    std::FILE* in = stdin;
    if (std::strcmp(name, "-") == 0) {
        // Clears the end-of-file mark that an earlier "-" left, so that standard input can be
        // named again.
        std::clearerr(stdin);
    } else if ((in = OpenInput(name)) != nullptr) {
        Unbuffer(in);
    } else {
        std::fprintf(stderr, "albhed: %s: 開けません / cannot open: %s\n", name,
                     std::strerror(errno));
        return FileEnd::kFailed;
    }
    // The feed passes NextFile on to the pass, so only one of the two is called here. It comes
    // before the conversion because the offset of the first invalid byte starts afresh with each
    // file.
    if (reading != nullptr) {
        reading->NextFile();
    } else {
        pass.NextFile();
    }
    const StreamResult result =
        reading != nullptr ? reading->Convert(in, stdout) : ConvertStream(pass, in, stdout);
    // With readings put in, the pass sees other text than the file holds, so its offsets would not
    // fit; the feed counts over the bytes as read.
    const int64_t firstInvalid = reading != nullptr ? reading->FirstInvalid() : pass.FirstInvalid();
    // Standard input stays open, since a later "-" may read it again.
    if (in != stdin) {
        std::fclose(in);
    }
    if (result.end == StreamResult::kWriteFailed) {
        if (ReaderGone(result.error)) {
            return FileEnd::kReaderGone;
        }
        ReportWriteError(result.error);
        return FileEnd::kWriteFailed;
    }
    // One file can get both messages below: invalid bytes in what was read, then the read error
    // that ended it.
    FileEnd end = FileEnd::kConverted;
    if (firstInvalid >= 0) {
        ReportInvalid(encoding, name, firstInvalid);
        end = FileEnd::kFailed;
    }
    if (result.end == StreamResult::kReadFailed) {
        std::fprintf(stderr, "albhed: %s: 読み込めません / cannot read: %s\n", name,
                     std::strerror(result.error));
        end = FileEnd::kFailed;
    }
    return end;
}

}  // namespace

// Exit status: 0 when all went well, 1 when a file or the output failed or a needed converter is
// absent, 2 for a bad command line.
int main(int argc, char** systemArgv) {
#ifdef SIGPIPE
    // A reader that went away ends albhed at once and quietly, as it ends cat, even where the
    // parent left the signal ignored; other failed writes are reported.
    std::signal(SIGPIPE, SIG_DFL);
#endif
    // Owns the strings that argv, and later options.files, point into, so it must stay unchanged
    // until the last file is done.
    std::vector<std::string> arguments = Utf8Arguments(argc, systemArgv);
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    Options options;
    // This argv has no null pointer at its end, so Parse must go by the count alone.
    switch (Parse(int(argv.size()), argv.data(), options)) {
        case Parsed::kHelp:
            std::fputs(kUsage, stdout);
            // A failed write, as on a full disk, may show only when the buffer is flushed.
            return std::fflush(stdout) == 0 ? 0 : 1;
        case Parsed::kVersion:
            std::puts("albhed " ALBHED_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case Parsed::kBad:
            std::fputs(kUsage, stderr);
            return 2;
        case Parsed::kRun:
            break;
    }
    // Both checks come before any input is read, so a run that cannot convert writes nothing to
    // standard output.
    if (options.encoding == Encoding::kCp932 && !Cp932Available()) {
        std::fprintf(stderr, "albhed: %s\n", kCp932Missing);
        return 1;
    }
    if (options.yomi && !ReadingAvailable()) {
        std::fprintf(stderr, "albhed: %s\n", kReadingMissing);
        return 1;
    }
    UseBinaryStreams();
    Unbuffer(stdin);
    Unbuffer(stdout);
    GrowOutputPipe(kReadSize);
    // One pass serves all files, which is how a bracket left open goes on into the next.
    std::unique_ptr<BytePass> pass;
    if (options.encoding == Encoding::kCp932) {
        pass = std::make_unique<Cp932Pass>(options.direction, options.katakana);
    } else {
        pass = std::make_unique<Utf8Pass>(options.direction, options.katakana);
    }
    std::unique_ptr<ReadingFeed> reading;
    if (options.yomi) {
        reading = std::make_unique<ReadingFeed>(*pass, options.encoding == Encoding::kCp932);
    }
    int status = 0;
    for (const char* name : options.files) {
        // The feed resets its own bracket state and the pass's together; resetting the pass alone
        // would leave the two apart.
        if (options.each && reading) {
            reading->NextText();
        } else if (options.each) {
            pass->NextText();
        }
        const FileEnd end = ConvertFile(*pass, reading.get(), options.encoding, name);
        if (end == FileEnd::kWriteFailed) {
            return 1;
        }
        if (end == FileEnd::kReaderGone) {
            // Quiet, but a failure of an earlier file still counts.
            return status;
        }
        if (end == FileEnd::kFailed) {
            // Never set back to 0: with an absent first file and a good second one, the second is
            // still converted and the status is 1.
            status = 1;
        }
    }
    return status;
}
