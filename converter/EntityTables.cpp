/*
 * Translates the byte codes of a level block into the game's classnames, health packs, angles and
 * light settings. Each lookup answers a code outside its range with an empty view, an empty span
 * or nullopt, and PlaceBlockEntities relies on that to tell whether a block holds such an entity.
 * Only the sound and light lookups take the random generator, and they draw from it for just a few
 * codes.
 */
#include "EntityTables.h"

#include "../core/BlockCodes.h"

namespace tavrok {
namespace {

// The position is the code minus 6, so order matters: code 17 reads index 11, the gold key. An
// entry inserted in the middle would shift the codes after it.
constexpr std::array<std::string_view, 19> ItemClassnames = {
    "item_shells",                    // 6
    "item_spikes",                    // 7
    "item_rockets",                   // 8
    "item_cells",                     // 9
    "item_artifact_envirosuit",       // 10
    "item_artifact_super_damage",     // 11
    "item_artifact_invulnerability",  // 12
    "item_artifact_invisibility",     // 13
    "item_armor1",                    // 14
    "item_armor2",                    // 15
    "item_armorInv",                  // 16
    "item_key2",                      // 17 gold key
    "item_key1",                      // 18 silver key
    "weapon_supershotgun",            // 19
    "weapon_nailgun",                 // 20
    "weapon_supernailgun",            // 21
    "weapon_grenadelauncher",         // 22
    "weapon_rocketlauncher",          // 23
    "weapon_lightning",               // 24
};

constexpr HealthPack Small{"1"};   // 15 points
// A lone normal pack carries the text "0", but normal packs in a group carry nullptr, so a reader
// of this text must test for nullptr first.
constexpr HealthPack Normal{"0"};  // 25 points
constexpr HealthPack Mega{"2"};    // mega health
constexpr std::array<HealthPack, 1> Health15{Small};
constexpr std::array<HealthPack, 1> Health25{Normal};
// 40 points: a small and a normal pack; 75 points: three normal packs.
constexpr std::array<HealthPack, 2> Health40{{{"1", -25, -20}, {nullptr, 25, 20}}};
// Offsets count from the block's centre. Three packs are the limit, because PlaceBlockEntities
// stores one offset per pack in BlockLayout::items, which has three places.
constexpr std::array<HealthPack, 3> Health75{
    {{nullptr, -25, -20}, {nullptr, 25, -20}, {nullptr, 0, 20}}};
constexpr std::array<HealthPack, 1> HealthMega{Mega};
// The spans point into the arrays above, which live as long as the program, so a span handed out
// by HealthPacks stays valid.
constexpr std::array<std::span<const HealthPack>, 5> HealthByCode{Health15, Health25, Health40,
                                                                  Health75, HealthMega};  // 1..5

constexpr std::array<std::string_view, 14> ActorClassnames = {
    "info_player_start", "info_player_deathmatch", "monster_army",     "monster_dog",
    "monster_ogre",      "monster_knight",         "monster_zombie",   "monster_wizard",
    "monster_demon1",    "monster_shambler",       "monster_enforcer", "monster_hell_knight",
    "monster_shalrath",  "monster_tarbaby",
};

// The seventh entry keeps code 8 at index 7; SoundClassname answers code 7 itself before reading
// the table.
constexpr std::array<std::string_view, 8> SoundClassnames = {
    "ambient_drip",       "ambient_drone",     "ambient_comp_hum", "ambient_flouro_buzz",
    "ambient_light_buzz", "ambient_suck_wind", "ambient_swamp1",   "ambient_thunder",
};

// Flicker: style 1 or 6; candle: style 3, 7 or 8.
int FlickerStyle(Random& random) { return random.Next(2) == 0 ? 1 : 6; }
// The argument of Next must match the number of styles, or the index could leave the array.
int CandleStyle(Random& random) {
    constexpr std::array<int, 3> styles = {3, 7, 8};
    return styles[static_cast<std::size_t>(random.Next(3))];
}

}  // namespace

std::span<const HealthPack> HealthPacks(uint8_t object) {
    if (!IsHealth(object)) return {};
    return HealthByCode[object - object_code::FirstItem];
}

// 0 is a real angle here (code 2), so callers must test for nullopt and not for zero.
std::optional<int> AngleTable(uint8_t angle) {
    switch (angle) {
        case 1:
            return 270;
        case 2:
            return 0;
        case 3:
            return 90;
        case 4:
            return 180;
        default:
            return std::nullopt;
    }
}

std::string_view ItemClassname(uint8_t object) {
    // The range test must come first: code 5 would give -1, which the cast turns into a huge
    // index.
    if (object < 6 || object > 24) return {};
    return ItemClassnames[static_cast<std::size_t>(object - 6)];
}

std::string_view ActorClassname(uint8_t entity) {
    if (entity < 1 || entity > 14) return {};
    return ActorClassnames[static_cast<std::size_t>(entity - 1)];
}

std::string_view SoundClassname(uint8_t sound, Random& random) {
    if (sound < 1 || sound > 8) return {};
    if (sound == 7) return random.Next(2) == 0 ? "ambient_swamp1" : "ambient_swamp2";
    return SoundClassnames[static_cast<std::size_t>(sound - 1)];
}

// Codes 4, 5, 8 and 9 take one draw each and the others none, so changing a light's code can alter
// later random choices of the run.
std::optional<LightKind> LightTable(uint8_t light, Random& random) {
    switch (light) {
        case 1:
            return LightKind{"light", 150, 0};
        case 2:
            return LightKind{"light", 200, 0};
        case 3:
            return LightKind{"light", 350, 0};
        case 4:
            return LightKind{"light", 150, FlickerStyle(random)};
        case 5:
            return LightKind{"light", 300, FlickerStyle(random)};
        case 6:
            return LightKind{"light", 225, 9};
        case 7:
            return LightKind{"light", 225, 4};
        case 8:
            return LightKind{"light", 225, CandleStyle(random)};
        case 9:
            return LightKind{"light_torch_small_walltorch", 225, CandleStyle(random)};
        case 10:
            return LightKind{"light_fluoro", 125, 0};
        case 11:
            return LightKind{"light_fluoro", 325, 0};
        case 12:
            return LightKind{"light_fluorospark", 235, 10};
        case 13:
            return LightKind{"light", 235, 11};
        default:
            return std::nullopt;
    }
}

}  // namespace tavrok
