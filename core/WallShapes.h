#pragma once
#include "Level.h"

namespace tavrok {

// Recomputes the Shape code 1..16 of every block from which of its four neighbours are blocks;
// doors (Object 25..30) and empty cells keep theirs. One linear pass.
void ClassifyWallShapes(Level& level);

}  // namespace tavrok
