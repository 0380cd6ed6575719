#pragma once
// How the game starts the point entities of a map, judged from the written planes: every brush
// of the map read back as a box, every entity with a size from its origin. An entity that drops
// is lifted, dropped by the game's rule (a drop that starts in a brush but is not wholly in
// brushes leaves them and lands on the first floor below; one that finds nothing within 256
// units, or never leaves a brush, does not land: an item is removed, a monster stays stuck where
// it starts) and must then stand clear of every brush; one that
// stays must be clear where it appears. A monster or player must not stand in a teleporter,
// which sends it away at once. Entities that stop each other must not share ground.
#include <string>
#include <vector>

#include "MapReader.h"

namespace tavrok::test {

enum class SpawnCheck {
    Dropped,  // the game's rule: a drop may start in a brush it then leaves
    Strict,   // besides, no entity's box may start in any brush
};

// One line for each entity that is lost, in a wall, teleported or in another entity; empty when the
// game keeps every entity where it was written.
std::vector<std::string> StandingProblems(const MapFile& map, SpawnCheck check);

// The entities with a game size.
int SizedEntityCount(const MapFile& map);

}  // namespace tavrok::test
