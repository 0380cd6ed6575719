#pragma once
// Whether a map is sealed: no point of the places that must be inside (the air of every block
// and every point entity's origin) can reach the void around the level through space that no
// solid world brush fills. Liquids and brush entities do not seal, as for the map compiler.
#include <string>
#include <vector>

#include "MapReader.h"
#include "core/Level.h"

namespace tavrok::test {

struct SealReport {
    bool sealed = true;
    std::vector<std::string> leaks;  // what reached the outside
};

// inside: the boxes that must not be reached from outside, with a name each.
SealReport CheckSeal(const MapFile& map, const std::vector<std::pair<std::string, Box>>& inside);

// The air of every block of the level (floor top to ceiling; for liquid blocks from the pit
// bottom) and the origin of every point entity of the map.
std::vector<std::pair<std::string, Box>> InsidePlaces(const Level& level, const MapFile& map,
                                                      int ceilingHeight);

}  // namespace tavrok::test
