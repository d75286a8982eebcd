#include "forms/アルベドめいん.h"
#include "resources/menu_hints.h"
#include "resources/program_icon.h"

int main(int argc, char** argv) {
    RegisterStringTable(MenuHints());
    const auto icon = ProgramIconPng();
    SetProgramIcon(icon.data(), icon.size());
    for (const auto picture : ProgramIconSizes()) {
        AddProgramIconSize(picture.data(), picture.size());
    }
    return RunProgram(argc, argv, [] { Forms::アルベドめいん->Show(); });
}
