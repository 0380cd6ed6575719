/*
 * Encodes indexed pictures as PNG and checks the bytes by decoding them again. The round trip
 * covers a whole framebuffer with its palette of 6-bit colours. The size test calls the encoder
 * directly, where an empty result means refusal.
 */
#include "platform/PngImage.h"

#include <gtest/gtest.h>

#include "PngPicture.h"

namespace tavrok {
namespace {

// Every index and every palette colour comes back as it went in, through a real decoder.
TEST(PngImage, PalettePictureReadsBackAsWritten) {
    Framebuffer screen;
    for (int y = 0; y < ScreenHeight; ++y) {
        // The cast wraps at 256, so every index occurs: x 37 in row 0 gives 259, stored as 3.
        for (int x = 0; x < ScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>(x * 7 + y));
    }
    for (int i = 0; i < 256; ++i) {
        // The channels differ so that a swap would show: entry 70 is {6, 57, 17}.
        screen.Colours[static_cast<std::size_t>(i)] = {static_cast<uint8_t>(i % 64),
                                                       static_cast<uint8_t>(63 - i % 64),
                                                       static_cast<uint8_t>(i / 4)};
    }
    const auto picture = test::DecodePng(FramebufferToPng(screen));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width, ScreenWidth);
    ASSERT_EQ(picture->Height, ScreenHeight);
    // Pixels sets how many values are compared, so the sizes are checked first.
    EXPECT_TRUE(std::equal(screen.Pixels.begin(), screen.Pixels.end(), picture->Indices.begin()));
    ASSERT_EQ(picture->Palette.size(), 256u);
    for (int i = 0; i < 256; ++i) {
        const DacColour& c = screen.Colours[static_cast<std::size_t>(i)];
        const std::array<uint8_t, 3> expected{DacTo8Bit(c.Red), DacTo8Bit(c.Green),
                                              DacTo8Bit(c.Blue)};
        EXPECT_EQ(picture->Palette[static_cast<std::size_t>(i)], expected) << "entry " << i;
    }
    EXPECT_EQ(picture->Palette[255][0], 255) << "6-bit 63 is 8-bit 255";
}

TEST(PngImage, SizesThatDoNotMatchTheIndicesGiveNothing) {
    const std::vector<uint8_t> indices(6, 1);
    const Palette palette{};
    EXPECT_FALSE(EncodePalettePng(indices, 3, 2, palette).empty());
    EXPECT_TRUE(EncodePalettePng(indices, 4, 2, palette).empty());
    EXPECT_TRUE(EncodePalettePng(indices, 0, 0, palette).empty());
    // Here 0 times 6 does match the empty input, so a zero side must be refused for itself.
    EXPECT_TRUE(EncodePalettePng({}, 0, 6, palette).empty());
}

}  // namespace
}  // namespace tavrok
