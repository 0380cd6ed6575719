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

// The Linux equivalents of the shipped DOS defaults (see README).
void SetSettingsDefaults(Settings& settings);

// Reads the six lines; a missing file ends the program through FatalError with
// "Error Openin " + path + " !", a read error with "Error in loading Settings from File !".
void LoadSettings(Settings& settings, const std::string& path);
void LoadSettingsFromText(Settings& settings, std::string_view text);

enum class SaveSettingsResult { Saved, CannotCreate, WriteFailed };
// Writes "[Directories]" and the five fields, CR LF line ends, through a new file renamed over
// the old one only when every write succeeded.
SaveSettingsResult SaveSettings(const Settings& settings, const std::string& path);

}  // namespace tavrok
