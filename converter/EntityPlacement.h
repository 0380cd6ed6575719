#pragma once
// Where the point entities of one block stand. Each writer has its own place for what it writes
// (the block's centre; the health packs around it). Where two entities of a block would stand
// in each other, or one in a solid piece of the block or of a neighbour (a door leaf or jamb, a
// column, a cage post, a teleporter frame, a neighbour's wall), the entity is moved to the
// nearest place where the game keeps it: its box clear of every solid brush and of the other
// entities of the block. Only x and y move; the heights stay as written.
#include <array>
#include <cstdint>

#include "Conversion.h"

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

// The offsets of every point entity of block (x, y); all 0 unless one of them has to move.
// Built-in pieces only: a block dressed by a plug-in is judged by the pieces it would have
// without it.
BlockLayout PlaceBlockEntities(Conversion& run, int x, int y);

}  // namespace tavrok
