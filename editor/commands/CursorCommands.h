#pragma once
// The cursor and view commands: the cursor steps, the zoom, a click in the map view, and the
// step of every main-loop pass that keeps the view and the cursor mark on the cursor.
#include "editor/Editor.h"

namespace tavrok {

// Moves the cursor by the given columns and rows, without a bound check (FollowCursor clamps).
void StepCursor(MapPosition& map, int columns, int rows);

// Zoom + 1 (1 after 4), with the view's origin moved to the cursor where the grid allows.
void NextZoom(Editor& editor);

// The block of the map-view pixel (x, y) becomes the cursor block, unclamped: a click at the
// view's right or bottom edge may give 51, which FollowCursor limits to 50.
void PointCursorAt(MapPosition& map, int x, int y);

// The cursor clamped to 1..50, the view scrolled to it, and, when it moved since it was last
// drawn, the old block and the new cursor redrawn. True when it moved: the block info is then
// shown by the caller.
bool FollowCursor(MapPosition& map, Graphics& graphics, const Level& level);

// CursorRight, CursorLeft, CursorUp, CursorDown, NextZoom, ViewTargets, ViewStyleVariations.
void WireCursorCommands(Editor& editor);

}  // namespace tavrok
