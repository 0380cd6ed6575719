#pragma once
// The 640 x 480 screen of palette indices and its 256-entry palette of 6-bit DAC values: the
// model the editor draws on. Tests read pixels from it; the screen shot writes it out.
#include <array>
#include <cstdint>

namespace tavrok {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

struct DacColour {
    uint8_t Red = 0;  // 0..63 each
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend bool operator==(const DacColour&, const DacColour&) = default;
};
using Palette = std::array<DacColour, 256>;

// The one 6-bit to 8-bit rule used when presenting: (c * 255 + 31) / 63.
uint8_t DacTo8Bit(uint8_t dac);

struct Framebuffer {
    std::array<uint8_t, ScreenWidth * ScreenHeight> Pixels{};
    Palette Colours{};
    // Grows on every change of pixels or palette, so a presenter knows when to show a frame.
    uint64_t Generation = 0;

    uint8_t At(int x, int y) const;          // 0 off screen
    void Set(int x, int y, uint8_t colour);  // ignored off screen
};

}  // namespace tavrok
