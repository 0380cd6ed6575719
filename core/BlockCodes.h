#pragma once
// What the codes of a block's fields mean, in one place for the editor and the converter: the
// object ranges (items, doors, teleporters, buttons), the entity and architecture codes, and
// the names that switch a style's plug-in or extra off.
#include <cstdint>
#include <string_view>

#include "Level.h"
#include "Text.h"

namespace tavrok {

namespace object_code {
constexpr uint8_t None = 0;
constexpr uint8_t FirstItem = 1;  // 1..24: items, the first five of them health
constexpr uint8_t LastHealth = 5;
constexpr uint8_t LastItem = 24;
constexpr uint8_t DoorEastWest = 25;
constexpr uint8_t DoorNorthSouth = 26;
constexpr uint8_t GoldDoorEastWest = 27;
constexpr uint8_t GoldDoorNorthSouth = 28;
constexpr uint8_t SilverDoorEastWest = 29;
constexpr uint8_t SilverDoorNorthSouth = 30;
constexpr uint8_t TeleporterEastWest = 31;
constexpr uint8_t TeleporterNorthSouth = 32;
constexpr uint8_t ShortTimeButton = 33;
constexpr uint8_t LongTimeButton = 34;
constexpr uint8_t Switch = 35;
constexpr uint8_t FirstSpecial = DoorEastWest;  // 25..35: the block specials
}  // namespace object_code

constexpr bool IsItem(uint8_t object) {
    return object >= object_code::FirstItem && object <= object_code::LastItem;
}
constexpr bool IsHealth(uint8_t object) {
    return object >= object_code::FirstItem && object <= object_code::LastHealth;
}
// Items other than health: ammunition, power-ups, armour, keys and weapons.
constexpr bool IsPickup(uint8_t object) {
    return object > object_code::LastHealth && object <= object_code::LastItem;
}
// Doors, teleporters, buttons and the switch: shown through the block types, not the objects.
constexpr bool IsBlockSpecial(uint8_t object) { return object >= object_code::FirstSpecial; }
constexpr bool IsDoor(uint8_t object) {
    return object >= object_code::DoorEastWest && object <= object_code::SilverDoorNorthSouth;
}
constexpr bool IsEastWestDoor(uint8_t object) {
    return object == object_code::DoorEastWest || object == object_code::GoldDoorEastWest ||
           object == object_code::SilverDoorEastWest;
}
constexpr bool IsNorthSouthDoor(uint8_t object) {
    return object == object_code::DoorNorthSouth || object == object_code::GoldDoorNorthSouth ||
           object == object_code::SilverDoorNorthSouth;
}
constexpr bool IsGoldDoor(uint8_t object) {
    return object == object_code::GoldDoorEastWest || object == object_code::GoldDoorNorthSouth;
}
constexpr bool IsSilverDoor(uint8_t object) {
    return object == object_code::SilverDoorEastWest || object == object_code::SilverDoorNorthSouth;
}
constexpr bool IsTeleporter(uint8_t object) {
    return object == object_code::TeleporterEastWest || object == object_code::TeleporterNorthSouth;
}
// The two buttons and the switch: every code past the teleporters.
constexpr bool IsButton(uint8_t object) { return object > object_code::TeleporterNorthSouth; }

namespace entity_code {
constexpr uint8_t None = 0;
constexpr uint8_t PlayerStart = 1;
constexpr uint8_t DeathmatchStart = 2;
constexpr uint8_t FirstMonster = 3;  // 3..14
constexpr uint8_t LastMonster = 14;
constexpr uint8_t EndOfLevel = 16;
}  // namespace entity_code

// Player starts and monsters: the entities with a label.
constexpr bool IsActor(uint8_t entity) {
    return entity >= entity_code::PlayerStart && entity <= entity_code::LastMonster;
}
constexpr bool IsMonster(uint8_t entity) {
    return entity >= entity_code::FirstMonster && entity <= entity_code::LastMonster;
}

namespace architecture_code {
constexpr uint8_t None = 0;
constexpr uint8_t Window = 1;
constexpr uint8_t ExplosiveBox = 2;
constexpr uint8_t StyleExtra = 3;
constexpr uint8_t Column = 4;
constexpr uint8_t CageNorthSouth = 5;
constexpr uint8_t CageEastWest = 6;
constexpr uint8_t Water = 7;  // 7..10: water, lava, slime, ceiling bars
constexpr uint8_t Lava = 8;
constexpr uint8_t Slime = 9;
constexpr uint8_t CeilingBars = 10;
}  // namespace architecture_code

// Water, lava, slime and ceiling bars: the pieces that replace the block's floor.
constexpr bool ReplacesFloor(uint8_t architecture) {
    return architecture > architecture_code::CageEastWest;
}

namespace baddie_code {
constexpr uint8_t None = 0;
constexpr uint8_t Splat = 1;
constexpr uint8_t Shooter = 2;
}  // namespace baddie_code

// A block's Plugin code: 0 is none, 1..64 a slot of the plug-in list.
constexpr uint8_t NoPlugin = 0;
constexpr bool HasPlugin(const Block& block) { return block.Plugin != NoPlugin; }

// The style names that switch its plug-in and its extra off, in any letter case.
inline constexpr std::string_view NoPluginName = "*NOPLUG";
inline constexpr std::string_view NoExtraName = "*NOXTRA";
// A style's plug-in is set when its name is neither empty nor "*NOPLUG".
inline bool NamesPlugin(std::string_view stylePlugin) {
    return !stylePlugin.empty() && !EqualIgnoringCase(stylePlugin, NoPluginName);
}
// A style has an extra unless its name is "*NOXTRA".
inline bool NamesExtra(std::string_view styleExtra) {
    return !EqualIgnoringCase(styleExtra, NoExtraName);
}

}  // namespace tavrok
