#include "core/WallShapes.h"

#include <array>

#include "core/BlockCodes.h"

namespace tavrok {

namespace {
// Shape code for each pattern of neighbouring blocks, indexed N * 8 + W * 4 + E * 2 + S.
constexpr std::array<uint8_t, 16> ShapeOfPattern = {
    1,   // -  -  -  -   closed single-block room
    13,  // -  -  -  S   south only
    12,  // -  -  E  -   east only
    6,   // -  -  E  S
    14,  // -  W  -  -   west only
    7,   // -  W  -  S
    3,   // -  W  E  -   passage west-east
    9,   // -  W  E  S
    15,  // N  -  -  -   north only
    2,   // N  -  -  S   passage north-south
    4,   // N  -  E  -
    8,   // N  -  E  S
    5,   // N  W  -  -
    10,  // N  W  -  S
    11,  // N  W  E  -
    16,  // N  W  E  S   all four
};

// Which cells of row y (0-based) hold a block, with an empty cell beyond each border.
using RowFlags = std::array<uint8_t, GridSize + 2>;

void ReadRowFlags(const Level& level, int y, RowFlags& flags) {
    flags.fill(0);
    if (y < 0 || y >= GridSize) return;  // the solid outside
    for (int x = 0; x < GridSize; ++x)
        flags[static_cast<std::size_t>(x + 1)] =
            level.Grid[static_cast<std::size_t>(y * GridSize + x)].Shape != 0;
}
}  // namespace

// The pass only asks whether a Shape is 0 and never turns 0 into a block or back, so working
// in place gives the same result in any visiting order. It walks the grid row by row, with
// the rows above and below at hand as flags: each Shape is read twice at most.
void ClassifyWallShapes(Level& level) {
    RowFlags above{}, row{}, below{};
    ReadRowFlags(level, 0, row);
    for (int y = 0; y < GridSize; ++y) {
        ReadRowFlags(level, y + 1, below);
        Block* block = &level.Grid[static_cast<std::size_t>(y * GridSize)];
        for (std::size_t x = 1; x <= GridSize; ++x, ++block) {
            const unsigned pattern = above[x] << 3 | row[x - 1] << 2 | row[x + 1] << 1 | below[x];
            // Doors keep the Shape the editor gave them, and an empty cell stays empty.
            const bool keep = IsDoor(block->Object) || !row[x];
            block->Shape = keep ? block->Shape : ShapeOfPattern[pattern];
        }
        above = row;
        row = below;
    }
}

}  // namespace tavrok
