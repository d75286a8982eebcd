#include "platform/forms/program.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

#include "platform/forms/app.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/qt_bridge.h"
#include "platform/forms/registry.h"
#include "platform/forms/toolkit_translation.h"

using namespace forms_detail;

void ChooseDisplayPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

int RunProgram(int argc, char** argv, const std::function<void()>& start) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(FromQ(QString::fromLocal8Bit(argv[i])));
    }
    forms_testing::SetCommandLine(std::move(arguments));  // before Qt takes its own options out
    ChooseDisplayPlatform();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(ToQ(App.Title()));
    UseToolkitTranslation();
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [](QSessionManager&) {
        for (Form* form : AllForms()) {
            UnloadForm(*form, vbAppWindows);
        }
    });
    SetQuitWhenNoForms(true);
    // Started from inside the loop, like every later handler, so that a window unloaded by its
    // own handler is never deleted by a loop that handler enters.
    QTimer::singleShot(0, &app, [&start] {
        start();
        if (!AnyFormLoaded()) {
            QCoreApplication::quit();
        }
    });
    const int code = app.exec();
    DestroyAllForms();
    return code;
}
