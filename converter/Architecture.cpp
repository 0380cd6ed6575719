/*
 * Turns the architecture code of one block into brushes in the output map. WriteArchitecture reads
 * the code and hands the block to the writer for it; a code that replaces the floor first gets a
 * room shell without a floor, then a pit in the opening. The writers scale the grid position by
 * BlockUnits and add fixed offsets, and all of them send their boxes to run.map. The window and
 * column writers don't look at the block's code themselves, so the choice must be made before they
 * are called.
 */
#include "Architecture.h"

#include "../core/BlockCodes.h"
#include "BlockGeometry.h"
#include "BlockTextures.h"
#include "ThemeTables.h"

namespace tavrok {
namespace {

// The pit is stacked without gaps: a slab from -50 to -45, then liquid from -45 up to 12.
constexpr int32_t PitBottom = -50;
constexpr int32_t PitFloorTop = -45;
constexpr int32_t LiquidTop = 12;  // 3 units under the surrounding walking surface

// A neighbour that also replaces its floor gets no wall on the shared side, so adjoining pits run
// together into one pool.
bool HasPitWallToward(const Conversion& run, int x, int y) {
    return !ReplacesFloor(BlockAt(run.level, x, y).Architecture);
}

}  // namespace

void WriteArchitecture(Conversion& run, int x, int y) {
    const uint8_t architecture = BlockAt(run.level, x, y).Architecture;
    if (ReplacesFloor(architecture)) {
        // The shell leaves out its floor because the pit brings its own bottom; the ceiling is
        // still needed.
        WriteRoomShell(run, x, y, WithFloor::No, WithCeiling::Yes);
        WriteLiquidPit(run, x, y);
    } else if (architecture == architecture_code::Window) {
        WriteWindow(run, x, y);
    } else if (architecture == architecture_code::Column) {
        WriteColumn(run, x, y);
    } else if (architecture == architecture_code::CageNorthSouth ||
               architecture == architecture_code::CageEastWest) {
        WriteCage(run, x, y);
    }
}

void WriteWindow(Conversion& run, int x, int y) {
    if (BlockAt(run.level, x, y - 1).Shape == 0) return;
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    run.map.WriteBoxBrush(bx + 150, by + 43, 50, bx + 151, by + 107, 114, "window1_2");
}

void WriteColumn(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    // The column is 32 units square and centred in the 150 units of the room: 59 + 32 + 59.
    run.map.WriteBoxBrush(bx + 59, by + 59, 0, bx + 91, by + 91, run.style.CeilingHeight + 15,
                          "column01_3");
}

void WriteCage(Conversion& run, int x, int y) {
    const uint8_t architecture = BlockAt(run.level, x, y).Architecture;
    const std::string_view texture = CageTexture(run.style.Theme);
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const int32_t top = run.style.CeilingHeight + 15;
    // Six bars, 10 wide and 25 apart, leave gaps of 15: 0 to 10, 25 to 35, and so on up to 125 to
    // 135.
    for (int32_t i = 0; i < 6; ++i) {
        if (architecture == architecture_code::CageEastWest) {
            run.map.WriteBoxBrush(bx + 25 * i, by + 75, 0, bx + 25 * i + 10, by + 85, top, texture);
        } else {
            run.map.WriteBoxBrush(bx + 75, by + 25 * i, 0, bx + 85, by + 25 * i + 10, top, texture);
        }
    }
}

void WriteLiquidPit(Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    const TextureName& floor = FloorTexture(run, x, y);
    run.map.WriteBoxBrush(bx, by, PitBottom, bx + 150, by + 150, PitFloorTop, floor);
    run.map.WriteBoxBrush(bx, by, PitFloorTop, bx + 150, by + 150, LiquidTop,
                          LiquidTexture(BlockAt(run.level, x, y).Architecture));
    // Each wall is 15 thick and stands just outside the pit's 150-unit square, rising to 15, which
    // is 3 above the liquid.
    if (HasPitWallToward(run, x, y - 1)) {
        run.map.WriteBoxBrush(bx, by - 15, PitBottom, bx + 150, by, 15, floor);
    }
    if (HasPitWallToward(run, x - 1, y)) {
        run.map.WriteBoxBrush(bx - 15, by, PitBottom, bx, by + 150, 15, floor);
    }
    if (HasPitWallToward(run, x, y + 1)) {
        run.map.WriteBoxBrush(bx, by + 150, PitBottom, bx + 150, by + 165, 15, floor);
    }
    if (HasPitWallToward(run, x + 1, y)) {
        run.map.WriteBoxBrush(bx + 150, by, PitBottom, bx + 165, by + 150, 15, floor);
    }
}

}  // namespace tavrok
