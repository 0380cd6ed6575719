#include "platform/Framebuffer.h"

namespace tavrok {

uint8_t DacTo8Bit(uint8_t dac) {
    // The VGA DAC holds 6 bits per channel; spread 0..63 over 0..255 with rounding so that
    // 0 stays black and 63 becomes full white.
    const unsigned value = dac > 63 ? 63u : dac;
    return static_cast<uint8_t>((value * 255u + 31u) / 63u);
}

uint8_t Framebuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) {
        return 0;
    }
    return Pixels[static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)];
}

void Framebuffer::Set(int x, int y, uint8_t colour) {
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) {
        return;
    }
    uint8_t& pixel =
        Pixels[static_cast<std::size_t>(y) * ScreenWidth + static_cast<std::size_t>(x)];
    if (pixel != colour) {
        pixel = colour;
        ++Generation;
    }
}

}  // namespace tavrok
