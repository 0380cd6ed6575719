#pragma once
// Where the point entities of one block stand. Each writer has its own place for what it writes
// (the block's centre; the health packs around it). Where two entities of a block would stand
// in each other, or one in a solid piece of the block or of a neighbour (a door leaf or jamb, a
// column, a cage post, a teleporter frame, a neighbour's wall), the entity is moved to the
// nearest place where the game keeps it: its box clear of every solid brush and of the other
// entities of the block; a monster with no room in its doorway goes into an open block beside
// the door. Only x and y move; the heights stay as written.
#include "BlockLayout.h"
#include "Conversion.h"

namespace tavrok {

// The offsets of every point entity of block (x, y); all 0 unless one of them has to move.
// Built-in pieces only: a block dressed by a plug-in is judged by the pieces it would have
// without it. Only a block that may need a move is judged: one with two entities that must
// stand apart (items may lie together), or with a door, teleporter, button, architecture piece
// or trap on it or a neighbour; entities alone in plain rooms stand where their writers put
// them. Each block is judged once a run.
BlockLayout PlaceBlockEntities(Conversion& run, int x, int y);

}  // namespace tavrok
