/*
 * Checks the scaling of six-bit DAC values to eight bits, the handling of coordinates outside the
 * screen, and the Generation counter that tells whether a pixel has changed.
 */
#include "platform/Framebuffer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrok {
namespace {

TEST(DacTo8Bit, AllSixtyFourValuesRoundToTheNearestEightBitLevel) {
    for (int dac = 0; dac < 64; ++dac) {
        const auto expected = static_cast<int>(std::lround(dac * 255.0 / 63.0));
        EXPECT_EQ(DacTo8Bit(static_cast<uint8_t>(dac)), expected) << "DAC value " << dac;
    }
    EXPECT_EQ(DacTo8Bit(0), 0);
    EXPECT_EQ(DacTo8Bit(63), 255);
    // 32 * 255 / 63 is about 129.52, so truncating instead of rounding would give 129.
    EXPECT_EQ(DacTo8Bit(32), 130);
}

TEST(DacTo8Bit, ValuesAboveSixBitsAreTakenAsFullIntensity) {
    EXPECT_EQ(DacTo8Bit(64), 255);
    EXPECT_EQ(DacTo8Bit(255), 255);
}

TEST(Framebuffer, OffScreenWritesAreIgnoredAndReadAsZero) {
    Framebuffer fb;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {ScreenWidth, 0}, {0, ScreenHeight}}) {
        fb.Set(x, y, 7);
        EXPECT_EQ(fb.At(x, y), 0);
    }
    // Checked before the write below, which lands on the screen and would raise the counter
    // itself.
    EXPECT_EQ(fb.Generation, 0u);
    fb.Set(ScreenWidth - 1, ScreenHeight - 1, 7);
    EXPECT_EQ(fb.At(ScreenWidth - 1, ScreenHeight - 1), 7);
    // The bottom-right corner is the last element, as it is when rows are stored from the top
    // down.
    EXPECT_EQ(fb.Pixels.back(), 7);
}

TEST(Framebuffer, GenerationGrowsOnlyWhenAPixelChanges) {
    Framebuffer fb;
    fb.Set(3, 4, 9);
    const uint64_t afterFirst = fb.Generation;
    EXPECT_GT(afterFirst, 0u);
    fb.Set(3, 4, 9);
    EXPECT_EQ(fb.Generation, afterFirst);
    fb.Set(3, 4, 10);
    EXPECT_GT(fb.Generation, afterFirst);
}

}  // namespace
}  // namespace tavrok
