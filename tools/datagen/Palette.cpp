#include "tools/datagen/Palette.h"

#include <algorithm>
#include <cmath>

namespace tavrok::datagen {
namespace {

// The colours of the CGA/EGA text attributes, which DOS programs expect at 0..15.
// clang-format off
constexpr std::array<DacRgb, 16> StandardColours{{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42},
    {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};
// clang-format on

constexpr int GreyRampStart = 16;
constexpr int GreyRampSteps = 16;

uint8_t ToDac(double level) {
    return static_cast<uint8_t>(std::clamp(std::lround(level), 0L, 63L));
}

// The fully saturated colour of a hue (0..1 around the wheel), each channel 0..1.
std::array<double, 3> HueChannels(double hue) {
    std::array<double, 3> channels{};
    for (int c = 0; c < 3; ++c) {
        // Red peaks at 0, green at 1/3, blue at 2/3: a triangle of width 2/3 around each.
        double distance = std::fabs(hue - c / 3.0);
        distance = std::min(distance, 1.0 - distance);
        channels[c] = std::clamp(2.0 - 6.0 * distance, 0.0, 1.0);
    }
    return channels;
}

// Three brightnesses, each in three saturations, of every hue: 216 entries.
void FillHueRamps(DacPalette& palette) {
    constexpr std::array<double, 3> brightness{63.0, 36.0, 20.0};
    constexpr std::array<double, 3> saturation{1.0, 0.55, 0.3};
    for (int b = 0; b < 3; ++b) {
        for (int s = 0; s < 3; ++s) {
            for (int h = 0; h < HueCount; ++h) {
                auto channels = HueChannels(static_cast<double>(h) / HueCount);
                auto level = [&](double ch) {
                    return brightness[b] * (1.0 - saturation[s] + saturation[s] * ch);
                };
                palette[HueRampEntry(b, s, h)] = {ToDac(level(channels[0])),
                                                  ToDac(level(channels[1])),
                                                  ToDac(level(channels[2]))};
            }
        }
    }
    // The last eight entries: a short grey ramp.
    for (int index = HueRampEntry(2, 2, HueCount - 1) + 1; index < 256; ++index) {
        uint8_t grey = ToDac((index - 248) * 9.0);
        palette[index] = {grey, grey, grey};
    }
}

}  // namespace

DacPalette BuildPalette() {
    DacPalette palette{};
    std::copy(StandardColours.begin(), StandardColours.end(), palette.begin());
    for (int step = 0; step < GreyRampSteps; ++step) {
        uint8_t grey = ToDac(step * 63.0 / (GreyRampSteps - 1));
        palette[GreyRampStart + step] = {grey, grey, grey};
    }
    FillHueRamps(palette);
    for (const PaletteRole& role : PaletteRoles) palette[role.Index] = role.Colour;
    return palette;
}

uint8_t FileByteOf(uint8_t dac) { return static_cast<uint8_t>((dac << 2) | (dac >> 4)); }

std::vector<uint8_t> EncodePaletteFile(const DacPalette& palette) {
    std::vector<uint8_t> bytes;
    bytes.reserve(palette.size() * 3);
    for (const DacRgb& entry : palette) {
        bytes.push_back(FileByteOf(entry.Red));
        bytes.push_back(FileByteOf(entry.Green));
        bytes.push_back(FileByteOf(entry.Blue));
    }
    return bytes;
}

}  // namespace tavrok::datagen
