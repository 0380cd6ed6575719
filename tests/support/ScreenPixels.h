#pragma once
// Comparisons of framebuffer rectangles for screen tests; both corners are included.
#include <cstdint>
#include <string>

#include "platform/Framebuffer.h"

namespace tavrok::test {

// The first pixel where two screens differ inside a rectangle, as text; empty when none.
inline std::string FirstDifference(const Framebuffer& a, const Framebuffer& b, int x1, int y1,
                                   int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return "(" + std::to_string(x) + "," + std::to_string(y) +
                       "): " + std::to_string(a.At(x, y)) + " vs " + std::to_string(b.At(x, y));
            }
        }
    }
    return {};
}

// How many pixels of the colour lie in the rectangle.
inline int CountColour(const Framebuffer& screen, uint8_t colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            n += screen.At(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

}  // namespace tavrok::test
