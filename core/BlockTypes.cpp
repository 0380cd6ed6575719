#include "core/BlockTypes.h"

#include "core/BlockCodes.h"

namespace tavrok {

namespace {
using namespace object_code;
// Doors keep the Shape given here (3 east-west, 2 north-south); every other block type gives
// Shape 1, which the wall-shape pass then sets from the neighbours.
constexpr std::array<BlockTypeWrites, BlockTypeCount> BlockTypeTable = {{
    {},                                        // No Block: only the variation
    {1, true, None, 0},                        // Normal Block
    {3, false, DoorEastWest, 0},               // Door EW
    {2, false, DoorNorthSouth, 0},             // Door NS
    {3, false, GoldDoorEastWest, 0},           // Door EW (Gold)
    {2, false, GoldDoorNorthSouth, 0},         // Door NS (Gold)
    {3, false, SilverDoorEastWest, 0},         // Door EW (Silver)
    {2, false, SilverDoorNorthSouth, 0},       // Door NS (Silver)
    {1, false, TeleporterEastWest, 0},         // Teleporter EW
    {1, false, TeleporterNorthSouth, 0},       // Teleporter NS
    {1, true, ShortTimeButton, 0},             // Short Time Button
    {1, true, LongTimeButton, 0},              // Long Time Button
    {1, true, Switch, 0},                      // Switch
    {1, true, None, entity_code::EndOfLevel},  // End Level
}};
}  // namespace

BlockTypeWrites WritesOfBlockType(int blockType) {
    return blockType >= 0 && blockType < BlockTypeCount
               ? BlockTypeTable[static_cast<std::size_t>(blockType)]
               : BlockTypeWrites{};
}

}  // namespace tavrok
