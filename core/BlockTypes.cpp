#include "core/BlockTypes.h"

namespace tavrok {

namespace {
// Doors keep the Shape given here (3 east-west, 2 north-south); every other block type gives
// Shape 1, which the wall-shape pass then sets from the neighbours.
constexpr std::array<BlockTypeWrites, BlockTypeCount> BlockTypeTable = {{
    {},                 // No Block: only the variation
    {1, true, 0, 0},    // Normal Block
    {3, false, 25, 0},  // Door EW
    {2, false, 26, 0},  // Door NS
    {3, false, 27, 0},  // Door EW (Gold)
    {2, false, 28, 0},  // Door NS (Gold)
    {3, false, 29, 0},  // Door EW (Silver)
    {2, false, 30, 0},  // Door NS (Silver)
    {1, false, 31, 0},  // Teleporter EW
    {1, false, 32, 0},  // Teleporter NS
    {1, true, 33, 0},   // Short Time Button
    {1, true, 34, 0},   // Long Time Button
    {1, true, 35, 0},   // Switch
    {1, true, 0, 16},   // End Level
}};
}  // namespace

BlockTypeWrites WritesOfBlockType(int blockType) {
    return blockType >= 0 && blockType < BlockTypeCount
               ? BlockTypeTable[static_cast<std::size_t>(blockType)]
               : BlockTypeWrites{};
}

}  // namespace tavrok
