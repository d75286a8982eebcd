#include "modules/Module1.h"
#include "platform/ansi/utf8.h"
#include "platform/files/file_io.h"
#include "platform/forms/app.h"

std::u16string SettingsPath() {
    return App.SettingsFolder() + u"/" + u"りゅっく.ini";
}

void RemoveStaleWrites() {
    RemoveStaleTemporaryFiles(EncodeUtf8(App.SettingsFolder()));
    RemoveStaleTemporaryFiles(HistoryFolder());
}
