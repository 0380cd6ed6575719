#pragma once
// The pictures drawn inside one map-view cell: fills, wall strips, cross bars, discs and the
// message mark. All take view coordinates (v, w), 1-based, and trust the caller that the
// position lies in the window.
#include <cstdint>

#include "core/Level.h"
#include "editor/view/Viewport.h"
#include "platform/Graphics.h"

namespace tavrok {

// Palette indices of the map view (0, 246, 247, 252 and 253 are set by the editor itself).
namespace MapColour {
constexpr uint8_t Background = 0;
constexpr uint8_t Nothing = 199;      // cell holding nothing at all
constexpr uint8_t Plain = 200;        // block without light or sound
constexpr uint8_t Lit = 201;          // light, no sound
constexpr uint8_t Sounding = 202;     // sound, no light
constexpr uint8_t LitSounding = 203;  // light and sound
constexpr uint8_t CompassLetter = 210;
constexpr uint8_t CompassShadow = 212;
constexpr uint8_t DeathmatchStart = 217;
constexpr uint8_t PlayerStart = 218;   // also variation 2 (blue)
constexpr uint8_t LevelEndDark = 220;  // also the disc at the end of a target line
constexpr uint8_t LevelEndLit = 221;   // also item discs and variation 3 (green)
constexpr uint8_t Button = 225;        // also the disc at the start of a target line
constexpr uint8_t Monster = 226;       // also teleporter bars and variation 1 (red)
constexpr uint8_t TargetLine = 228;
constexpr uint8_t Cage = 234;
constexpr uint8_t Cursor = 237;
constexpr uint8_t PanelText = 245;
constexpr uint8_t Wall = 246;
constexpr uint8_t Door = 247;         // also columns and window walls
constexpr uint8_t Plugin = 248;       // patterned
constexpr uint8_t Trap = 251;         // also variants outside 1..3
constexpr uint8_t MessageMark = 252;  // white
constexpr uint8_t StyleExtra = 253;   // patterned
constexpr uint8_t PanelFace = 211;
}  // namespace MapColour

// AA 55 88 55 AA 55 88 55: the fill of plug-in and style-extra cells.
constexpr FillPattern ViewFillPattern{0xAA, 0x55, 0x88, 0x55, 0xAA, 0x55, 0x88, 0x55};

// Fills the whole cell. Solid, except the interleave pattern when the block at that cell has
// Architecture above 6 (water, lava, slime, ceiling bars), and ViewFillPattern for colours 248
// and 253 (that test wins).
void FillCell(Graphics& graphics, const Level& level, const Viewport& viewport, int v, int w,
              uint8_t colour);

// Solid strips, s div 6 + 1 pixels thick, along the sides the wall-shape code names (none for
// codes 16 and outside 1..16).
void DrawWalls(Graphics& graphics, const Viewport& viewport, int v, int w, int shape,
               uint8_t colour);

enum class CrossBar { Horizontal, Vertical };
// A solid bar two pixels thick through the middle of the cell.
void DrawCrossBar(Graphics& graphics, const Viewport& viewport, int v, int w, CrossBar bar,
                  uint8_t colour);

// A filled disc of radius s div 6, fill colour k and outline k - 1, on the cell centre moved by
// (+1, +1) for 218 and 226, (-1, -1) for 221.
void DrawMarker(Graphics& graphics, const Viewport& viewport, int v, int w, uint8_t colour);

// The white H of seven pixels in the cell's top-left corner.
void DrawMessageMark(Graphics& graphics, const Viewport& viewport, int v, int w);

}  // namespace tavrok
