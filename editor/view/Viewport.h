#pragma once
// Which part of the 50 x 50 grid the map view shows, and where each block's cell lies on the
// 640 x 480 screen. Every zoom level shows exactly 400 x 400 pixels at (15,30)-(414,429).
#include <array>
#include <cstdint>
#include <ostream>

namespace tavrok {

struct ZoomLevel {
    int32_t BlockSize = 0;  // pixels per cell side
    int32_t Span = 0;       // visible blocks per side minus one
    friend bool operator==(const ZoomLevel&, const ZoomLevel&) = default;
};

constexpr int ZoomLevels = 4;
// Indexed by Zoom - 1: zoom 1 shows the whole grid, zoom 4 the closest view.
constexpr std::array<ZoomLevel, ZoomLevels> ZoomTable{{{8, 49}, {10, 39}, {16, 24}, {25, 15}}};
constexpr int StartZoom = 2;

// The ZoomTable row of zoom 1..4; any other value reads as zoom 1's row.
ZoomLevel ZoomLevelOf(int zoom);

// The map view's pixel window.
constexpr int ViewLeft = 15;
constexpr int ViewTop = 30;
constexpr int ViewPixels = 400;
constexpr int ViewRight = ViewLeft + ViewPixels - 1;  // 414
constexpr int ViewBottom = ViewTop + ViewPixels - 1;  // 429

struct Viewport {
    // Grid column and row in the top-left cell; the main loop keeps origin + Span <= 50.
    int16_t OriginColumn = 1;
    int16_t OriginRow = 1;
    int16_t Zoom = StartZoom;
    // Copies of the ZoomTable row of Zoom, set together with it by SetZoom.
    int32_t BlockSize = ZoomTable[StartZoom - 1].BlockSize;
    int32_t Span = ZoomTable[StartZoom - 1].Span;

    // Sets Zoom (1..4) with its BlockSize and Span.
    void SetZoom(int zoom);

    friend bool operator==(const Viewport&, const Viewport&) = default;
};
std::ostream& operator<<(std::ostream& os, const Viewport& viewport);

// True when grid block (column, row) lies in the visible window.
bool IsVisible(const Viewport& viewport, int column, int row);

// 1-based view column / row of a grid column / row (may lie outside 1..Span + 1).
int ViewColumnOf(const Viewport& viewport, int column);
int ViewRowOf(const Viewport& viewport, int row);

// The pixels of one cell: x1..x2, y1..y2 inclusive, and its centre (x1 + s div 2, y1 + s div 2).
struct CellRect {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    int CentreX = 0;
    int CentreY = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};
std::ostream& operator<<(std::ostream& os, const CellRect& cell);

// Cell of view position (v, w), 1-based. Computed by the same formula outside the window too.
CellRect ViewCell(const Viewport& viewport, int v, int w);
// Cell of grid block (column, row).
CellRect BlockCell(const Viewport& viewport, int column, int row);

}  // namespace tavrok
