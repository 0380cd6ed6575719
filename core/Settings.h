#pragma once
// SETTINGS.INF: the WAD2 file, the map-tools, Quake and plug-ins directories and the last level.
#include <string>
#include <string_view>

#include "BoundedText.h"

namespace tavrok {

struct Settings {
    BoundedText<255> WadFile;
    BoundedText<255> BspDir;
    BoundedText<255> QuakeDir;
    BoundedText<255> PluginDir;
    BoundedText<255> LastFile;

    friend bool operator==(const Settings&, const Settings&) = default;
};
std::ostream& operator<<(std::ostream& os, const Settings& settings);

// Why a path cannot be the level file that LastFile names, or "" when it can: it must not be
// empty, must fit LastFile whole (a cut path names another file) and must hold no control
// character (a line end would split SETTINGS.INF).
std::string LastFileProblem(std::string_view path);

constexpr std::string_view SettingsHeader = "[Directories]";
constexpr std::string_view SettingsFileName = "SETTINGS.INF";
// The fatal messages of the settings. The editor shows the two save messages itself, from
// the SaveSettingsResult, when it quits.
constexpr std::string_view SettingsOpenErrorPrefix = "Error Openin ";  // + file name + " !"
// The line under the message of a missing SETTINGS.INF: how a new user gets one.
constexpr std::string_view SettingsCreateHint =
    "To create it, run tavrok-setup in this directory, or copy examples/SETTINGS.INF here.";
constexpr std::string_view SettingsLoadErrorMessage = "Error in loading Settings from File !";
constexpr std::string_view SettingsCreateErrorMessage = "Error Saving Settings while Quiting.";
constexpr std::string_view SettingsWriteErrorMessage = "Error in save Settings to File !";

// The Linux equivalents of the shipped DOS defaults (see README): the WAD file and the map
// tools in ~/qbsp/, Quake in ~/quake/, the suite's own plug-ins directory, "mymap.lev".
// The home directory is $HOME.
void SetSettingsDefaults(Settings& settings);
void SetSettingsDefaults(Settings& settings, std::string_view homeDirectory);

// Reads the six lines; a missing file ends the program through FatalError with
// "Error Openin " + path + " !", a read error (a directory, a FIFO, a file too large) with
// "Error in loading Settings from File !". Either message gains a second line naming the file,
// the reason and where it was looked for (FileReasonLine, LookedForText); the missing file's
// then a third, SettingsCreateHint.
void LoadSettings(Settings& settings, const std::string& path);
void LoadSettingsFromText(Settings& settings, std::string_view text);

enum class SaveSettingsResult { Saved, CannotCreate, WriteFailed };
// Writes "[Directories]" and the five fields, CR LF line ends, through a new file renamed over
// the old one only when every write succeeded. *error, when given, gets the I/O error code of a
// failure (core/FileError.h), 0 when saved.
SaveSettingsResult SaveSettings(const Settings& settings, const std::string& path,
                                int* error = nullptr);
std::string SettingsToText(const Settings& settings);
// The message the editor shows for a failed save; empty for Saved.
std::string_view SaveSettingsMessage(SaveSettingsResult result);

}  // namespace tavrok
