#pragma once
// The arithmetic of showing the 640 x 480 framebuffer in a window: the whole scale factor a
// new window gets, the letterboxed rectangle the picture takes in a window of any size, the
// way back from a window position to a framebuffer pixel, and the palette as 32-bit colours.
#include <array>
#include <cstdint>
#include <ostream>

#include "platform/Framebuffer.h"

namespace tavrok {

struct ViewRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};
std::ostream& operator<<(std::ostream& out, const ViewRect& rect);

struct PixelPosition {
    int X = 0;
    int Y = 0;
    friend bool operator==(const PixelPosition&, const PixelPosition&) = default;
};
std::ostream& operator<<(std::ostream& out, const PixelPosition& position);

// The largest whole factor at which the screen fits a usable display area of that size;
// at least 1.
int WindowScaleFor(int usableWidth, int usableHeight);

// Where the picture goes in an output of that size: as large as fits with the 4:3 aspect
// kept, centred, the rest left black (letterbox or pillarbox).
ViewRect LetterboxRect(int outputWidth, int outputHeight);

// The framebuffer pixel under a window position, clamped to the screen (a pointer over the
// black border is at the nearest edge).
PixelPosition WindowToFramebuffer(int windowX, int windowY, int windowWidth, int windowHeight);

// The palette as 0xAARRGGBB colours, each channel through DacTo8Bit.
std::array<uint32_t, 256> PresentColours(const Palette& palette);

}  // namespace tavrok
