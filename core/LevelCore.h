#pragma once
// The level-core structures each program holds for its whole run, and the start-up order
// both programs share.
#include <string>

#include "Level.h"
#include "Plugins.h"
#include "Settings.h"
#include "Styles.h"

namespace tavrok {

struct LevelCore {
    explicit LevelCore(int messageCapacity) : level(messageCapacity) {}
    Level level;
    StyleTable styles;
    Settings settings;
    PluginList plugins;
};

// Level name and style defaults, ClearGrid, ResetMessages, SetStyleDefaults, LoadStyles of
// "styles.inf", LoadSettings of "SETTINGS.INF", ScanPlugins, all from the current directory.
// Missing or bad files end the program through FatalError.
void StartLevelCore(LevelCore& core);

}  // namespace tavrok
