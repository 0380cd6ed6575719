#pragma once
// The setup program: reads SETTINGS.INF (or starts from the defaults), lets the user change
// the plug-ins, Quake and map-tools directories, and writes the six lines back on Esc.
#include <string>

#include "core/Settings.h"
#include "platform/TextScreen.h"
#include "platform/TextTerminal.h"

namespace tavrok::setup {

struct SetupPlaces {
    std::string SettingsPath{SettingsFileName};
    std::string HomeDirectory;  // $HOME: the defaults live under it, and "~" stands for it
    // The plug-ins shipped with the running program, the default plug-ins directory; empty:
    // the installed suite's (the level core's default).
    std::string ShippedPluginDir;
};

struct SetupOutcome {
    int ExitCode = 0;     // 0 when SETTINGS.INF was written
    std::string Message;  // what went wrong, for the terminal once the screen is gone
    friend bool operator==(const SetupOutcome&, const SetupOutcome&) = default;
};
std::ostream& operator<<(std::ostream& out, const SetupOutcome& outcome);

// The defaults, then the file's six lines when it can be read; a missing or unreadable file
// leaves the defaults (and Esc asks before an unreadable one is replaced).
Settings ReadSettingsOrDefaults(const SetupPlaces& places);

// Why a SETTINGS.INF file that is there cannot be read as its six lines (a read error, a file
// too large, lines ended by CR alone); "" when it can, or when there is none (a directory in its
// place is refused by the save itself). Esc then asks before such a file is replaced.
std::string SettingsReadProblem(const std::string& path);

SetupOutcome RunSetupProgram(TextScreen& screen, TextTerminal& terminal, const SetupPlaces& places);

}  // namespace tavrok::setup
