// The block specials: door pairs, teleporters and buttons.
#include <string>

#include "../core/BlockCodes.h"
#include "BlockGeometry.h"
#include "BlockTextures.h"
#include "Entities.h"
#include "EntityTables.h"
#include "ThemeTables.h"

namespace tavrok {
namespace {

// Two opposite corners in map units, the lower value of each axis first.
struct Box {
    int32_t x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
};

// The texture offset that lines the door texture up across a row (or column) of doors.
int32_t DoorLeafOffset(int32_t n) { return 45 * n - (4 * n) / 3 - 30; }

// Writes one leaf as a func_door of its own. The angle is the direction in which the leaf slides
// open.
void WriteDoorLeaf(Conversion& run, int x, int y, int angle, const Box& b,
                   const std::string& alignment) {
    const Block& block = BlockAt(run.level, x, y);
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "func_door");
    run.map.WriteKeyValue("wait", "3");
    run.map.WriteKeyValue("angle", angle);
    run.map.WriteKeyValue("speed", "60");
    run.map.WriteKeyValue("sounds", DoorSounds(run.style.Theme));
    // Both leaves get the same name, so one button moves the pair. In Quake a named door waits for
    // its trigger instead of opening on approach, so a door that is no target must stay unnamed.
    if (block.IsTarget != 0) run.map.WriteKeyValue("targetname", TargetName(x, y));
    // In Quake, spawnflag 8 on a func_door asks for the gold key and 16 for the silver key.
    if (IsGoldDoor(block.Object)) run.map.WriteKeyValue("spawnflags", "8");
    if (IsSilverDoor(block.Object)) run.map.WriteKeyValue("spawnflags", "16");
    run.map.WriteAlignedBoxBrush(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, DoorTexture(run, x, y),
                                 alignment);
    run.map.EndEntity();
}

// Seconds until the button comes back out. The default also takes object codes not listed here.
int ButtonWait(uint8_t object) {
    switch (object) {
        case object_code::ShortTimeButton:
            return 2;
        case object_code::LongTimeButton:
            return 6;
        case object_code::Switch:
            return -1;  // stays pressed
        default:
            return 4;
    }
}

struct ButtonPlace {
    int angle = -2;
    Box box;
};

// On the floor unless a side has no block; then on that wall, the last of south, east, west,
// north that qualifies.
ButtonPlace PlaceButton(const Conversion& run, int x, int y) {
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    // The floor button spans z -8 to 8, and angle -2 moves it down.
    ButtonPlace place{-2, {bx + 51, by + 51, -8, bx + 99, by + 99, 8}};
    // Each later test overwrites the place, so the order of the tests is the precedence: with no
    // block to the south or the west, the south place is set first and the west one (angle 180)
    // remains. Each wall button is 48 by 48 and 16 deep, with an angle that drives it into its
    // wall.
    if (BlockAt(run.level, x, y + 1).Shape == 0) {
        place = {90, {bx + 51, by + 142, 51, bx + 99, by + 158, 99}};
    }
    if (BlockAt(run.level, x + 1, y).Shape == 0) {
        place = {0, {bx + 142, by + 51, 51, bx + 158, by + 99, 99}};
    }
    if (BlockAt(run.level, x - 1, y).Shape == 0) {
        place = {180, {bx - 8, by + 51, 51, bx + 8, by + 99, 99}};
    }
    if (BlockAt(run.level, x, y - 1).Shape == 0) {
        place = {270, {bx + 51, by - 8, 51, bx + 99, by + 8, 99}};
    }
    return place;
}

}  // namespace

void WriteDoorPair(Conversion& run, int x, int y) {
    const uint8_t object = BlockAt(run.level, x, y).Object;
    if (!IsDoor(object)) return;
    const bool eastWest = IsEastWestDoor(object);
    // Five alignment values, the first being the offset. For row 5 it is 225 - 20 / 3 - 30 = 225 -
    // 6 - 30 = 189, giving "189 0 0 0.7031 0"; the division drops the remainder.
    const std::string alignment =
        std::to_string(DoorLeafOffset(eastWest ? y : x)) + " 0" + " 0 0.7031 0";
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    if (eastWest) {
        // The leaves meet at offset 75 and their angles point away from that seam, so they part.
        // Swapping the angles would drive them into each other.
        WriteDoorLeaf(run, x, y, 270, {bx + 65, by + 30, 15, bx + 85, by + 75, 150}, alignment);
        WriteDoorLeaf(run, x, y, 90, {bx + 65, by + 75, 15, bx + 85, by + 120, 150}, alignment);
    } else {
        WriteDoorLeaf(run, x, y, 180, {bx + 30, by + 65, 15, bx + 75, by + 85, 150}, alignment);
        WriteDoorLeaf(run, x, y, 0, {bx + 75, by + 65, 15, bx + 120, by + 85, 150}, alignment);
    }
}

void WriteTeleporter(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    if (!IsTeleporter(block.Object)) return;
    const int tx = block.TargetX, ty = block.TargetY;
    // The trigger's target and the destination's targetname must be the same text, so it is built
    // once for both.
    const std::string target = TargetName(tx, ty);
    const int32_t bx = BlockUnits * x, by = BlockUnits * y;
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "trigger_teleport");
    run.map.WriteKeyValue("target", target);
    // An east-west teleporter is long in x (50) and thin in y (14), while an east-west door is
    // thin in x.
    if (block.Object == object_code::TeleporterEastWest) {
        run.map.WriteBoxBrush(bx + 50, by + 68, 20, bx + 100, by + 82, 150, "*teleport");
    } else {
        run.map.WriteBoxBrush(bx + 68, by + 50, 20, bx + 82, by + 100, 150, "*teleport");
    }
    run.map.EndEntity();
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "info_teleport_destination");
    run.map.WriteOrigin(BlockCentre(tx), BlockCentre(ty), 50, OriginEnd::TrailingBlank);
    // The angle comes from the teleporter's block, not the target block, and sets where the player
    // faces on arrival.
    if (const auto angle = AngleTable(block.Angle)) run.map.WriteKeyValue("angle", *angle);
    run.map.WriteKeyValue("targetname", target);
    run.map.EndEntity();
}

void WriteButton(Conversion& run, int x, int y) {
    const Block& block = BlockAt(run.level, x, y);
    if (!IsButton(block.Object)) return;
    const ButtonPlace place = PlaceButton(run, x, y);
    const TextureName& texture = run.style.ButtonTexture;
    // At scale 1.5 the 48-unit face shows 32 texels of the texture, at 1.0 it shows 48.
    const std::string_view alignment =
        texture == std::string_view("+0basebtn") ? "0 0 0 1.5 1.5" : "0 0 0 1.0 1.0";
    run.map.BeginEntity();
    run.map.WriteKeyValue("classname", "func_button");
    run.map.WriteKeyValue("angle", place.angle);
    run.map.WriteKeyValue("speed", "50");
    // A button travels its depth less the lip: 16 - 10 = 6 units.
    run.map.WriteKeyValue("lip", "10");
    // Matches a door in the target block when that block's IsTarget is set, since WriteDoorLeaf
    // names its leaves then.
    run.map.WriteKeyValue("target", TargetName(block.TargetX, block.TargetY));
    run.map.WriteKeyValue("wait", ButtonWait(block.Object));
    const Box& b = place.box;
    run.map.WriteAlignedBoxBrush(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, texture, alignment);
    run.map.EndEntity();
}

}  // namespace tavrok
