// Shared state and procedures of the program: the settings keys, the history store and loading
// a text file into the input box.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The saved main window geometry as read at start-up, and the text last handed to the history.
struct FormInfoRecord {
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
    std::u16string LastText;
};

// What this module keeps for the whole run, all in one record so that a new run (a test) starts
// from Module1 = {}.
struct Module1State {
    FormInfoRecord FormInfo;
    // 0 while the main window is the program's active window, 1 while the result window is.
    int32_t ActiveFormFlag = 0;
};
inline Module1State Module1;

// The settings file "りゅっく.ini" in the program's settings folder, read at start-up and written
// at shutdown.
std::filesystem::path SettingsPath();

// Removes the temporary files that writes of an earlier run, killed before they were done, left
// beside the settings file and among the history files. Called at start-up.
void RemoveStaleWrites();

// One key of a settings file; the empty text when missing or empty. At most 49 bytes of value.
std::u16string ReadIni(const std::u16string& section, const std::u16string& key,
                       const std::filesystem::path& path);
// Writes one key; a failure is reported to the user in a message box.
void WriteIni(const std::u16string& section, const std::u16string& key, const std::u16string& value,
              const std::filesystem::path& path);

// Stores the main input text as the next history file unless it equals the text stored last.
// Always true.
bool SaveHistory();
// Writes the main input text and CR LF to path; false when any step failed.
bool WriteInputToFile(const std::filesystem::path& path);
// The folder of the history files, "History" in the program's data folder.
std::filesystem::path HistoryFolder();

// Replaces the main input text with the file's lines, each followed by CR LF. False when no
// such file exists or it could not be read.
bool LoadFileIntoInput(const std::filesystem::path& path);
