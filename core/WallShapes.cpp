#include "core/WallShapes.h"

#include <array>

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

bool IsDoor(uint8_t object) { return object >= 25 && object <= 30; }
}  // namespace

// The pass only asks whether a Shape is 0 and never turns 0 into a block or back, so working
// in place gives the same result in any visiting order. Neighbours beyond the border are the
// solid outside.
void ClassifyWallShapes(Level& level) {
    auto& grid = level.Grid;
    for (int y = 0; y < GridSize; ++y) {
        for (int x = 0; x < GridSize; ++x) {
            Block& block = grid[static_cast<std::size_t>(y * GridSize + x)];
            if (IsDoor(block.Object) || block.Shape == 0) continue;
            const std::size_t at = static_cast<std::size_t>(y * GridSize + x);
            const unsigned north = y > 0 && grid[at - GridSize].Shape != 0;
            const unsigned west = x > 0 && grid[at - 1].Shape != 0;
            const unsigned east = x < GridSize - 1 && grid[at + 1].Shape != 0;
            const unsigned south = y < GridSize - 1 && grid[at + GridSize].Shape != 0;
            block.Shape = ShapeOfPattern[north << 3 | west << 2 | east << 1 | south];
        }
    }
}

}  // namespace tavrok
