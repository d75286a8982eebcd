/*
 * Tries the display servers itself, with short-lived connections that are closed at once.
 * DisplayProblem goes through the names from Candidates in order and stops with no problem at the
 * first that works or that it has no test for. X11Problem and WaylandProblem each return nothing
 * or a reason in two languages, and these reasons are joined into one message only when every
 * candidate has failed. What is tested depends on the environment variables at the moment of the
 * call.
 */
#include "platform/qt/detail/display_check.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <cstdlib>
#include <vector>

namespace {

struct Reason {
    std::string japanese;
    std::string english;
};

// An unset variable and an empty one look the same to the callers.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The platforms Qt tries, in order: QT_QPA_PLATFORM's list, else Wayland on a Wayland session
// and X11.
std::vector<std::string> Candidates() {
    std::vector<std::string> names;
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) {
        for (const QByteArray& entry : chosen.split(';')) {
            // Options after a colon are cut off, so "wayland;xcb:name=value" gives wayland and
            // xcb.
            const qsizetype options = entry.indexOf(':');
            names.push_back((options < 0 ? entry : entry.first(options)).trimmed().toStdString());
        }
        return names;
    }
    if (!Env("WAYLAND_DISPLAY").empty() || Env("XDG_SESSION_TYPE") == "wayland") {
        names.push_back("wayland");
    }
    names.push_back("xcb");
    return names;
}

std::optional<Reason> X11Problem() {
    const std::string display = Env("DISPLAY");
    if (display.empty()) {
        return Reason{"DISPLAY が設定されていません", "DISPLAY is not set"};
    }
    // xcb_connect does not return null on failure but a connection in an error state, which must
    // be disconnected like a working one.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) {
        return Reason{"DISPLAY=" + display + " の X サーバーに接続できません",
                      "no X server answers at DISPLAY=" + display};
    }
    return std::nullopt;
}

bool WaylandPluginInstalled() {
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms"_qs};
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts)) {
        folders << folder + u"/platforms"_qs;
    }
    // This variable names the plugin folder itself, so no /platforms is added to it.
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : folders) {
        // An unset variable leaves an empty entry, and QDir would take that for the current
        // directory.
        if (!folder.isEmpty() &&
            !QDir(folder).entryList({u"libqwayland*"_qs}, QDir::Files).isEmpty()) {
            return true;
        }
    }
    return false;
}

bool Answers(const std::string& socketPath) {
    sockaddr_un address{};
    // A path as long as sun_path is refused too, because the last byte is needed for the
    // terminating zero. copy writes none; it comes from the zeroed address.
    if (socketPath.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, socketPath.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

std::optional<Reason> WaylandProblem() {
    // The plugin is looked for first, since without it Qt cannot use even a server that answers.
    if (!WaylandPluginInstalled()) {
        return Reason{"Qt の Wayland プラグインがありません (qt6-wayland)",
                      "Qt's Wayland plugin is not installed (qt6-wayland)"};
    }
    if (!Env("WAYLAND_SOCKET").empty()) {
        return std::nullopt;  // handed over by the compositor that started us
    }
    std::string name = Env("WAYLAND_DISPLAY");
    if (name.empty()) {
        name = "wayland-0";
    }
    // With XDG_RUNTIME_DIR=/run/user/1000 the name wayland-1 becomes /run/user/1000/wayland-1; an
    // absolute path is taken as it is.
    const std::string path = name.front() == '/' ? name : Env("XDG_RUNTIME_DIR") + "/" + name;
    if (!Answers(path)) {
        return Reason{"WAYLAND_DISPLAY=" + name + " の Wayland サーバーに接続できません",
                      "no Wayland server answers at WAYLAND_DISPLAY=" + name};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DisplayProblem() {
    std::string japanese;
    std::string english;
    for (const std::string& name : Candidates()) {
        std::optional<Reason> reason;
        if (name == "xcb") {
            reason = X11Problem();
        } else if (name.starts_with("wayland")) {
            reason = WaylandProblem();
        }
        // A name that is neither xcb nor a Wayland one arrives here without a reason and so counts
        // as usable.
        if (!reason) {
            return std::nullopt;
        }
        japanese += (japanese.empty() ? "" : "、") + reason->japanese;
        english += (english.empty() ? "" : "; ") + reason->english;
    }
    // Candidates gives at least one name, so both lists hold at least one reason here.
    return "mojikaekko: 画面を開けません (" + japanese +
           ")。X11 か XWayland のあるデスクトップの中で起動してください / cannot open a display (" +
           english + "): start it inside an X11 desktop or one with XWayland";
}
