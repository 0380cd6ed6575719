/*
 * Brings one LevelCore to its starting state; settings must be loaded before ScanPlugins, which
 * takes its directory from their PluginDir.
 */
#include "core/LevelCore.h"

namespace tavrok {

void StartLevelCore(LevelCore& core) {
    core.level.LevelName = "No Name Level";
    core.level.Style = 1;
    ClearGrid(core.level);
    ResetMessages(core.level);
    SetStyleDefaults(core.styles);
    LoadStyles(core.styles, "styles.inf");
    LoadSettings(core.settings, std::string(SettingsFileName));
    ScanPlugins(core.plugins, core.settings);
}

}  // namespace tavrok
