// Circles and filled ellipses. Both are built from one table: for each row of the shape, how
// far its inside reaches left and right of the centre. A pixel is on the outline when it is
// inside and one of its four neighbours is not, which gives a closed, symmetric outline one
// pixel wide with both extreme points (centre +- radius) on it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Graphics.h"

namespace tavrok {

namespace {

// Half widths of the ellipse with radii rx, ry, one per row from -ry to +ry. The edge is
// taken half a pixel out, (2x/(2rx+1))^2 + (2y/(2ry+1))^2 <= 1, so that rows near the poles
// are not cut to a single pixel.
std::vector<int> HalfWidths(int rx, int ry) {
    const int64_t a = 2 * static_cast<int64_t>(rx) + 1;
    const int64_t b = 2 * static_cast<int64_t>(ry) + 1;
    const int64_t limit = a * a * b * b;
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(2 * ry + 1));
    for (int dy = -ry; dy <= ry; ++dy) {
        const int64_t y2 = 4 * static_cast<int64_t>(dy) * dy * a * a;
        int width = rx;
        while (width > 0 && 4 * static_cast<int64_t>(width) * width * b * b + y2 > limit) {
            --width;
        }
        widths.push_back(width);
    }
    return widths;
}

bool Inside(const std::vector<int>& widths, int ry, int dx, int dy) {
    if (dy < -ry || dy > ry) {
        return false;
    }
    return std::abs(dx) <= widths[static_cast<std::size_t>(dy + ry)];
}

bool OnOutline(const std::vector<int>& widths, int ry, int dx, int dy) {
    return Inside(widths, ry, dx, dy) &&
           (!Inside(widths, ry, dx - 1, dy) || !Inside(widths, ry, dx + 1, dy) ||
            !Inside(widths, ry, dx, dy - 1) || !Inside(widths, ry, dx, dy + 1));
}

}  // namespace

void Graphics::Circle(int cx, int cy, int radius) {
    if (radius < 0) {
        return;
    }
    // Circles keep the line width but not the line pattern, as in the classic library.
    const bool thick = lineWidth_ == LineWidth::Thick;
    const int outer = thick ? radius + 1 : radius;
    const std::vector<int> widths = HalfWidths(outer, outer);
    const std::vector<int> inner =
        thick && radius >= 1 ? HalfWidths(radius - 1, radius - 1) : std::vector<int>{};
    for (int dy = -outer; dy <= outer; ++dy) {
        for (int dx = -outer; dx <= outer; ++dx) {
            const bool ring = thick ? Inside(widths, outer, dx, dy) &&
                                          (radius < 1 || !Inside(inner, radius - 1, dx, dy) ||
                                           OnOutline(inner, radius - 1, dx, dy))
                                    : OnOutline(widths, outer, dx, dy);
            if (ring) {
                framebuffer_.Set(cx + dx, cy + dy, colour_);
            }
        }
    }
}

void Graphics::FillEllipse(int cx, int cy, int radiusX, int radiusY) {
    if (radiusX < 0 || radiusY < 0) {
        return;
    }
    const std::vector<int> widths = HalfWidths(radiusX, radiusY);
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        const int width = widths[static_cast<std::size_t>(dy + radiusY)];
        for (int dx = -width; dx <= width; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            if (OnOutline(widths, radiusY, dx, dy)) {
                framebuffer_.Set(x, y, colour_);
            } else {
                framebuffer_.Set(x, y, FillBit(x, y) ? fillColour_ : uint8_t{0});
            }
        }
    }
}

}  // namespace tavrok
