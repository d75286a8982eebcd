/*
 * Gives the forms their surroundings on top of Qt: the program's folders and name, screen size,
 * command line, clipboard, string table and random numbers. State lives in static variables behind
 * functions that return references, so it is made on first use and forms_testing can overwrite it.
 * Several functions ask whether a QCoreApplication exists and take another way when there is none.
 * For the folders, a path override wins over everything, while an executable folder override only
 * changes where the program seems to lie.
 */
#include "platform/forms/app.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <map>

#include "platform/forms/qt_bridge.h"

using namespace forms_detail;

namespace {

std::u16string& PathOverride() {
    static std::u16string path;
    return path;
}

std::vector<std::u16string>& Arguments() {
    static std::vector<std::u16string> arguments;
    return arguments;
}

// Tells an empty list that was set from no list at all; for the latter Command takes the real
// arguments.
bool& ArgumentsSet() {
    static bool set = false;
    return set;
}

QString& FolderOverride() {
    static QString folder;
    return folder;
}

QString ExecutableFolder() {
    if (!FolderOverride().isEmpty()) {
        return FolderOverride();
    }
    // Without an application object the link to the running binary is read, and section drops its
    // last part: "/opt/x/bin/app" gives "/opt/x/bin".
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : QFileInfo(QStringLiteral("/proc/self/exe"))
                                              .symLinkTarget()
                                              .section(QLatin1Char('/'), 0, -2);
}

QString UserFolder(const char* variable, const QString& fallback) {
    const QString xdg = qEnvironmentVariable(variable);
    // An empty or relative value is passed over for the folder under home, as the XDG rules ask
    // for relative ones.
    const QString base = QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + fallback;
    return QDir::cleanPath(base + u"/mojikaekko"_qs);
}

// The install step writes this marker beside the bin folder; a copy the user put anywhere else
// has none, whoever runs it and whether or not its folder may be written.
bool Installed() {
    return QFileInfo(ExecutableFolder() + u"/../share/mojikaekko/installed"_qs).isFile();
}

QString MadeFolder(const QString& folder) {
    // mkpath makes missing parents too and accepts a folder that is there, so this can run on each
    // call.
    QDir().mkpath(folder);
    return folder;
}

// An earlier version kept the settings of an installed copy in the data folder too, where only
// folders belong now: files at its top level move over, none replacing one already there.
void MoveOldSettings(const QString& data, const QString& settings) {
    const QDir old(data);
    // Hidden files have to be asked for, or names starting with a dot would stay behind.
    for (const QString& name : old.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFileInfo::exists(settings + u'/' + name)) {
            QFile::rename(old.filePath(name), settings + u'/' + name);
        }
    }
}

}  // namespace

std::u16string AppInfo::Path() const {
    if (!PathOverride().empty()) {
        return PathOverride();
    }
    return FromQ(QDir::cleanPath(ExecutableFolder()));
}

std::u16string AppInfo::SettingsFolder() const {
    // Only an installed copy uses the user's folders; any other keeps its settings beside the
    // executable.
    if (!PathOverride().empty() || !Installed()) {
        return Path();
    }
    const QString settings = MadeFolder(UserFolder("XDG_CONFIG_HOME", u"/.config"_qs));
    // The settings folder has to exist by now, or the files could not be moved into it. A file
    // once moved is gone from the data folder, so later calls do not meet it again.
    MoveOldSettings(UserFolder("XDG_DATA_HOME", u"/.local/share"_qs), settings);
    return FromQ(settings);
}

std::u16string AppInfo::DataFolder() const {
    if (!PathOverride().empty() || !Installed()) {
        return Path();
    }
    return FromQ(MadeFolder(UserFolder("XDG_DATA_HOME", u"/.local/share"_qs)));
}

std::u16string AppInfo::EXEName() const {
    const QString file = QCoreApplication::instance()
                             ? QCoreApplication::applicationFilePath()
                             : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // Cuts at the last dot only: "app.1.exe" gives "app.1".
    return FromQ(QFileInfo(file).completeBaseName());
}

