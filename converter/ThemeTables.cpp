#include "ThemeTables.h"

namespace tavrok {
namespace {

// Themes 1-2, 3-4 and 5-6 share their textures. Theme 0 (and anything the style table let
// through outside 1..6) counts as 1-2.
int ThemePair(uint8_t theme) {
    if (theme == 3 || theme == 4) return 2;
    if (theme == 5 || theme == 6) return 3;
    return 1;
}

}  // namespace

int WorldType(uint8_t theme) {
    if (theme >= 1 && theme <= 6) return (theme - 1) / 2;
    return 0;
}

int WorldLight(uint8_t theme) {
    if (theme >= 1 && theme <= 6) return theme % 2 == 1 ? 135 : 185;
    return 160;
}

std::string_view TeleporterFrameTexture(uint8_t theme) {
    switch (ThemePair(theme)) {
        case 2:
            return "COP2_3";
        case 3:
            return "COMP1_1";
        default:
            return "COP1_1";
    }
}

std::string_view GoldKeyTexture(uint8_t theme) {
    switch (ThemePair(theme)) {
        case 2:
            return "key03_2";
        case 3:
            return "key01_2";
        default:
            return "key02_1";
    }
}

std::string_view SilverKeyTexture(uint8_t theme) {
    switch (ThemePair(theme)) {
        case 2:
            return "key03_1";
        case 3:
            return "key01_1";
        default:
            return "key02_2";
    }
}

std::string_view CageTexture(uint8_t theme) {
    switch (theme) {
        case 2:
            return "column01_3";
        case 3:
            return "column1_4";
        case 4:
            return "column1_2";
        case 5:
        case 6:
            return "comp1_4";
        // Theme 0 has no cage texture of its own; it takes theme 1's, as it does for the
        // teleporter frame and the key panels.
        default:
            return "column01_4";
    }
}

std::string_view LiquidTexture(uint8_t architecture) {
    switch (architecture) {
        case 7:
            return "*water2";
        case 8:
            return "*lava1";
        case 9:
            return "*slime1";
        // 10 ("Ceiling Bars") and above name no liquid. Water keeps the pit one can swim out
        // of; a dry pit 60 units deep would trap the player.
        default:
            return "*water2";
    }
}

int DoorSounds(uint8_t theme) {
    switch (theme) {
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 3;
        case 5:
        case 6:
            return 2;
        default:
            return 1;  // theme 0 has no door sound of its own: theme 1's
    }
}

bool SpikeShooterFiresLasers(uint8_t theme) { return theme > 4; }

}  // namespace tavrok
