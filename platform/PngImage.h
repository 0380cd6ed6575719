#pragma once
// Pictures of the screen as PNG files: an 8-bit paletted image whose palette is the screen's
// 256 colours, each 6-bit component made 8-bit by the same rule the window uses.
#include <cstdint>
#include <span>
#include <string>

#include "platform/Framebuffer.h"

namespace tavrok {

// The PNG bytes of a width x height image of palette indices, row by row from the top; empty
// when the sizes do not match or the encoder fails.
std::string EncodePalettePng(std::span<const uint8_t> indices, int width, int height,
                             const Palette& palette);

// The PNG bytes of a width x height picture of 0xRRGGBB pixels, row by row from the top, as an
// 8-bit RGB image; empty when the sizes do not match or the encoder fails.
std::string EncodeRgbPng(std::span<const uint32_t> pixels, int width, int height);

// The PNG bytes of the whole screen.
std::string FramebufferToPng(const Framebuffer& framebuffer);

}  // namespace tavrok
