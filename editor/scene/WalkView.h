#pragma once
// V in the editor: the level in 3D from the cursor block, facing the block's Angle, drawn in the
// map view's frame in the editor's palette. Up walks a block ahead, Down a block back, Left and
// Right turn; ESC or V give back the map view as it was, the cursor on the block the walk
// ended on. The level is only looked at: nothing of it changes.
#include <string>

#include "editor/Editor.h"
#include "editor/scene/SceneRenderer.h"

namespace tavrok {

// The status bar's line for a position: "View from (12,7) facing East".
std::string ViewStatus(int column, int row, Facing looking);

void WalkInView(Editor& editor);

}  // namespace tavrok
