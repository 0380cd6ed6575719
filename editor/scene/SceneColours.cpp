/*
 * Picks the colours of the 3D view for textures and entities. A texture is looked up in the WAD
 * colours by its TextureKey, and a miss falls back to a colour computed from that same key, so no
 * state or random source is involved. Entities are sorted into kinds by classname prefix, and the
 * kind alone sets their colour.
 */
#include "editor/scene/SceneColours.h"

#include <cstdint>

#include "core/Text.h"

namespace tavrok {
namespace {

// A colour of a family: the base, moved by up to `spread` per component by the name's hash.
Rgb Varied(Rgb base, int spread, uint32_t hash) {
    const auto move = [&](uint8_t value, int shift) {
        // With a spread of 15 the remainder is 0..30 and the offset -15..15. Each component reads
        // the hash from a different bit, so the three move separately.
        const int offset = static_cast<int>((hash >> shift) % (2 * spread + 1)) - spread;
        const int moved = value + offset;
        return static_cast<uint8_t>(moved < 0 ? 0 : moved > 255 ? 255 : moved);
    };
    return {move(base.R, 0), move(base.G, 8), move(base.B, 16)};
}

}  // namespace

Rgb SteadyTextureColour(std::string_view texture) {
    const std::string key = TextureKey(texture);
    const auto hash = static_cast<uint32_t>(StableHash(key) >> 32);
    if (key.starts_with("*lava")) return Varied({220, 80, 20}, 15, hash);
    if (key.starts_with("*slime")) return Varied({60, 160, 40}, 15, hash);
    if (key.starts_with("*tele")) return Varied({170, 90, 200}, 15, hash);
    // Has to follow the more specific '*' prefixes, which it would otherwise swallow.
    if (key.starts_with("*")) return Varied({40, 90, 190}, 15, hash);  // water
    if (key.starts_with("sky")) return Varied({120, 150, 210}, 10, hash);
    // Walls, floors and the rest: muted stone, wood and metal colours, each name its own.
    static constexpr Rgb Bases[] = {{128, 112, 92}, {100, 100, 100}, {120, 88, 60},
                                    {92, 100, 108}, {84, 96, 72},    {136, 120, 104}};
    // A hash of 20 picks base 20 % 6 = 2, {120, 88, 60}, and passes 2 on to Varied, which gives
    // {110, 76, 48}.
    return Varied(Bases[hash % std::size(Bases)], 12, hash >> 3);
}

Rgb TextureColours::Of(std::string_view texture) const {
    if (const auto found = wad_.ByName.find(TextureKey(texture)); found != wad_.ByName.end())
        return found->second;
    return SteadyTextureColour(texture);
}

EntityKind EntityKindOf(std::string_view classname) {
    if (classname.starts_with("monster_")) return EntityKind::Monster;
    if (classname.starts_with("weapon_")) return EntityKind::Weapon;
    // The explosive box lacks the item_ prefix and is named here so that it is shown.
    if (classname.starts_with("item_") || classname == "misc_explobox") return EntityKind::Item;
    if (classname.starts_with("info_player_")) return EntityKind::PlayerStart;
    if (classname.starts_with("light")) return EntityKind::Light;
    return EntityKind::None;
}

Rgb EntityColour(EntityKind kind) {
    switch (kind) {
        case EntityKind::Monster:
            return {210, 40, 40};
        case EntityKind::Item:
            return {230, 200, 40};
        case EntityKind::Weapon:
            return {40, 200, 220};
        case EntityKind::PlayerStart:
            return {60, 220, 80};
        case EntityKind::Light:
            return {255, 250, 210};
        case EntityKind::None:
            break;
    }
    return {255, 0, 255};
}

}  // namespace tavrok
