/*
 * Turns one grid block into box brushes: it multiplies the block's x and y by BlockUnits to get a
 * corner, adds fixed offsets and writes the boxes to run.map. The level, the style with its
 * ceiling height, the random source and the map writer all come in through run; nothing is kept
 * between calls. WriteRoomShell combines floor, ceiling and walls, while the door and teleporter
 * frames look at the block's Object themselves and write nothing for other codes. The shooter
 * housing and the start pad make no such check, so their caller decides where they belong.
 */
#include "BlockGeometry.h"

#include "../core/BlockCodes.h"
#include "BlockTextures.h"
#include "ThemeTables.h"

namespace tavrok {
namespace {

// Also the ceiling slab's thickness, so walls and ceiling end at the same height: with a ceiling
// at 200 both reach 215.
constexpr int32_t WallThickness = 15;
constexpr int32_t LintelBottom = 150;
constexpr std::string_view KeyPanelAlignment = "22 0 0 0.9375 0.9375";

int32_t Ceiling(const Conversion& run) { return run.style.CeilingHeight; }

// One wall slab: the wall texture, or the second wall texture for about four walls in ten.
void WriteWall(Conversion& run, int x, int y, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // One draw for each wall written, so a change in the number or order of walls shifts all later
    // draws from run.random.
    const int r = run.random.Next(10);
    const TextureName& texture = r >= 4 ? WallTexture(run, x, y) : SecondWallTexture(run, x, y);
    run.map.WriteBoxBrush(x1, y1, 0, x2, y2, Ceiling(run) + WallThickness, texture);
}

void WriteKeyPanels(Conversion& run, int x, int y, uint8_t object) {
    std::string_view texture;
    if (IsGoldDoor(object)) {
        texture = GoldKeyTexture(run.style.Theme);
    } else if (IsSilverDoor(object)) {
        texture = SilverKeyTexture(run.style.Theme);
    } else {
        return;
    }
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    // The panels are cubes of 30 units, one on each door jamb. The jamb is 26 deep (62 to 88) and
    // the panel 30 (60 to 90), so it stands out 2 units on both faces and stays visible.
    if (IsEastWestDoor(object)) {
        run.map.WriteAlignedBoxBrush(bx + 60, by + 120, 60, bx + 90, by + 150, 90, texture,
                                     KeyPanelAlignment);
        run.map.WriteAlignedBoxBrush(bx + 60, by, 60, bx + 90, by + 30, 90, texture,
                                     KeyPanelAlignment);
    } else {
        run.map.WriteAlignedBoxBrush(bx + 120, by + 60, 60, bx + 150, by + 90, 90, texture,
                                     KeyPanelAlignment);
        run.map.WriteAlignedBoxBrush(bx, by + 60, 60, bx + 30, by + 90, 90, texture,
                                     KeyPanelAlignment);
    }
}

}  // namespace

void WriteFloor(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    run.map.WriteBoxBrush(bx, by, 0, bx + BlockUnits, by + BlockUnits, FloorTop,
                          FloorTexture(run, x, y));
}

void WriteCeiling(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t h = Ceiling(run);
    run.map.WriteBoxBrush(bx, by, h, bx + BlockUnits, by + BlockUnits, h + WallThickness,
                          CeilingTexture(run, x, y));
}

void WriteWalls(Conversion& run, int x, int y) {
    // A side gets a wall only where the neighbour's Shape is 0. A block in column 1 asks for
    // column 0 here, so this relies on BlockAt answering for positions just outside the grid.
    int north = BlockAt(run.level, x, y - 1).Shape;
    int west = BlockAt(run.level, x - 1, y).Shape;
    int east = BlockAt(run.level, x + 1, y).Shape;
    int south = BlockAt(run.level, x, y + 1).Shape;
    // A door closes the sides along its leaves and leaves its passage open, whatever lies there.
    const uint8_t object = BlockAt(run.level, x, y).Object;
    if (IsEastWestDoor(object)) {
        north = south = 0;
        west = east = 1;
    } else if (IsNorthSouthDoor(object)) {
        west = east = 0;
        north = south = 1;
    }
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t t = WallThickness, side = BlockUnits;
    // The slabs lie outside the block's own square, on the empty neighbour's side, so the room
    // keeps its full width.
    if (north == 0) WriteWall(run, x, y, bx, by - t, bx + side, by);
    if (west == 0) WriteWall(run, x, y, bx - t, by, bx, by + side);
    if (east == 0) WriteWall(run, x, y, bx + side, by, bx + side + t, by + side);
    if (south == 0) WriteWall(run, x, y, bx, by + side, bx + side, by + side + t);
}

// The walls are written in every case; the floor can be left out for a block that brings its own
// bottom, such as a liquid pit.
void WriteRoomShell(Conversion& run, int x, int y, WithFloor floor, WithCeiling ceiling) {
    if (floor == WithFloor::Yes) WriteFloor(run, x, y);
    if (ceiling == WithCeiling::Yes) WriteCeiling(run, x, y);
    WriteWalls(run, x, y);
}

void WriteDoorFrame(Conversion& run, int x, int y) {
    const uint8_t object = BlockAt(run.level, x, y).Object;
    // Past this check, each code that is not an east-west door is built as a north-south one.
    if (object < 25 || object > 30) return;
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t h = Ceiling(run);
    const TextureName& wall = WallTexture(run, x, y);
    // With a ceiling at 150 or below the lintel would be empty or upside down: the ceiling slab
    // closes the doorway itself, so the lintel is left out.
    const bool lintel = h > LintelBottom;
    if (IsEastWestDoor(object)) {
        if (lintel) run.map.WriteBoxBrush(bx + 62, by, LintelBottom, bx + 88, by + 150, h, wall);
        // The jambs end at 152, 2 units above the lintel's lower edge, so the pieces overlap and
        // leave no gap.
        run.map.WriteBoxBrush(bx + 62, by, 15, bx + 88, by + 30, 152, wall);
        run.map.WriteBoxBrush(bx + 62, by + 120, 15, bx + 88, by + 150, 152, wall);
    } else {
        if (lintel) run.map.WriteBoxBrush(bx, by + 62, LintelBottom, bx + 150, by + 88, h, wall);
        run.map.WriteBoxBrush(bx, by + 62, 15, bx + 30, by + 88, 152, wall);
        run.map.WriteBoxBrush(bx + 120, by + 62, 15, bx + 150, by + 88, 152, wall);
    }
    WriteKeyPanels(run, x, y, object);
}

void WriteTeleporterFrame(Conversion& run, int x, int y) {
    const uint8_t object = BlockAt(run.level, x, y).Object;
    if (object != 31 && object != 32) return;
    const std::string_view t = TeleporterFrameTexture(run.style.Theme);
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    // Object 32 is the same frame turned by exchanging the x and y offsets.
    auto box = [&](int32_t a1, int32_t b1, int32_t z1, int32_t a2, int32_t b2, int32_t z2,
                   std::string_view texture) {
        // For 32 the first post, 40 to 50 by 68 to 82, becomes 68 to 82 by 40 to 50. Lower corners
        // stay lower, so the boxes remain valid.
        if (object == 31) {
            run.map.WriteBoxBrush(bx + a1, by + b1, z1, bx + a2, by + b2, z2, texture);
        } else {
            run.map.WriteBoxBrush(bx + b1, by + a1, z1, bx + b2, by + a2, z2, texture);
        }
    };
    box(40, 68, 20, 50, 82, 160, t);
    box(100, 68, 20, 110, 82, 160, t);
    box(40, 68, 20, 110, 82, 30, t);
    box(40, 68, 150, 110, 82, 160, t);
    // Fills exactly the opening between the four bars: 50 to 100 across and 30 to 150 high.
    box(50, 68, 30, 100, 82, 150, "*teleport");
}

void WriteShooterHousing(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t h = Ceiling(run);
    run.map.WriteBoxBrush(bx + 59, by + 59, h - 10, bx + 91, by + 91, h, "COP1_1");
    // The stub starts 5 units inside the plate and hangs 6 below it: with a ceiling at 200 the
    // plate spans 190 to 200, the stub 184 to 195.
    run.map.WriteBoxBrush(bx + 70, by + 70, h - 16, bx + 80, by + 80, h - 5, "COP1_1");
}

void WriteStartPad(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    // The pad is 64 units square and reaches from below the floor slab, which starts at 0, up to
    // 20.
    run.map.WriteBoxBrush(bx + 43, by + 43, -49, bx + 107, by + 107, 20, "COP3_4");
}

}  // namespace tavrok
