/*
 * Tells the program where its folders are, what it is called, how large the screen is and what its
 * command line holds, and writes the clipboard. Folders and arguments supplied through
 * platform_seam::Observed() take precedence over what the system reports. An installed copy uses
 * the user's own settings and data folders; otherwise both are the program's folder. The command
 * line lives in function-local statics that SetCommandLine fills and Command reads.
 */
#include "platform/forms/app.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include "platform/qt/detail/command_line.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/seam/platform_seam.h"

using namespace forms_detail;

namespace {

std::vector<std::filesystem::path>& Arguments() {
    static std::vector<std::filesystem::path> arguments;
    return arguments;
}

// Tells an empty list that was set from one never set; only in the second case does Command ask
// Qt.
bool& ArgumentsSet() {
    static bool set = false;
    return set;
}

// Without a final separator, as a folder's name is written.
std::filesystem::path Clean(const std::filesystem::path& folder) {
    std::filesystem::path clean = folder.lexically_normal();
    // "/a/b/" has no file name after normalising, so its parent path "/a/b" is taken. The root has
    // no relative path and stays "/".
    if (!clean.has_filename() && clean.has_relative_path()) {
        clean = clean.parent_path();
    }
    return clean;
}

// The bytes the system names it by, whatever their encoding.
std::filesystem::path ExecutableFolder() {
    if (auto given = platform_seam::Observed().ExecutableFolder()) {
        return *given;
    }
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link can't be read, the current folder stands in for the program's.
    return error ? std::filesystem::current_path(error) : exe.parent_path();
}

// $VARIABLE/mojikaekko when the variable holds an absolute path, else ~/FALLBACK/mojikaekko.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        xdg != nullptr && xdg[0] == '/'
            ? std::filesystem::path(xdg)
            : std::filesystem::path(home != nullptr && home[0] != '\0' ? home : "/") / fallback;
    return Clean(base / "mojikaekko");
}

// The install step writes this marker beside the bin folder; a copy the user put anywhere else
// has none, whoever runs it and whether or not its folder may be written.
bool Installed() {
    std::error_code error;
    return std::filesystem::is_regular_file(ExecutableFolder() / "../share/mojikaekko/installed",
                                            error);
}

// The path comes back even when the folder could not be made.
std::filesystem::path MadeFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// An earlier version kept the settings of an installed copy in the data folder too, where only
// folders belong now: regular files at its top level move over, none replacing one already there.
void MoveOldSettings(const std::filesystem::path& data, const std::filesystem::path& settings) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(data, error), end; !error && it != end;
         it.increment(error)) {
        // A code of its own for each entry: a failed move must not end the loop, which stops on
        // error.
        std::error_code ignored;
        const std::filesystem::path target = settings / it->path().filename();
        // is_regular_file follows links, so links need their own test. symlink_status does not
        // follow them, so even a dangling link at the target counts as already there. If both
        // folders are the same, each target exists and nothing moves.
        if (it->is_regular_file(ignored) && !it->is_symlink(ignored) &&
            !std::filesystem::exists(std::filesystem::symlink_status(target, ignored))) {
            std::filesystem::rename(it->path(), target, ignored);
        }
    }
}

}  // namespace

std::filesystem::path AppInfo::Path() const {
    if (auto given = platform_seam::Observed().ProgramFolder()) {
        return *given;
    }
    return Clean(ExecutableFolder());
}

std::filesystem::path AppInfo::SettingsFolder() const {
    if (platform_seam::Observed().ProgramFolder() || !Installed()) {
        return Path();
    }
    // The settings folder has to exist before the move, since rename makes no folders. Both steps
    // run on every call; files already moved are no longer found in the data folder.
    std::filesystem::path settings = MadeFolder(UserFolder("XDG_CONFIG_HOME", ".config"));
    MoveOldSettings(UserFolder("XDG_DATA_HOME", ".local/share"), settings);
    return settings;
}

std::filesystem::path AppInfo::DataFolder() const {
    if (platform_seam::Observed().ProgramFolder() || !Installed()) {
        return Path();
    }
    return MadeFolder(UserFolder("XDG_DATA_HOME", ".local/share"));
}

std::u16string AppInfo::EXEName() const {
    // Qt knows the program's path only once an application object exists; before that the link in
    // /proc serves.
    const QString file = QCoreApplication::instance()
                             ? QCoreApplication::applicationFilePath()
                             : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Only the last suffix is dropped: "a.b.exe" gives "a.b".
    return FromQ(QFileInfo(file).completeBaseName());
}

namespace {
QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen a fixed size is reported, so callers never get zero.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}
}  // namespace

int32_t ScreenInfo::Width() const {
    return ToTwips(ScreenPixels().width());
}

int32_t ScreenInfo::Height() const {
    return ToTwips(ScreenPixels().height());
}

int32_t ScreenInfo::TwipsPerPixelX() const {
    return int32_t(qRound(TwipsPerPixel()));
}

int32_t ScreenInfo::TwipsPerPixelY() const {
    return int32_t(qRound(TwipsPerPixel()));
}

// The arguments come from the seam if it gives any list, else from SetCommandLine, else from Qt.
// They are joined by single blanks with no quotes added, so "a" and "b c" become "a b c".
std::filesystem::path Command() {
    std::string line;
    std::vector<std::filesystem::path> arguments = Arguments();
    if (auto given = platform_seam::Observed().CommandArguments()) {
        arguments = std::move(*given);
    } else if (!ArgumentsSet() && QCoreApplication::instance()) {
        const QStringList all = QCoreApplication::arguments();
        // Entry 0 is the program itself.
        for (qsizetype i = 1; i < all.size(); ++i) {
            arguments.emplace_back(QFile::encodeName(all[i]).toStdString());
        }
    }
    for (const std::filesystem::path& argument : arguments) {
        if (!line.empty()) {
            line += ' ';
        }
        line += argument.native();
    }
    return line;
}

bool ClipboardService::Clear() const {
    // Qt's clipboard needs an application object, so without one the call fails with false.
    QClipboard* clipboard = QCoreApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        return false;
    }
    clipboard->clear();
    return true;
}

bool ClipboardService::SetText(const std::u16string& text) const {
    QClipboard* clipboard = QCoreApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        return false;
    }
    clipboard->setText(ToQ(text));
    // Reading the text back makes true mean that the clipboard really holds it.
    return clipboard->text() == ToQ(text);
}

namespace forms_detail {

void SetCommandLine(std::vector<std::filesystem::path> arguments) {
    Arguments() = std::move(arguments);
    ArgumentsSet() = true;
}

}  // namespace forms_detail
