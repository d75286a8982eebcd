#include "modules/Module1.h"
#include "platform/forms/app.h"

std::filesystem::path SettingsPath() {
    return App.Path() / u8"りゅっく.ini";
}
