/*
 * Derives the settings file's path and clears leftover temporary files from the settings and
 * history folders.
 */
#include "modules/Module1.h"
#include "platform/files/file_io.h"
#include "platform/forms/app.h"

std::filesystem::path SettingsPath() {
    return App.SettingsFolder() / u8"りゅっく.ini";
}

void RemoveStaleWrites() {
    RemoveStaleTemporaryFiles(App.SettingsFolder());
    RemoveStaleTemporaryFiles(HistoryFolder());
}
