#include "platform/forms/program.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "platform/forms/app.h"
#include "platform/qt/detail/command_line.h"
#include "platform/qt/detail/display_check.h"
#include "platform/qt/detail/form_impl.h"
#include "platform/qt/detail/qt_bridge.h"
#include "platform/qt/detail/registry.h"
#include "platform/qt/detail/session_end.h"
#include "platform/qt/detail/toolkit_translation.h"

using namespace forms_detail;

void ChooseDisplayPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

int RunProgram(int argc, char** argv, const std::function<void()>& start) {
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);  // bytes, not decoded: a file name may be in any encoding
    }
    SetCommandLine(std::move(arguments));
    ChooseDisplayPlatform();
    if (const auto problem = DisplayProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    // The arguments are the user's file name, never Qt's options: a file named "-reverse" or
    // "-platform" must not change the program.
    char name[] = "mojikaekko";
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(ToQ(App.Title()));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.mojikaekko.mojikaekko"));
    CatchSessionEnd();
    UseToolkitTranslation();
    SetQuitWhenNoForms(true);
    HoldSessionEnd(true);  // until the first window has loaded
    // Started from inside the loop, like every later handler, so that a window unloaded by its
    // own handler is never deleted by a loop that handler enters.
    QTimer::singleShot(0, &app, [&start] {
        start();
        HoldSessionEnd(false);
        if (!AnyFormLoaded()) {
            QCoreApplication::quit();
        }
    });
    const int code = app.exec();
    DestroyAllForms();
    return code;
}
