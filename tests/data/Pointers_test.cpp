#include "tools/datagen/Pointers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavrok::datagen {
namespace {

struct PointerCase {
    const char* Name;
    Picture (*Make)();
    friend std::ostream& operator<<(std::ostream& out, const PointerCase& c) {
        return out << c.Name;
    }
};

class PointerTest : public ::testing::TestWithParam<PointerCase> {};

uint8_t PixelOrClear(const Picture& picture, int column, int row) {
    if (column < 0 || row < 0 || column >= PictureSize || row >= PictureSize) {
        return PointerTransparent;
    }
    return PixelAt(picture, column, row);
}

TEST_P(PointerTest, UsesOnlyOutlineFillAndTransparency) {
    for (uint8_t pixel : GetParam().Make()) {
        EXPECT_TRUE(pixel == PointerTransparent || pixel == PointerOutline ||
                    pixel == PointerFill || pixel == PointerCrease)
            << int{pixel};
    }
}

// A light fill with a dark outline all round reads on light panels and dark map cells alike:
// no fill pixel may touch a transparent one or the edge of the image.
TEST_P(PointerTest, FillIsClosedInByTheOutline) {
    const Picture pointer = GetParam().Make();
    int fill = 0;
    for (int row = 0; row < PictureSize; ++row) {
        for (int column = 0; column < PictureSize; ++column) {
            const uint8_t pixel = PixelAt(pointer, column, row);
            if (pixel != PointerFill && pixel != PointerCrease) continue;
            ++fill;
            const int neighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& step : neighbours) {
                EXPECT_NE(PixelOrClear(pointer, column + step[0], row + step[1]),
                          PointerTransparent)
                    << GetParam().Name << " fill at " << column << "," << row;
            }
        }
    }
    EXPECT_GT(fill, 30);
}

// The hot spot is the top-left pixel: the tip must be there, not somewhere inside.
TEST_P(PointerTest, TipIsAtTheHotSpot) {
    const Picture pointer = GetParam().Make();
    EXPECT_EQ(PixelAt(pointer, 0, 0), PointerOutline);
    for (int column = 2; column < PictureSize; ++column) {
        EXPECT_EQ(PixelAt(pointer, column, 0), PointerTransparent) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Pointers, PointerTest,
                         ::testing::Values(PointerCase{"arrow", ArrowPointer},
                                           PointerCase{"hand", HandPointer}),
                         [](const ::testing::TestParamInfo<PointerCase>& c) {
                             return std::string(c.param.Name);
                         });

TEST(Pointers, ArrowAndHandDiffer) { EXPECT_NE(ArrowPointer(), HandPointer()); }

}  // namespace
}  // namespace tavrok::datagen
