#pragma once
// What the style's Theme chooses in the map: world type and base light, fixed texture names of
// some pieces, door sounds and the spike shooter's lasers.
#include <cstdint>
#include <string_view>

namespace tavrok {

int WorldType(uint8_t theme);   // "worldtype" of worldspawn
int WorldLight(uint8_t theme);  // "light" of worldspawn

std::string_view TeleporterFrameTexture(uint8_t theme);
std::string_view GoldKeyTexture(uint8_t theme);
std::string_view SilverKeyTexture(uint8_t theme);
std::string_view CageTexture(uint8_t theme);
// The liquid of Architecture 7, 8 or 9; water for the codes above that name none.
std::string_view LiquidTexture(uint8_t architecture);

int DoorSounds(uint8_t theme);
bool SpikeShooterFiresLasers(uint8_t theme);

}  // namespace tavrok
