/*
 * Converts grid blocks to 1-based view positions and those to screen pixels, and keeps the zoom
 * fields consistent. BlockCell chains the two conversions. They do not clip, so IsVisible is the
 * separate test for whether a block is in the window.
 */
#include "editor/view/Viewport.h"

namespace tavrok {

ZoomLevel ZoomLevelOf(int zoom) {
    if (zoom < 1 || zoom > ZoomLevels) {
        return ZoomTable[0];
    }
    return ZoomTable[static_cast<std::size_t>(zoom - 1)];
}

void Viewport::SetZoom(int zoom) {
    // Corrected here as well as in ZoomLevelOf, because Zoom itself is stored: SetZoom(7) must
    // leave 1, 8 and 49 together. The origin is not adjusted: column 20 fits at zoom 3 (20 + 24 =
    // 44) but not at zoom 2 (20 + 39 = 59).
    if (zoom < 1 || zoom > ZoomLevels) {
        zoom = 1;
    }
    const ZoomLevel row = ZoomLevelOf(zoom);
    Zoom = static_cast<int16_t>(zoom);
    BlockSize = row.BlockSize;
    Span = row.Span;
}

std::ostream& operator<<(std::ostream& os, const Viewport& viewport) {
    return os << "Viewport{origin " << viewport.OriginColumn << ',' << viewport.OriginRow
              << " zoom " << viewport.Zoom << " size " << viewport.BlockSize << " span "
              << viewport.Span << '}';
}

bool IsVisible(const Viewport& viewport, int column, int row) {
    return column >= viewport.OriginColumn && column <= viewport.OriginColumn + viewport.Span &&
           row >= viewport.OriginRow && row <= viewport.OriginRow + viewport.Span;
}

int ViewColumnOf(const Viewport& viewport, int column) {
    return column - viewport.OriginColumn + 1;
}

int ViewRowOf(const Viewport& viewport, int row) { return row - viewport.OriginRow + 1; }

CellRect ViewCell(const Viewport& viewport, int v, int w) {
    const int s = viewport.BlockSize;
    CellRect cell;
    // At zoom 2, v = 3 gives X1 = 2 * 10 + 15 = 35, X2 = 44 and CentreX = 40. Neighbouring cells
    // share no pixels.
    cell.X1 = (v - 1) * s + ViewLeft;
    cell.Y1 = (w - 1) * s + ViewTop;
    cell.X2 = cell.X1 + s - 1;
    cell.Y2 = cell.Y1 + s - 1;
    cell.CentreX = cell.X1 + s / 2;
    cell.CentreY = cell.Y1 + s / 2;
    return cell;
}

CellRect BlockCell(const Viewport& viewport, int column, int row) {
    return ViewCell(viewport, ViewColumnOf(viewport, column), ViewRowOf(viewport, row));
}

std::ostream& operator<<(std::ostream& os, const CellRect& cell) {
    return os << "Cell{(" << cell.X1 << ',' << cell.Y1 << ")-(" << cell.X2 << ',' << cell.Y2
              << ") centre (" << cell.CentreX << ',' << cell.CentreY << ")}";
}

}  // namespace tavrok
