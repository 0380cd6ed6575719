#pragma once
// gridbake --check: what would make a poor or broken Quake level, found before the build.
// The entity and brush counts come from the map the converter would write, so they include
// what plug-ins and random choices add.
#include <string>
#include <string_view>
#include <vector>

#include "../core/Level.h"

namespace tavrok {

// Limits of the Quake engine and the classic map compilers.
constexpr int EngineEntityLimit = 1024;  // entities of a map the standard engine loads
constexpr int ClassicBrushLimit = 4096;  // brushes before the compilers need a larger format

// What a map holds, counted from its text.
struct MapCounts {
    int Entities = 0;  // worldspawn included
    int Brushes = 0;   // world brushes and those of brush entities
    bool PlayerStart = false;
};
MapCounts CountMap(std::string_view mapText);

// One finding: the block it is about (column and row 0 for the level as a whole) and what is
// wrong, in words.
struct LevelFinding {
    int Column = 0;
    int Row = 0;
    std::string Text;
    friend bool operator==(const LevelFinding&, const LevelFinding&) = default;
};
// "(12,7) ..." for a block, "(level) ..." for the whole level.
std::string FindingLine(const LevelFinding& finding);

// The findings for a level and the map written from it, blocks in the order of the grid walk
// (rows 1..50, columns 1..50), then the level-wide ones.
std::vector<LevelFinding> CheckLevel(const Level& level, const MapCounts& map);

}  // namespace tavrok
