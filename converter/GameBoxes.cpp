/*
 * Answers from a constant table how large the game makes an entity of a given classname, how far
 * it lifts it and whether it then drops. GameSizeOf finds the entry; WorldBox turns a box into the
 * clipping hull that stands in for it, and ClearanceBox joins the two. Nothing here keeps state,
 * so the calls may come in any order.
 */
#include "GameBoxes.h"

#include <algorithm>
#include <array>

namespace tavrok {
namespace {

// The game's boxes, one line per kind of entity.
constexpr GameBox ItemCorner{0, 0, 0, 32, 32, 56};       // health, ammunition
constexpr GameBox ItemCentred{-16, -16, 0, 16, 16, 56};  // weapons, armour
constexpr GameBox ItemHung{-16, -16, -24, 16, 16, 32};   // keys, artifacts
constexpr GameBox MonsterSmall{-16, -16, -24, 16, 16, 40};
constexpr GameBox MonsterDog{-32, -32, -24, 32, 32, 40};
constexpr GameBox MonsterLarge{-32, -32, -24, 32, 32, 64};
constexpr GameBox Player{-16, -16, -24, 16, 16, 32};
constexpr GameBox ExplosiveBox{0, 0, 0, 32, 32, 64};

constexpr int32_t ItemLift = 6;     // items are raised before they drop
constexpr int32_t MonsterLift = 1;  // walking monsters too, "off the floor a bit"
constexpr int32_t BoxLift = 2;      // the explosive box
constexpr int32_t PlayerLift = 1;   // a player appears one unit above the start

// Item and Walker fix lift, settling and solidity for the common cases. Entries that differ, such
// as the players and the flying monster, spell out all four values in the table.
constexpr GameSize Item(GameBox box) { return {box, ItemLift, Settling::Drops, false}; }
constexpr GameSize Walker(GameBox box) { return {box, MonsterLift, Settling::Drops, true}; }

struct Entry {
    std::string_view classname;
    GameSize size;
};

// The size is written by hand and must match the number of lines: too small does not compile, too
// large leaves entries with an empty classname, which GameSizeOf would then find for an empty
// name.
constexpr std::array<Entry, 35> Sizes{{
    {"item_health", Item(ItemCorner)},
    {"item_shells", Item(ItemCorner)},
    {"item_spikes", Item(ItemCorner)},
    {"item_rockets", Item(ItemCorner)},
    {"item_cells", Item(ItemCorner)},
    {"item_artifact_envirosuit", Item(ItemHung)},
    {"item_artifact_super_damage", Item(ItemHung)},
    {"item_artifact_invulnerability", Item(ItemHung)},
    {"item_artifact_invisibility", Item(ItemHung)},
    {"item_armor1", Item(ItemCentred)},
    {"item_armor2", Item(ItemCentred)},
    {"item_armorInv", Item(ItemCentred)},
    {"item_key1", Item(ItemHung)},
    {"item_key2", Item(ItemHung)},
    {"weapon_supershotgun", Item(ItemCentred)},
    {"weapon_nailgun", Item(ItemCentred)},
    {"weapon_supernailgun", Item(ItemCentred)},
    {"weapon_grenadelauncher", Item(ItemCentred)},
    {"weapon_rocketlauncher", Item(ItemCentred)},
    {"weapon_lightning", Item(ItemCentred)},
    {"info_player_start", {Player, PlayerLift, Settling::Stays, true}},
    {"info_player_deathmatch", {Player, PlayerLift, Settling::Stays, true}},
    {"monster_army", Walker(MonsterSmall)},
    {"monster_dog", Walker(MonsterDog)},
    {"monster_ogre", Walker(MonsterLarge)},
    {"monster_knight", Walker(MonsterSmall)},
    {"monster_zombie", Walker(MonsterSmall)},
    {"monster_wizard", {MonsterSmall, 0, Settling::Stays, true}},  // flies
    {"monster_demon1", Walker(MonsterLarge)},
    {"monster_shambler", Walker(MonsterLarge)},
    {"monster_enforcer", Walker(MonsterSmall)},
    {"monster_hell_knight", Walker(MonsterSmall)},
    {"monster_shalrath", Walker(MonsterLarge)},
    {"monster_tarbaby", Walker(MonsterSmall)},
    {"misc_explobox", {ExplosiveBox, BoxLift, Settling::Drops, true}},
}};

// The game's two clipping hulls for boxes: up to 32 wide the small one, wider the large one.
constexpr GameBox SmallHull{-16, -16, -24, 16, 16, 32};
constexpr GameBox LargeHull{-32, -32, -24, 32, 32, 64};

}  // namespace

std::optional<GameSize> GameSizeOf(std::string_view classname) {
    for (const Entry& entry : Sizes) {
        if (entry.classname == classname) return entry.size;
    }
    return std::nullopt;
}

GameBox WorldBox(const GameBox& box) {
    // Only the X width picks the hull, and exactly 32 still takes the small one. The dog is 64
    // wide, so it gets the large hull: from its low corner at -24 the top is -24 + 64 + 24 = 64,
    // though its own box ends at 40.
    const GameBox& hull = box.maxX - box.minX <= 32 ? SmallHull : LargeHull;
    return {box.minX,
            box.minY,
            box.minZ,
            box.minX + hull.maxX - hull.minX,
            box.minY + hull.maxY - hull.minY,
            box.minZ + hull.maxZ - hull.minZ};
}

GameBox ClearanceBox(const GameBox& box) {
    const GameBox world = WorldBox(box);
    // Both boxes share the low corner, so only the high sides are compared. The explosive box
    // keeps its own top of 64, as its world box ends at 56; the dog's rises from 40 to 64.
    return {box.minX,
            box.minY,
            box.minZ,
            std::max(box.maxX, world.maxX),
            std::max(box.maxY, world.maxY),
            std::max(box.maxZ, world.maxZ)};
}

}  // namespace tavrok
