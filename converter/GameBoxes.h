#pragma once
// The sizes the game gives the point entities the converter writes, and what the game does with
// them when the level starts: items, the explosive box and walking monsters are lifted a little
// and dropped to the floor below; flying monsters and the players stay where they are placed.
// Against the world and brush entities the game moves a box as one of its two clipping hulls,
// the small (32 wide) or the large (64 wide); against other entities it uses the box itself.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrok {

// A box relative to an entity's origin, in map units.
struct GameBox {
    int32_t minX = 0, minY = 0, minZ = 0;
    int32_t maxX = 0, maxY = 0, maxZ = 0;
};

enum class Settling {
    Drops,  // lifted by `lift`, then dropped to the floor; lost when the drop finds no floor
    Stays,  // placed `lift` above its origin and never dropped
};

struct GameSize {
    GameBox box;       // the entity's own box
    int32_t lift = 0;  // how far the game raises the origin before it drops or places it
    Settling settling = Settling::Drops;
    bool solid = false;  // stops other entities (monsters, players, the explosive box); items
                         // are only touched
};

// The game's size of a classname the converter writes; nullopt for entities without one
// (lights, sounds, teleport destinations, the spike shooter).
std::optional<GameSize> GameSizeOf(std::string_view classname);

// The box as the game moves it against the world and brush entities: the hull of its width,
// placed at the box's own low corner. A box is higher against the world than its own size when
// its hull is (the 64-wide hull is 88 high).
GameBox WorldBox(const GameBox& box);

// What must stay clear of brushes: the own box and the world box together.
GameBox ClearanceBox(const GameBox& box);

}  // namespace tavrok
