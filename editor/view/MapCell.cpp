#include "editor/view/MapCell.h"

#include <array>

#include "core/BlockCodes.h"

namespace tavrok {

namespace {

// The sides of a cell that carry a wall strip: the sides without a neighbouring block.
struct WallSides {
    bool North = false;
    bool South = false;
    bool West = false;
    bool East = false;
};

// Indexed by the wall-shape code 0..16; code 0 (no block) and 16 (neighbours all round) have
// no strips.
constexpr std::array<WallSides, 17> WallStrips{{
    {false, false, false, false},  // 0
    {true, true, true, true},      // 1  closed single-block room
    {false, false, true, true},    // 2  passage north-south
    {true, true, false, false},    // 3  passage west-east
    {false, true, true, false},    // 4  west, south
    {false, true, false, true},    // 5  east, south
    {true, false, true, false},    // 6  north, west
    {true, false, false, true},    // 7  east, north
    {false, false, true, false},   // 8  west
    {true, false, false, false},   // 9  north
    {false, false, false, true},   // 10 east
    {false, true, false, false},   // 11 south
    {true, true, true, false},     // 12 north, west, south
    {true, false, true, true},     // 13 east, north, west
    {true, true, false, true},     // 14 east, north, south
    {false, true, true, true},     // 15 east, west, south
    {false, false, false, false},  // 16 none
}};

void SolidBar(Graphics& graphics, int x1, int y1, int x2, int y2, uint8_t colour) {
    graphics.SetFillStyle(FillStyle::Solid, colour);
    graphics.Bar(x1, y1, x2, y2);
}

}  // namespace

void FillCell(Graphics& graphics, const Level& level, const Viewport& viewport, int v, int w,
              uint8_t colour) {
    const int column = v + viewport.OriginColumn - 1;
    const int row = w + viewport.OriginRow - 1;
    if (colour == MapColour::Plugin || colour == MapColour::StyleExtra) {
        graphics.SetFillPattern(ViewFillPattern, colour);
    } else if (ReplacesFloor(BlockAt(level, column, row).Architecture)) {
        graphics.SetFillStyle(FillStyle::Interleave, colour);
    } else {
        graphics.SetFillStyle(FillStyle::Solid, colour);
    }
    const CellRect cell = ViewCell(viewport, v, w);
    graphics.Bar(cell.X1, cell.Y1, cell.X2, cell.Y2);
}

void DrawWalls(Graphics& graphics, const Viewport& viewport, int v, int w, int shape,
               uint8_t colour) {
    if (shape < 0 || shape >= static_cast<int>(WallStrips.size())) {
        return;
    }
    const WallSides sides = WallStrips[static_cast<std::size_t>(shape)];
    const CellRect c = ViewCell(viewport, v, w);
    const int inward = viewport.BlockSize / 6;  // a strip is inward + 1 pixels thick
    if (sides.North) {
        SolidBar(graphics, c.X1, c.Y1, c.X2, c.Y1 + inward, colour);
    }
    if (sides.South) {
        SolidBar(graphics, c.X1, c.Y2 - inward, c.X2, c.Y2, colour);
    }
    if (sides.West) {
        SolidBar(graphics, c.X1, c.Y1, c.X1 + inward, c.Y2, colour);
    }
    if (sides.East) {
        SolidBar(graphics, c.X2 - inward, c.Y1, c.X2, c.Y2, colour);
    }
}

void DrawCrossBar(Graphics& graphics, const Viewport& viewport, int v, int w, CrossBar bar,
                  uint8_t colour) {
    const CellRect c = ViewCell(viewport, v, w);
    const int middle = viewport.BlockSize / 2;
    if (bar == CrossBar::Horizontal) {
        SolidBar(graphics, c.X1, c.Y1 + middle, c.X2, c.Y1 + middle + 1, colour);
    } else {
        SolidBar(graphics, c.X1 + middle, c.Y1, c.X1 + middle + 1, c.Y2, colour);
    }
}

void DrawMarker(Graphics& graphics, const Viewport& viewport, int v, int w, uint8_t colour) {
    int shift = 0;  // keeps the player start, monster and item discs of one block apart
    if (colour == MapColour::PlayerStart || colour == MapColour::Monster) {
        shift = 1;
    } else if (colour == MapColour::LevelEndLit) {
        shift = -1;
    }
    const CellRect c = ViewCell(viewport, v, w);
    const int radius = viewport.BlockSize / 6;
    graphics.SetColour(static_cast<uint8_t>(colour - 1));
    graphics.SetFillStyle(FillStyle::Solid, colour);
    graphics.FillEllipse(c.CentreX + shift, c.CentreY + shift, radius, radius);
}

void DrawMessageMark(Graphics& graphics, const Viewport& viewport, int v, int w) {
    const CellRect c = ViewCell(viewport, v, w);
    constexpr std::array<std::pair<int, int>, 7> HShape{
        {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}};
    for (const auto& [dx, dy] : HShape) {
        graphics.PutPixel(c.X1 + dx, c.Y1 + dy, MapColour::MessageMark);
    }
}

}  // namespace tavrok
