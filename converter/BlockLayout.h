#pragma once
// Where the point entities of one block stand against their writers' own places: what entity
// placement (EntityPlacement.h) works out for a block and the entity writers apply.
#include <array>
#include <cstdint>

namespace tavrok {

// How far an entity is moved from its writer's own place, in map units.
struct Offset {
    int32_t dx = 0;
    int32_t dy = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
};

struct BlockLayout {
    Offset explosiveBox;          // Architecture 2
    Offset actor;                 // Entity 1..14
    std::array<Offset, 3> items;  // the health packs in the order written, or the one item
};

// The ground a monster moved wholly into a neighbour block stands on (map units), so that no
// other monster is moved onto it.
struct MovedFootprint {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

}  // namespace tavrok
