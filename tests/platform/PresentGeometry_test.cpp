/*
 * Checks the arithmetic between the 640x480 framebuffer and a window of some other size, in both
 * directions, and the conversion of palette colours for display. The functions take plain numbers,
 * so no window is opened. Expected values are worked out by hand for a 4:3 picture.
 */
#include "platform/PresentGeometry.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

TEST(PresentGeometry, WindowScaleIsTheLargestWholeFactorThatFits) {
    struct Case {
        int Width;
        int Height;
        int Scale;
    };
    // The tighter side decides: 1920x1050 holds three widths but only two heights, so 2. A window
    // smaller than the picture still gives 1, never 0.
    for (const Case& c :
         {Case{1920, 1050, 2}, Case{2560, 1400, 2}, Case{3840, 2110, 4}, Case{1280, 960, 2},
          Case{1279, 960, 1}, Case{800, 600, 1}, Case{320, 200, 1}}) {
        EXPECT_EQ(WindowScaleFor(c.Width, c.Height), c.Scale) << c.Width << "x" << c.Height;
    }
}

TEST(PresentGeometry, LetterboxKeepsFourToThree) {
    EXPECT_EQ(LetterboxRect(1280, 960), (ViewRect{0, 0, 1280, 960}));
    // A height of 1080 allows a width of 1440; the 480 left over are split into two bars of 240.
    EXPECT_EQ(LetterboxRect(1920, 1080), (ViewRect{240, 0, 1440, 1080}));  // bars left and right
    EXPECT_EQ(LetterboxRect(640, 800), (ViewRect{0, 160, 640, 480}));      // bars above and below
    EXPECT_EQ(LetterboxRect(641, 480), (ViewRect{0, 0, 640, 480}));
    EXPECT_EQ(LetterboxRect(0, 480), ViewRect{});
}

TEST(PresentGeometry, WindowPositionsMapBackToFramebufferPixels) {
    struct Case {
        int X;
        int Y;
        int Width;
        int Height;
        PixelPosition Expected;
    };
    // The bar is taken off before scaling: 400 in a height of 800 is 240 below the picture's top
    // at 160.
    for (const Case& c : {
             Case{0, 0, 1280, 960, {0, 0}},
             Case{1, 1, 1280, 960, {0, 0}},
             Case{2, 3, 1280, 960, {1, 1}},
             Case{1279, 959, 1280, 960, {639, 479}},
             Case{240, 0, 1920, 1080, {0, 0}},          // the left edge of the picture
             Case{239, 540, 1920, 1080, {0, 240}},      // on the black bar: the nearest edge
             Case{1679, 1079, 1920, 1080, {639, 479}},  // the last pixel
             Case{1900, 10, 1920, 1080, {639, 4}},
             Case{320, 159, 640, 800, {320, 0}},
             Case{320, 400, 640, 800, {320, 240}},
         }) {
        EXPECT_EQ(WindowToFramebuffer(c.X, c.Y, c.Width, c.Height), c.Expected)
            << c.X << "," << c.Y << " in " << c.Width << "x" << c.Height;
    }
}

TEST(PresentGeometry, PresentColoursApplyTheDacRuleToEachChannel) {
    Palette palette{};
    palette[1] = {63, 0, 0};
    palette[2] = {0, 32, 0};
    palette[255] = {1, 2, 63};
    const std::array<uint32_t, 256> colours = PresentColours(palette);
    EXPECT_EQ(colours[0], 0xFF000000u);
    EXPECT_EQ(colours[1], 0xFFFF0000u);
    // 32 becomes 0x82, not 0x80, because the rule must also take 63 to 255.
    EXPECT_EQ(colours[2], 0xFF008200u);
    EXPECT_EQ(colours[255], 0xFF0408FFu);
}

}  // namespace
}  // namespace tavrok
