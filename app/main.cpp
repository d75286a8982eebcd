#include <cstdio>
#include <cstdlib>

#include "forms/アルベドめいん.h"
#include "resources/menu_hints.h"
#include "resources/program_icon.h"

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // Without any display Qt would abort with a long message; one line says it all.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::fputs("mojikaekko: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
        return 1;
    }
    RegisterStringTable(MenuHints());
    const auto icon = ProgramIconPng();
    SetProgramIcon(icon.data(), icon.size());
    for (const auto picture : ProgramIconSizes()) {
        AddProgramIconSize(picture.data(), picture.size());
    }
    return RunProgram(argc, argv, [] { Forms::アルベドめいん->Show(); });
}
