#pragma once
// The palette entries the editor gives a meaning to, and the colour tavrok.plt holds for each.
// Colours are 6-bit DAC values (0..63), the values the VGA colour table ends up with after the
// editor shifts each byte of the file right by two.
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace tavrok::datagen {

struct DacRgb {
    uint8_t Red = 0;  // 0..63 each
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend bool operator==(const DacRgb&, const DacRgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DacRgb& c) {
        return out << '(' << int{c.Red} << ',' << int{c.Green} << ',' << int{c.Blue} << ')';
    }
};

struct PaletteRole {
    uint8_t Index = 0;
    DacRgb Colour;
    std::string_view Use;
};

// Every role the map view, the panels and the widgets draw with. Each role has a colour of its
// own, so that no two cases look alike on the screen. 0, 245, 246, 247, 252 and 253 are set by
// the editor itself after loading the file; the file holds the same values so that it agrees.
// A disc of colour k is outlined in k - 1, hence 216, 219, 224 and 250. At the two small zoom
// levels a disc is little more than its outline, so each outline keeps the hue family of its
// disc (blue in cyan, green in dark green, red in rose, orchid in plum).
inline constexpr auto PaletteRoles = std::to_array<PaletteRole>({
    {0, {0, 0, 0}, "view background (editor sets it)"},
    {199, {4, 6, 22}, "cell holding nothing at all"},
    {200, {40, 22, 16}, "block without light or sound; hot-key letter"},
    {201, {58, 40, 30}, "block with a light, no sound"},
    {202, {18, 32, 44}, "block with a sound, no light"},
    {203, {44, 52, 62}, "block with a light and a sound"},
    {210, {40, 40, 44}, "bevel light edge; compass letters; edit field text on black"},
    {211, {6, 6, 6}, "panel face: dark, so that the editor's text colour 245 reads on it"},
    {212, {0, 0, 12}, "bevel dark edge; compass shadow"},
    {216, {0, 24, 30}, "outline of a DM start disc"},
    {217, {16, 54, 63}, "disc: DM start; outline of a player start disc"},
    {218, {4, 12, 63}, "disc: player start; variation 2 (blue)"},
    {219, {6, 20, 0}, "outline of a target end disc"},
    {220, {0, 32, 8}, "end of level, unlit; target end disc; item outline; notice flash"},
    {221, {6, 50, 6}, "end of level, lit; item disc; variation 3 (green); notice flash"},
    {222, {63, 63, 20}, "notice flash (solid)"},
    {224, {34, 0, 22}, "outline of a target start disc"},
    {225, {63, 18, 42}, "button walls; target start disc; outline of a red disc"},
    {226, {58, 4, 4}, "teleporter bars; monster disc; variation 1 (red)"},
    {228, {40, 63, 16}, "target lines"},
    {234, {0, 44, 40}, "cage bars"},
    {237, {63, 0, 63}, "cursor circle"},
    {245, {30, 30, 40}, "panel text (editor sets it)"},
    {246, {14, 14, 12}, "wall strips (editor sets it)"},
    {247, {40, 40, 16}, "doors, columns, window walls (editor sets it)"},
    {248, {44, 16, 63}, "plug-in block, patterned"},
    {250, {36, 12, 36}, "outline of a trap disc"},
    {251, {63, 44, 63}, "trap disc; variation other than 1..3"},
    {252, {63, 63, 63}, "white: message marks, category marker (editor sets it)"},
    {253, {38, 31, 0}, "style extra, patterned (editor sets it)"},
});

// The colours the editor writes over the loaded palette, as it does after every load.
inline constexpr std::array<uint8_t, 6> EditorSetColours{0, 245, 246, 247, 252, 253};

// The disc colours of the map view; each is outlined in the entry below it.
inline constexpr std::array<uint8_t, 7> DiscColours{217, 218, 220, 221, 225, 226, 251};

// The three colours the style-variation legend names.
inline constexpr uint8_t LegendRed = 226;
inline constexpr uint8_t LegendBlue = 218;
inline constexpr uint8_t LegendGreen = 221;

}  // namespace tavrok::datagen
