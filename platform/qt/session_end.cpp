#include "platform/qt/detail/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>

#include "platform/forms/form.h"
#include "platform/qt/detail/registry.h"

namespace {

// The signal handler only writes a byte here; the loop reads it and does the work.
int wakeRead = -1;
int wakeWrite = -1;

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
    errno = saved;
}

void Catch(int signal) {
    struct sigaction action {};
    // A signal ignored by whoever started the program (nohup, a background job) stays ignored.
    if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) {
        return;
    }
    action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

bool ending = false;
bool held = false;
bool pending = false;

}  // namespace

namespace forms_detail {

void EndSession() {
    if (held) {
        pending = true;
        return;
    }
    if (ending) {
        return;
    }
    ending = true;
    for (Form* form : AllForms()) {
        UnloadForm(*form, vbAppWindows);
    }
    ending = false;
}

void HoldSessionEnd(bool hold) {
    held = hold;
    if (!held && pending) {
        pending = false;
        EndSession();
    }
}

void CatchSessionEnd() {
    if (wakeRead >= 0 || !QCoreApplication::instance()) {
        return;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    wakeRead = fds[0];
    wakeWrite = fds[1];
    auto* notifier = new QSocketNotifier(wakeRead, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[64];
        while (read(wakeRead, bytes, sizeof bytes) > 0) {
        }
        EndSession();
    });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        Catch(signal);
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui,
                         [](QSessionManager&) { EndSession(); });
    }
    // A loop told to quit from outside (the session manager's end) still closes the windows.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { EndSession(); });
}

}  // namespace forms_detail
