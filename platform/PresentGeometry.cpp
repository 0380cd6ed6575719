/*
 * Maps between the fixed-size framebuffer and a window of any size, in integer arithmetic.
 * WindowToFramebuffer undoes the placement that LetterboxRect computes, so pointer positions agree
 * with the picture only while drawing uses that same rectangle.
 */
#include "platform/PresentGeometry.h"

#include <algorithm>

namespace tavrok {

std::ostream& operator<<(std::ostream& out, const ViewRect& rect) {
    return out << "ViewRect{" << rect.X << "," << rect.Y << " " << rect.Width << "x" << rect.Height
               << "}";
}

std::ostream& operator<<(std::ostream& out, const PixelPosition& position) {
    return out << "(" << position.X << "," << position.Y << ")";
}

// The tighter direction decides: 1920 x 1080 gives min(3, 2) = 2. An area smaller than the screen
// would give 0, which is raised to 1.
int WindowScaleFor(int usableWidth, int usableHeight) {
    const int scale = std::min(usableWidth / ScreenWidth, usableHeight / ScreenHeight);
    return std::max(scale, 1);
}

ViewRect LetterboxRect(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        return {};
    }
    // Compare width:height with 4:3 in whole numbers.
    const long long wide = static_cast<long long>(outputWidth) * ScreenHeight;
    // Both products are 64-bit so large sizes cannot overflow. For 1920 x 1080, wide is 921600 and
    // tall 691200, so the width is 691200 / 480 = 1440 and X is 240.
    const long long tall = static_cast<long long>(outputHeight) * ScreenWidth;
    ViewRect rect;
    if (wide >= tall) {  // bars left and right
        rect.Height = outputHeight;
        rect.Width = static_cast<int>(tall / ScreenHeight);
    } else {  // bars above and below
        rect.Width = outputWidth;
        rect.Height = static_cast<int>(wide / ScreenWidth);
    }
    rect.X = (outputWidth - rect.Width) / 2;
    rect.Y = (outputHeight - rect.Height) / 2;
    return rect;
}

PixelPosition WindowToFramebuffer(int windowX, int windowY, int windowWidth, int windowHeight) {
    const ViewRect rect = LetterboxRect(windowWidth, windowHeight);
    // Guards the divisions below. Even a non-empty window can round to nothing: 1 x 1 gives height
    // 480 / 640 = 0.
    if (rect.Width <= 0 || rect.Height <= 0) {
        return {};
    }
    const long long x = static_cast<long long>(windowX - rect.X) * ScreenWidth;
    const long long y = static_cast<long long>(windowY - rect.Y) * ScreenHeight;
    // Floor division, so that positions left of or above the picture stay negative.
    auto floorDiv = [](long long num, long long den) {
        return num >= 0 ? num / den : -((-num + den - 1) / den);
    };
    // In a 1920 x 1080 window, x = 960 gives 720 * 640 / 1440 = 320, while x = 1919 in the right
    // bar gives 746 and is clamped to 639.
    return {static_cast<int>(std::clamp<long long>(floorDiv(x, rect.Width), 0, ScreenWidth - 1)),
            static_cast<int>(std::clamp<long long>(floorDiv(y, rect.Height), 0, ScreenHeight - 1))};
}

std::array<uint32_t, 256> PresentColours(const Palette& palette) {
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The top byte is full alpha, so each palette entry is opaque.
        colours[i] = 0xFF000000u | (static_cast<uint32_t>(DacTo8Bit(palette[i].Red)) << 16) |
                     (static_cast<uint32_t>(DacTo8Bit(palette[i].Green)) << 8) |
                     DacTo8Bit(palette[i].Blue);
    }
    return colours;
}

}  // namespace tavrok
