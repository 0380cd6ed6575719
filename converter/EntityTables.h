#pragma once
// What the block codes become as Quake entities: classnames, angles and light values.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "../core/Random.h"

namespace tavrok {

// "angle" of the block's Angle code: 1 North 270, 2 East 0, 3 South 90, 4 West 180. Map -Y is
// the editor's north. Other codes have no facing.
std::optional<int> AngleTable(uint8_t angle);

// Heights of the point entities' origins above the floor slab's bottom.
constexpr int32_t ItemHeight = 90;         // items and the explosive box
constexpr int32_t HealthHeight = 50;       // health packs
constexpr int32_t MonsterHeight = 90;      // monsters
constexpr int32_t PlayerStartHeight = 50;  // player starts

// One health pack of a health code: its "spawnflags" (nullptr: no such line) and where it lies
// from the block's centre.
struct HealthPack {
    const char* spawnflags = nullptr;
    int32_t dx = 0, dy = 0;
};
// The packs of Object 1..5 in the order written; empty otherwise.
std::span<const HealthPack> HealthPacks(uint8_t object);

// Object 6..24; empty otherwise.
std::string_view ItemClassname(uint8_t object);
// Entity 1..14; empty otherwise.
std::string_view ActorClassname(uint8_t entity);
// Sound 1..8 (7 draws one of the two swamp sounds); empty otherwise.
std::string_view SoundClassname(uint8_t sound, Random& random);

struct LightKind {
    std::string_view classname;
    int brightness = 0;  // "light"
    int style = 0;       // "style"
};
// Light 1..13 with its style drawn where the table offers a choice; nullopt otherwise.
std::optional<LightKind> LightTable(uint8_t light, Random& random);

}  // namespace tavrok
