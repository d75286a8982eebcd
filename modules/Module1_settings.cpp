#include "modules/Module1.h"
#include "platform/forms/app.h"

std::u16string SettingsPath() {
    return App.Path() + u"/" + u"りゅっく.ini";
}
