#include "tools/datagen/Icons.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/datagen/Palette.h"

namespace tavrok::datagen {
namespace {

bool OnFrame(int column, int row) {
    return column == 0 || row == 0 || column == PictureSize - 1 || row == PictureSize - 1;
}

// The icon sits in the panel like a raised button: light on top and left, dark on the right
// and bottom, the panel face inside around the figure.
TEST(AssistantIcon, BothFormsAreRaisedPanelButtons) {
    for (const Picture& icon : {AssistantOnIcon(), AssistantOffIcon()}) {
        for (int i = 0; i < PictureSize - 1; ++i) {
            EXPECT_EQ(PixelAt(icon, i, 0), 210) << "top " << i;
            EXPECT_EQ(PixelAt(icon, 0, i + 1), 210) << "left " << i;
            EXPECT_EQ(PixelAt(icon, PictureSize - 1, i), 212) << "right " << i;
            EXPECT_EQ(PixelAt(icon, i + 1, PictureSize - 1), 212) << "bottom " << i;
        }
        EXPECT_EQ(PixelAt(icon, 1, 1), 211);
        EXPECT_EQ(PixelAt(icon, 18, 18), 211);
    }
}

// The same figure: its black outline of head and feelers is shared, only the face inside
// and the sleeping "z" on the panel face differ.
TEST(AssistantIcon, OffIsTheSameFigureDimmed) {
    const Picture on = AssistantOnIcon();
    const Picture off = AssistantOffIcon();
    EXPECT_NE(on, off);
    const DacPalette palette = BuildPalette();
    double lit = 0;
    double dim = 0;
    int figure = 0;
    for (int row = 0; row < PictureSize; ++row) {
        for (int column = 0; column < PictureSize; ++column) {
            const uint8_t a = PixelAt(on, column, row);
            const uint8_t b = PixelAt(off, column, row);
            if (OnFrame(column, row)) {
                EXPECT_EQ(a, b);
                continue;
            }
            if (a == 211) continue;  // panel face around the figure (the "z" stands there)
            ++figure;
            EXPECT_NE(b, 211) << "figure pixel " << column << "," << row << " lost";
            auto bright = [&](uint8_t i) {
                return 0.30 * palette[i].Red + 0.59 * palette[i].Green + 0.11 * palette[i].Blue;
            };
            lit += bright(a);
            dim += bright(b);
        }
    }
    EXPECT_GT(figure, 100);
    EXPECT_GT(lit, dim * 1.4) << "the switched-off assistant should look clearly dimmer";
}

TEST(AssistantIcon, OnlyTheAwakeFormHasEyeHighlights) {
    auto count = [](const Picture& icon, uint8_t colour) {
        int n = 0;
        for (uint8_t pixel : icon) n += pixel == colour;
        return n;
    };
    EXPECT_GE(count(AssistantOnIcon(), 15), 2);
    EXPECT_EQ(count(AssistantOffIcon(), 15), 0);
}

}  // namespace
}  // namespace tavrok::datagen
