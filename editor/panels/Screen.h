#pragma once
// The editor's one 640 x 480 screen: entering graphics mode, the palette, and every panel,
// button, label and text of the layout, with the first picture of the map.
#include <array>
#include <string_view>
#include <vector>

#include "editor/Editor.h"
#include "platform/Framebuffer.h"

namespace tavrok {

inline constexpr std::string_view PaletteFileName = "tavrok.plt";
inline constexpr std::string_view IconOnFileName = "FreeTav.IIN";
inline constexpr std::string_view IconOffFileName = "ShutTav.IIN";

inline constexpr std::string_view MenuText =
    "F1-New  F2-Save  F3-Open    F4-Build  F5-Test    F6-Make Alias  F7-Run Alias    "
    "F8-Setup   F9-Pim";
inline constexpr std::string_view VersionText = "0.6";

// The menu line's four groups ("F1-New  F2-Save  F3-Open", ...) and where each is written: the
// first at the design's (15,2), each other as far into its own raised segment. The design
// writes the line as one text, whose spaces set the groups into the segments for the stroke
// font's widths; the bitmap face of the panels is narrower, so each group is placed in its own.
struct PlacedText {
    ScreenPoint At;
    std::string_view Text;
};
std::vector<PlacedText> MenuGroups();

struct EditorColour {
    uint8_t Index = 0;
    DacColour Value;
};
// The colours the editor sets over the palette file, in the order it sets them.
inline constexpr std::array<EditorColour, 6> EditorColours{{
    {0, {0, 0, 0}},       // map view background
    {252, {63, 63, 63}},  // white: message marks, category marker
    {245, {30, 30, 40}},  // all panel text
    {246, {14, 14, 12}},  // walls in the map view
    {247, {40, 40, 16}},  // doors, columns, window walls
    {253, {38, 31, 0}},   // style-extra cells
}};

// Enters the 640 x 480, 256-colour mode with a cleared screen.
void StartGraphics(Editor& editor);

// Sets the six colours of EditorColours.
void SetEditorColours(Graphics& graphics);

// Draws the whole editor screen, entering graphics mode first when startGraphics is set.
// A palette file that cannot be loaded ends the editor through FatalError.
void SetupScreen(Editor& editor, bool startGraphics);

// DrawIconFile of one of the editor's icon files, found like its other data files.
void DrawEditorIcon(Editor& editor, std::string_view name);

}  // namespace tavrok
