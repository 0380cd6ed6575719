/*
 * Paints the map view from the level, with later layers laid over earlier ones. RedrawView draws
 * the compass, clears the window and hands each visible block to DrawBlock, which turns grid
 * coordinates into a view position and stacks fills, bars, wall strips, discs and the message mark
 * there. DrawCursor uses DrawBlock for a single cell and rings it. Colours, fill styles and text
 * settings live in the shared Graphics object, so the routines set what they need before drawing.
 */
#include "editor/view/MapView.h"

#include "core/BlockCodes.h"
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

namespace {

// Step 1 of the block picture. Only Shape, Light, Sound, Object and Entity choose it.
uint8_t BackgroundColour(const Block& block) {
    if (block.Shape == 0) {
        // An empty cell: also when it still holds a light, sound, object or entity (a stray
        // code left on a non-block), so that its discs stand on a defined background.
        return MapColour::Nothing;
    }
    // Light and Sound count only as zero or non-zero: Light 0 with Sound 5 gives Sounding (202),
    // and Light 3 with Sound 5 gives LitSounding (203).
    if (block.Light == 0) {
        return block.Sound == 0 ? MapColour::Plain : MapColour::Sounding;
    }
    return block.Sound == 0 ? MapColour::Lit : MapColour::LitSounding;
}

// Steps 4 and 5: doors, teleporters and cages.
void DrawBars(Graphics& graphics, const Viewport& viewport, int v, int w, const Block& block) {
    const uint8_t object = block.Object;
    if (IsNorthSouthDoor(object)) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Door);
    } else if (IsEastWestDoor(object)) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Door);
    } else if (object == object_code::TeleporterEastWest) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Monster);
    } else if (object == object_code::TeleporterNorthSouth) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Monster);
    }
    // Tested apart from the object, so one block can show both bars: a north-south door draws a
    // horizontal bar and a north-south cage then crosses it with a vertical one.
    if (block.Architecture == architecture_code::CageNorthSouth) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Cage);
    } else if (block.Architecture == architecture_code::CageEastWest) {
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Cage);
    }
}

// Step 11: several discs may stand on one block, in this order.
void DrawDiscs(Graphics& graphics, const Viewport& viewport, int v, int w, const Block& block) {
    // The discs share one radius, so a later one would hide an earlier one if DrawMarker did not
    // shift them: start and monster move by (+1, +1), an item by (-1, -1). The deathmatch and
    // baddie discs stay centred.
    if (block.Entity == entity_code::PlayerStart) {
        DrawMarker(graphics, viewport, v, w, MapColour::PlayerStart);
    }
    if (block.Entity == entity_code::DeathmatchStart) {
        DrawMarker(graphics, viewport, v, w, MapColour::DeathmatchStart);
    }
    if (IsMonster(block.Entity)) {
        DrawMarker(graphics, viewport, v, w, MapColour::Monster);
    }
    if (IsItem(block.Object)) {
        DrawMarker(graphics, viewport, v, w, MapColour::LevelEndLit);
    }
    if (block.Baddie != baddie_code::None) {
        DrawMarker(graphics, viewport, v, w, MapColour::Trap);
    }
}

// The shadow goes first, one pixel right and down, so that the letter drawn second stays whole on
// top of it.
void DrawCompassLetter(Graphics& graphics, ScreenPoint at, std::string_view letter) {
    graphics.SetColour(MapColour::CompassShadow);
    graphics.OutTextXY(at.X + 1, at.Y + 1, letter);
    graphics.SetColour(MapColour::CompassLetter);
    graphics.OutTextXY(at.X, at.Y, letter);
}

}  // namespace

void DrawBlock(Graphics& graphics, const Level& level, const Viewport& viewport, int column,
               int row) {
    const Block& block = BlockAt(level, column, row);
    const int v = ViewColumnOf(viewport, column);
    const int w = ViewRowOf(viewport, row);

    // Fills cover the whole cell, so their order sets priority: an end-of-level block on a column
    // ends up in the level-end colour, not the column's. Walls, discs and the message mark must
    // follow the last fill or they would be painted over.
    FillCell(graphics, level, viewport, v, w, BackgroundColour(block));
    if (block.Architecture == architecture_code::Column) {
        FillCell(graphics, level, viewport, v, w, MapColour::Door);
    }
    if (block.Entity == entity_code::EndOfLevel) {
        FillCell(graphics, level, viewport, v, w,
                 block.Light == 0 ? MapColour::LevelEndDark : MapColour::LevelEndLit);
    }
    DrawBars(graphics, viewport, v, w, block);
    if (block.Architecture == architecture_code::StyleExtra) {
        FillCell(graphics, level, viewport, v, w, MapColour::StyleExtra);
    }
    if (HasPlugin(block)) {
        FillCell(graphics, level, viewport, v, w, MapColour::Plugin);
    }
    if (block.Shape != 0) {
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Wall);
    }
    // Window and button walls reuse the strips of the same shape, so the last colour wins and a
    // button on a window shows 225. Shapes 0 and 16 have no strips, so neither leaves a trace
    // there.
    if (block.Architecture == architecture_code::Window) {
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Door);
    }
    if (IsButton(block.Object)) {
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Button);
    }
    DrawDiscs(graphics, viewport, v, w, block);
    if (!FindMessage(level, column, row).empty()) {
        DrawMessageMark(graphics, viewport, v, w);
    }
}

void RedrawView(Graphics& graphics, const Level& level, const Viewport& viewport) {
    graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    DrawCompassLetter(graphics, layout::CompassNorth, "N");
    DrawCompassLetter(graphics, layout::CompassSouth, "S");
    DrawCompassLetter(graphics, layout::CompassEast, "E");
    DrawCompassLetter(graphics, layout::CompassWest, "W");

    // One pixel wider and taller than the cells: the frame's inner face right of and below the
    // view is cleared too.
    const int extent = (viewport.Span + 1) * viewport.BlockSize;
    graphics.SetFillStyle(FillStyle::Solid, MapColour::Background);
    // Bar includes its end pixels: at zoom 2 the extent is 40 * 10 = 400, so the clear runs to
    // (415, 430), while the cells stop at (414, 429).
    graphics.Bar(ViewLeft, ViewTop, extent + ViewLeft, extent + ViewTop);

    // Span is one less than the number of visible blocks, hence the inclusive bounds: at zoom 3,
    // origin 5 and Span 24 draw 5 to 29, which is 25 blocks.
    for (int row = viewport.OriginRow; row <= viewport.OriginRow + viewport.Span; ++row) {
        for (int column = viewport.OriginColumn; column <= viewport.OriginColumn + viewport.Span;
             ++column) {
            DrawBlock(graphics, level, viewport, column, row);
        }
    }
    graphics.SetColour(MapColour::PanelText);
}

void DrawCursor(Graphics& graphics, const Level& level, const Viewport& viewport, int column,
                int row) {
    // Repainting the cell first also removes a circle already there, since the circle never leaves
    // its cell: at BlockSize 8 the radius is 2 around offset 4, reaching offsets 2 to 6 of 0 to 7.
    DrawBlock(graphics, level, viewport, column, row);
    const CellRect cell = BlockCell(viewport, column, row);
    graphics.SetColour(MapColour::Cursor);
    graphics.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    graphics.Circle(cell.CentreX, cell.CentreY, viewport.BlockSize / 3);
}

}  // namespace tavrok
