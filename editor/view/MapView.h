#pragma once
// The map view: every block of the visible window drawn from the level, the cursor circle, and
// the two temporary views (targets, style variations). The view keeps no picture of its own;
// everything is redrawn from the level on demand. Grid coordinates throughout; none of these
// checks that the block lies in the window, which the callers ensure.
#include <cstdint>
#include <string_view>

#include "core/Level.h"
#include "editor/view/MapCell.h"
#include "editor/view/Viewport.h"
#include "platform/Graphics.h"

namespace tavrok {

// Draws block (column, row) into its cell, in the twelve steps of the block picture.
void DrawBlock(Graphics& graphics, const Level& level, const Viewport& viewport, int column,
               int row);

// Compass letters, the view cleared to colour 0 and every visible block; no cursor. Leaves the
// drawing colour at 245 and the text justification centred both ways.
void RedrawView(Graphics& graphics, const Level& level, const Viewport& viewport);

// DrawBlock of (column, row), then the cursor circle of colour 237 and radius s div 3.
void DrawCursor(Graphics& graphics, const Level& level, const Viewport& viewport, int column,
                int row);

class Widgets;  // the editor's dialog widgets (editor/Widgets.h)

// WaitKey limit of the temporary views: they stay until a key is pressed or the limit runs out
// (10 s, as the poll count is taken as time).
constexpr uint32_t TemporaryViewWaitPolls = 1000000;

// Ctrl-R: lines from every visible block with a target to its target's cell, until a key.
// Ends with the normal view restored (without the cursor circle).
void ViewTargets(Graphics& graphics, const Level& level, const Viewport& viewport,
                 Widgets& widgets);

// Back quote: every visible block coloured by its style variation, until a key. Ends with the
// normal view restored (without the cursor circle).
void ViewStyleVariations(Graphics& graphics, const Level& level, const Viewport& viewport,
                         Widgets& widgets);

}  // namespace tavrok
