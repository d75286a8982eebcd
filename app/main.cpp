#include <cstdio>
#include <cstring>
#include <thread>

#include "forms/アルベドめいん.h"
#include "platform/ansi/cp932.h"
#include "reading/kanji_reading.h"
#include "resources/menu_hints.h"
#include "resources/program_icon.h"

namespace {

constexpr char kUsage[] =
    "使い方: mojikaekko [ファイル]\n"
    "Usage: mojikaekko [FILE]\n"
    "\n"
    "かなの文章をアルベド語に、アルベド語をかなの文章に変換するウィンドウを開きます。\n"
    "ファイルを指定すると、その文章を入力欄に読み込みます。\n"
    "Opens the window that converts kana text to アルベド語 and back. With FILE, loads\n"
    "that text file into the input box.\n"
    "\n"
    "      --help            この説明 / show this help\n"
    "      --version         バージョン / show the version\n"
    "\n"
    "--help や --version という名前のファイルは ./--help のように指定します。\n"
    "A file named --help or --version is given as ./--help.\n";

// Printed whole or failed: a full disk or a closed output is status 1.
int Print(const char* text) {
    std::fputs(text, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the option alone: any other command line names a file to load, as it always did.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        return Print(kUsage);
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return Print("mojikaekko " MOJIKAEKKO_VERSION "\n");
    }
    // The settings, the history and the tray's tip are all in code page 932.
    if (!Cp932Available()) {
        std::fprintf(stderr, "mojikaekko: %s\n", kCp932Missing);
        return 1;
    }
    const auto icon = ProgramIconPng();
    SetProgramIcon(icon.data(), icon.size());
    for (const auto picture : ProgramIconSizes()) {
        AddProgramIconSize(picture.data(), picture.size());
    }
    // The analyser and the code page's table for encoding take a few milliseconds to load: loaded
    // beside the making of the main window, they are there when its Load asks for them. Not
    // before the toolkit has started, which sets the locale they read.
    std::jthread preload;
    return RunProgram(argc, argv, [&preload] {
        preload = std::jthread([] {
            ReadingAvailable();
            EncodeCp932(u"");
        });
        Forms::アルベドめいん->Show();
        RegisterStringTable(MenuHints());
    });
}
