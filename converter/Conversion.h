#pragma once
// The run state of one conversion: the level-core structures the converter holds for its run,
// the map being written, the random generator and the plug-in mode. Every piece writer of the
// brush and entity passes takes it by reference.
#include <bitset>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "../core/Level.h"
#include "../core/Plugins.h"
#include "../core/Random.h"
#include "../core/Settings.h"
#include "../core/Styles.h"
#include "BlockLayout.h"
#include "MapWriter.h"
#include "PluginCache.h"

namespace tavrok {

// Which plug-in the plug-in conditions are applied for.
constexpr uint8_t PluginModeStyle = 1;  // the style's plug-in
constexpr uint8_t PluginModeBlock = 2;  // the block's own plug-in
constexpr uint8_t PluginModeExtra = 3;  // the style extra

// What entity placement measures a block's pieces with: a writer that records the boxes of the
// pieces instead of writing them, kept for the whole run so that each block costs no more than
// its boxes.
struct PieceRecorder {
    std::ostringstream discarded;  // the entity lines of doors and buttons
    MapWriter writer{discarded};
    Random random{0};  // the scratch walls' textures must not use up the run's draws
    std::vector<WrittenBox> boxes;
};

struct Conversion {
    Conversion(const Level& levelIn, const StyleTable& stylesIn, const Settings& settingsIn,
               const PluginList& pluginsIn, MapWriter& mapIn, Random& randomIn,
               std::ostream& consoleIn)
        : level(levelIn),
          styles(stylesIn),
          style(stylesIn.Slot(levelIn.Style)),
          settings(settingsIn),
          plugins(pluginsIn),
          map(mapIn),
          random(randomIn),
          console(consoleIn) {}

    const Level& level;
    const StyleTable& styles;
    const Style& style;  // the level's own style record
    const Settings& settings;
    const PluginList& plugins;
    MapWriter& map;
    Random& random;
    std::ostream& console;  // standard output: the "Set Button at " lines
    // Set before every plug-in run; keeps its last value otherwise.
    uint8_t PluginMode = 0;
    PluginCache pluginFiles;  // each plug-in file read once per run, replayed per block
    PieceRecorder pieces;
    // The last block whose entities were placed, by its index, and where they stand: its
    // entity writers ask one after another.
    int placedBlock = -1;
    BlockLayout placedLayout;
    // Monsters moved out of a doorway wholly into a neighbour block this run.
    std::vector<MovedFootprint> movedIn;
    // The blocks with a block special, a piece or a trap in the 3 x 3 around them, found at the
    // first placement of the run: entity placement looks at no other block's neighbours.
    std::optional<std::bitset<BlockCount>> nearFixtures;
};

}  // namespace tavrok
