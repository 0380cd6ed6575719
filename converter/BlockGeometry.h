#pragma once
// The world brushes of one block: floor and ceiling slabs, the walls toward positions without
// a block, door and teleporter frames, the housing of the ceiling trap and the start pad.
// Corners are block space (150 x column + offset, 150 x row + offset); the MapWriter shifts them.
#include "Conversion.h"

namespace tavrok {

// The top of every block's floor slab, in map units.
constexpr int32_t FloorTop = 15;

enum class WithFloor { No, Yes };
enum class WithCeiling { No, Yes };

void WriteFloor(Conversion& run, int x, int y);
void WriteCeiling(Conversion& run, int x, int y);
void WriteWalls(Conversion& run, int x, int y);
void WriteRoomShell(Conversion& run, int x, int y, WithFloor floor, WithCeiling ceiling);
// Writes only for Object 25..30.
void WriteDoorFrame(Conversion& run, int x, int y);
// Writes only for Object 31 (east-west) and 32 (north-south).
void WriteTeleporterFrame(Conversion& run, int x, int y);
void WriteShooterHousing(Conversion& run, int x, int y);
void WriteStartPad(Conversion& run, int x, int y);

}  // namespace tavrok
