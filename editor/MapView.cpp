#include "editor/MapView.h"

namespace tavrok {

namespace {

// Step 1 of the block picture. Only Shape, Light, Sound, Object and Entity choose it.
uint8_t BackgroundColour(const Block& block) {
    if (block.Shape == 0) {
        // An empty cell: also when it still holds a light, sound, object or entity (a stray
        // code left on a non-block), so that its discs stand on a defined background.
        return MapColour::Nothing;
    }
    if (block.Light == 0) {
        return block.Sound == 0 ? MapColour::Plain : MapColour::Sounding;
    }
    return block.Sound == 0 ? MapColour::Lit : MapColour::LitSounding;
}

// Steps 4 and 5: doors, teleporters and cages.
void DrawBars(Graphics& graphics, const Viewport& viewport, int v, int w, const Block& block) {
    switch (block.Object) {
        case 26:
        case 28:
        case 30:  // doors north-south, plain, gold, silver
            DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Door);
            break;
        case 25:
        case 27:
        case 29:  // doors east-west
            DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Door);
            break;
        case 31:  // teleporter east-west
            DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Monster);
            break;
        case 32:  // teleporter north-south
            DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Monster);
            break;
        default:
            break;
    }
    if (block.Architecture == 5) {  // cage north-south
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Vertical, MapColour::Cage);
    } else if (block.Architecture == 6) {  // cage east-west
        DrawCrossBar(graphics, viewport, v, w, CrossBar::Horizontal, MapColour::Cage);
    }
}

// Step 11: several discs may stand on one block, in this order.
void DrawDiscs(Graphics& graphics, const Viewport& viewport, int v, int w, const Block& block) {
    if (block.Entity == 1) {
        DrawMarker(graphics, viewport, v, w, MapColour::PlayerStart);
    }
    if (block.Entity == 2) {
        DrawMarker(graphics, viewport, v, w, MapColour::DeathmatchStart);
    }
    if (block.Entity >= 3 && block.Entity <= 14) {
        DrawMarker(graphics, viewport, v, w, MapColour::Monster);
    }
    if (block.Object >= 1 && block.Object <= 24) {
        DrawMarker(graphics, viewport, v, w, MapColour::LevelEndLit);
    }
    if (block.Baddie != 0) {
        DrawMarker(graphics, viewport, v, w, MapColour::Trap);
    }
}

void DrawCompassLetter(Graphics& graphics, int x, int y, std::string_view letter) {
    graphics.SetColour(MapColour::CompassShadow);
    graphics.OutTextXY(x + 1, y + 1, letter);
    graphics.SetColour(MapColour::CompassLetter);
    graphics.OutTextXY(x, y, letter);
}

}  // namespace

void DrawBlock(Graphics& graphics, const Level& level, const Viewport& viewport, int column,
               int row) {
    const Block& block = BlockAt(level, column, row);
    const int v = ViewColumnOf(viewport, column);
    const int w = ViewRowOf(viewport, row);

    FillCell(graphics, level, viewport, v, w, BackgroundColour(block));
    if (block.Architecture == 4) {  // column
        FillCell(graphics, level, viewport, v, w, MapColour::Door);
    }
    if (block.Entity == 16) {  // end of level
        FillCell(graphics, level, viewport, v, w,
                 block.Light == 0 ? MapColour::LevelEndDark : MapColour::LevelEndLit);
    }
    DrawBars(graphics, viewport, v, w, block);
    if (block.Architecture == 3) {  // style extra
        FillCell(graphics, level, viewport, v, w, MapColour::StyleExtra);
    }
    if (block.Plugin != 0) {
        FillCell(graphics, level, viewport, v, w, MapColour::Plugin);
    }
    if (block.Shape != 0) {
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Wall);
    }
    if (block.Architecture == 1) {  // window
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Door);
    }
    if (block.Object >= 33 && block.Object <= 35) {  // buttons and switch
        DrawWalls(graphics, viewport, v, w, block.Shape, MapColour::Button);
    }
    DrawDiscs(graphics, viewport, v, w, block);
    if (!FindMessage(level, column, row).empty()) {
        DrawMessageMark(graphics, viewport, v, w);
    }
}

void RedrawView(Graphics& graphics, const Level& level, const Viewport& viewport) {
    graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    DrawCompassLetter(graphics, 222, 20, "N");
    DrawCompassLetter(graphics, 222, 440, "S");
    DrawCompassLetter(graphics, 425, 245, "E");
    DrawCompassLetter(graphics, 7, 245, "W");

    // One pixel wider and taller than the cells: the frame's inner face right of and below the
    // view is cleared too.
    const int extent = (viewport.Span + 1) * viewport.BlockSize;
    graphics.SetFillStyle(FillStyle::Solid, MapColour::Background);
    graphics.Bar(ViewLeft, ViewTop, extent + ViewLeft, extent + ViewTop);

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
    DrawBlock(graphics, level, viewport, column, row);
    const CellRect cell = BlockCell(viewport, column, row);
    graphics.SetColour(MapColour::Cursor);
    graphics.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    graphics.Circle(cell.CentreX, cell.CentreY, viewport.BlockSize / 3);
}

}  // namespace tavrok
