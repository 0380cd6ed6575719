#pragma once
// The pixels of a line of width 1 as the classic library steps it (Bresenham), both end points
// included: the one walk behind drawn lines and the strokes of the font.
#include <cstdlib>

namespace tavrok {

// True when a line from (x1, y1) to (x2, y2) steps one pixel across x for every pixel drawn.
inline bool IsXMajorLine(int x1, int y1, int x2, int y2) {
    return std::abs(x2 - x1) >= std::abs(y2 - y1);
}

// Calls visit(i, x, y) for the i-th pixel of the line, from the first point to the second.
template <typename Visit>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Visit&& visit) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    const bool xMajor = dx >= dy;
    int error = (xMajor ? dx : dy) / 2;
    int x = x1;
    int y = y1;
    const int steps = xMajor ? dx : dy;
    for (int i = 0; i <= steps; ++i) {
        visit(i, x, y);
        if (xMajor) {
            x += stepX;
            error -= dy;
            if (error < 0) {
                y += stepY;
                error += dx;
            }
        } else {
            y += stepY;
            error -= dx;
            if (error < 0) {
                x += stepX;
                error += dy;
            }
        }
    }
}

}  // namespace tavrok
