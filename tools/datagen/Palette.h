#pragma once
// The editor's palette file tavrok.plt: 256 entries of red, green, blue bytes.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/datagen/PaletteRoles.h"

namespace tavrok::datagen {

using DacPalette = std::array<DacRgb, 256>;

// The full palette: the sixteen standard colours at 0..15, a grey ramp at 16..31, hue ramps
// from 32 on, and the editor's roles on top.
DacPalette BuildPalette();

// The hue ramps: 24 hues around the wheel (0 red, 8 green, 16 blue), each at three
// brightnesses (0 brightest) and three saturations (0 fullest).
inline constexpr int HueRampStart = 32;
inline constexpr int HueCount = 24;
constexpr uint8_t HueRampEntry(int brightness, int saturation, int hue) {
    return static_cast<uint8_t>(HueRampStart + (brightness * 3 + saturation) * HueCount + hue);
}

// The byte the file holds for a 6-bit value: the value in the top six bits, its own top two
// bits repeated below, so that 63 becomes 255 and a right shift by two gives the value back.
uint8_t FileByteOf(uint8_t dac);

// The 768 bytes of tavrok.plt, entry 0 first.
std::vector<uint8_t> EncodePaletteFile(const DacPalette& palette);

}  // namespace tavrok::datagen
