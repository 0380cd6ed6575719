#pragma once
// The condition line of a plug-in brush record: which neighbour of the block it looks at and
// what it asks of it. The compass of these keywords is the plug-in files' own: NORTH is the
// block at row + 1 and WEST the block at column + 1, the other way round from the editor's
// view and from the rest of the converter. Plug-ins written for the DOS suite rely on it.
#include <cstdint>
#include <ostream>
#include <string_view>

#include "core/Level.h"

namespace tavrok {

enum class PluginTest : uint8_t {
    Always,       // "%NORMAL" and any text that is not a keyword
    HasBlock,     // "%ONLY...BLK": the neighbour has a block
    NoBlock,      // "%NO...BLK": the neighbour has none
    SamePlugin,   // "%ONLY...PLG": the neighbour carries the same plug-in value
    OtherPlugin,  // "%NO...PLG": the neighbour carries another one
};

enum class PluginCompass : uint8_t { North, South, West, East };

struct PluginCondition {
    PluginTest Test = PluginTest::Always;
    PluginCompass Side = PluginCompass::North;

    friend bool operator==(const PluginCondition&, const PluginCondition&) = default;
};
std::ostream& operator<<(std::ostream& os, const PluginCondition& condition);

// The keyword is the whole line, compared in upper case: "%onlynorthblk" is "%ONLYNORTHBLK",
// while "%ONLYNORTHBLK " (a trailing blank) is no keyword and applies always.
PluginCondition ParsePluginCondition(std::string_view line);

// The grid position a compass word of the conditions names, seen from column x, row y.
void PluginNeighbour(PluginCompass side, int x, int y, int& nx, int& ny);

// True when the record applies to the block at column x, row y. The plug-in values compared
// by the ...PLG keywords depend on pluginMode: 2 the blocks' Plugin fields, 3 their
// Architecture fields; in mode 1 (and any other) the block's value is 0 and every neighbour
// counts as equal to it. Off the grid a neighbour has value 0 and no block.
bool EvalPluginCondition(const Level& level, uint8_t pluginMode, int x, int y,
                         const PluginCondition& condition);
bool EvalPluginCondition(const Level& level, uint8_t pluginMode, int x, int y,
                         std::string_view keyword);

}  // namespace tavrok