std::u16string AppInfo::Title() const {
    return u"もじかえっこ";
}

int AppInfo::Major() const {
    return MOJI_VERSION_MAJOR;
}

int AppInfo::Minor() const {
    return MOJI_VERSION_MINOR;
}

int AppInfo::Revision() const {
    return MOJI_VERSION_REVISION;
}

namespace {
QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A size for when there is no screen, so that Width and Height have something to convert.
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

std::u16string Command() {
    std::u16string line;
    // A copy, so that the arguments added below do not pile up in the shared list from call to
    // call.
    std::vector<std::u16string> arguments = Arguments();
    if (!ArgumentsSet() && QCoreApplication::instance()) {
        const QStringList all = QCoreApplication::arguments();
        // Entry 0 is the program itself.
        for (qsizetype i = 1; i < all.size(); ++i) {
            arguments.push_back(FromQ(all[i]));
        }
    }
    for (const std::u16string& argument : arguments) {
        // The space goes between arguments and no quotes are added: "a b" and "c" give "a b c".
        if (!line.empty()) {
            line += u' ';
        }
        line += argument;
    }
    return line;
}

bool ClipboardService::Clear() const {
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
    // setText returns nothing, so reading the text back is how a refused clipboard is noticed.
    return clipboard->text() == ToQ(text);
}

namespace {
std::map<int, std::u16string>& Strings() {
    static std::map<int, std::u16string> strings;
    return strings;
}
}  // namespace

void RegisterStringTable(std::vector<std::pair<int, std::u16string>> strings) {
    // A new table replaces the old one whole; where an id comes twice, the later text stays.
    Strings().clear();
    for (auto& [id, text] : strings) {
        Strings()[id] = std::move(text);
    }
}

std::optional<std::u16string> LoadResString(int id) {
    const auto it = Strings().find(id);
    if (it == Strings().end()) {
        return std::nullopt;
    }
    return it->second;
}

// The classic 24-bit generator of this kind of toolkit: single precision, period 2^24.
namespace {
uint32_t& RandomState() {
    // Without a seed each run draws the same numbers, starting with about 0.70555.
    static uint32_t state = 0x50000;
    return state;
}

// Set by tests, so that a window seeding from the clock still draws the same numbers.
std::optional<uint32_t>& FixedSeed() {
    static std::optional<uint32_t> seed;
    return seed;
}
}  // namespace

float Rnd() {
    uint32_t& x = RandomState();
    // The product wraps at 2^32, which does no harm: only the low 24 bits are kept. From 0x50000
    // the next state is 0xB49EC3, or 11837123.
    x = (x * 1140671485u + 12820163u) & 0xFFFFFFu;
    // A float holds 24 bits exactly, so nothing is rounded and the result stays below 1.
    return float(x) / 16777216.0f;
}

void Randomize() {
    if (FixedSeed()) {
        // Each call starts the fixed sequence over.
        RandomState() = *FixedSeed();
        return;
    }
    const auto now = uint64_t(QDateTime::currentMSecsSinceEpoch());
    // Bits 8 to 31 of the product become the state. The multiplication carries a change in the
    // clock's low bits into the upper ones, so seeds taken a millisecond apart lie far apart.
    RandomState() = uint32_t((now ^ (now >> 24)) * 2654435761u >> 8) & 0xFFFFFFu;
}

namespace forms_testing {

void SetAppPath(std::u16string path) {
    PathOverride() = std::move(path);
}

// Unlike SetAppPath, this leaves the test for an installed copy in force: the marker is then
// looked for relative to this folder.
void SetExecutableFolder(const std::u16string& folder) {
    FolderOverride() = ToQ(folder);
}

void SetCommandLine(std::vector<std::u16string> arguments) {
    Arguments() = std::move(arguments);
    ArgumentsSet() = true;
}

void SetRandomSeed(uint32_t seed) {
    // Cut to the 24 bits of the state. Drawing starts from the seed at once, and again at each
    // Randomize.
    FixedSeed() = seed & 0xFFFFFFu;
    RandomState() = *FixedSeed();
}

}  // namespace forms_testing
