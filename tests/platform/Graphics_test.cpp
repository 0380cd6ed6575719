/*
 * Pins down what the drawing calls leave in the framebuffer, pixel by pixel. A test sets a colour,
 * line style or fill on the Graphics object, draws, then reads the shared Framebuffer back as rows
 * of characters through PixelRows, as the extent of the drawn pixels through InkOf, or pixel by
 * pixel with At. The settings persist between calls, so they must be made before the drawing they
 * are meant for. Areas are given by inclusive corners, so PixelRows(fb, 0, 0, 9, 5) yields six
 * rows of ten characters.
 */
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "PixelTable.h"
#include "TestFont.h"

namespace tavrok {
namespace {

using test::PixelRows;
using Rows = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no pixel, colour or style carries over from
// one test to the next. fb is declared before g because members are initialised in declaration
// order and g is built on fb.
class GraphicsTest : public ::testing::Test {
  protected:
    Framebuffer fb;
    Graphics g{fb, test::EditorFont()};
    // FilledEllipsesReachTheirRadiiAndAreSymmetric relies on this 15 when it picks the outline out
    // of the picture.
    void SetUp() override { g.SetColour(15); }
};

TEST_F(GraphicsTest, LinesIncludeBothEndsInEitherDirection) {
    g.Line(2, 1, 7, 1);
    g.Line(7, 3, 2, 3);
    g.Line(0, 5, 0, 5);  // a one-pixel line
    EXPECT_EQ(PixelRows(fb, 0, 0, 9, 5), (Rows{
                                             "..........",
                                             "..######..",
                                             "..........",
                                             "..######..",
                                             "..........",
                                             "#.........",
                                         }));
}

TEST_F(GraphicsTest, LinesAreClippedToTheScreen) {
    g.Line(-5, 0, 2, 0);
    g.Line(ScreenWidth + 5, 1, ScreenWidth - 2, 1);
    // At x = 0 the exact height is 5 - 3 * 0.5 = 3.5 and the pixel lands on row 4, as it would on
    // the unclipped line. Moving the start point to the screen edge first could change that
    // rounding.
    g.Line(-3, 5, 1, 3);  // sloped: only the part on the screen
    g.Line(0, -1, 9, -1);
    g.Line(0, ScreenHeight, 9, ScreenHeight);
    EXPECT_EQ(PixelRows(fb, 0, 0, 3, 4), (Rows{"###.", "....", "....", ".#..", "#..."}));
    EXPECT_EQ(PixelRows(fb, ScreenWidth - 3, 0, ScreenWidth - 1, 1), (Rows{"...", ".##"}));
    EXPECT_EQ(std::count(fb.Pixels.begin(), fb.Pixels.end(), 15), 3 + 2 + 2)
        << "nothing of the lines off the screen wraps onto it";
}

TEST_F(GraphicsTest, SlopedLinesStepOncePerMajorPixel) {
    // Here x is the major axis: y is 0, 0.5, 1, 1.5, 2 for x = 0 to 4, and the halves stay on the
    // row nearer the start, giving rows 0, 0, 1, 1, 2. The next line does the same with y as the
    // major axis, giving columns 9, 9, 8, 8, 7.
    g.Line(0, 0, 4, 2);
    g.Line(9, 0, 7, 4);
    EXPECT_EQ(PixelRows(fb, 0, 0, 9, 4), (Rows{
                                             "##.......#",
                                             "..##.....#",
                                             "....#...#.",
                                             "........#.",
                                             ".......#..",
                                         }));
}

TEST_F(GraphicsTest, DottedLinesRepeatTwoOnTwoOffFromTheFirstPixel) {
    g.SetLineStyle(LineStyle::Dotted, LineWidth::Normal);
    g.Line(0, 0, 17, 0);
    g.Line(15, 2, 0, 2);  // drawn from the right: the pattern starts there
    g.Line(0, 4, 0, 9);
    EXPECT_EQ(PixelRows(fb, 0, 0, 17, 9), (Rows{
                                              "##..##..##..##..##",
                                              "..................",
                                              "..##..##..##..##..",
                                              "..................",
                                              "#.................",
                                              "#.................",
                                              "..................",
                                              "..................",
                                              "#.................",
                                              "#.................",
                                          }));
}

TEST_F(GraphicsTest, ThickLinesAreThreePixelsAcrossTheirDirection) {
    g.SetLineStyle(LineStyle::Solid, LineWidth::Thick);
    // The extra pixels go one to each side: this line on row 2 covers rows 1 to 3, and the
    // vertical one at x = 9 covers columns 8 to 10. The ends are not lengthened, so the columns
    // here stay 1 to 5.
    g.Line(1, 2, 5, 2);
    g.Line(9, 1, 9, 4);
    EXPECT_EQ(PixelRows(fb, 0, 0, 11, 5), (Rows{
                                              "............",
                                              ".#####..###.",
                                              ".#####..###.",
                                              ".#####..###.",
                                              "........###.",
                                              "............",
                                          }));
}

TEST_F(GraphicsTest, ThickDottedLinesKeepThePattern) {
    g.SetLineStyle(LineStyle::Dotted, LineWidth::Thick);
    // The on-off state belongs to the position along the line, so all three rows switch at the
    // same columns.
    g.Line(0, 1, 7, 1);
    EXPECT_EQ(PixelRows(fb, 0, 0, 7, 2), (Rows{"##..##..", "##..##..", "##..##.."}));
}

TEST_F(GraphicsTest, RectangleOutlinesIncludeBothCornersInAnyOrder) {
    g.Rectangle(1, 1, 5, 4);
    g.Rectangle(11, 4, 8, 1);
    EXPECT_EQ(PixelRows(fb, 0, 0, 12, 5), (Rows{
                                              ".............",
                                              ".#####..####.",
                                              ".#...#..#..#.",
                                              ".#...#..#..#.",
                                              ".#####..####.",
                                              ".............",
                                          }));
}

TEST_F(GraphicsTest, BarsFillBothCornersInclusiveWithoutOutline) {
    // The line colour differs from the fill's 15, so a border in the current colour would be
    // distinct from the fill.
    g.SetColour(3);
    g.SetFillStyle(FillStyle::Solid, 15);
    g.Bar(1, 1, 3, 2);
    g.Bar(7, 3, 5, 1);
    g.Bar(9, 0, 9, 0);
    EXPECT_EQ(PixelRows(fb, 0, 0, 9, 4), (Rows{
                                             ".........#",
                                             ".###.###..",
                                             ".###.###..",
                                             ".....###..",
                                             "..........",
                                         }));
}

TEST_F(GraphicsTest, InterleaveFillIsTiedToScreenPositionsAndClearsToBlack) {
    g.SetFillStyle(FillStyle::Solid, 5);
    g.Bar(0, 0, 15, 3);
    g.SetFillStyle(FillStyle::Interleave, 15);
    g.Bar(0, 0, 7, 1);    // pattern rows 0xCC, 0x33
    // Column 11 takes position 11 % 8 = 3 from the left of the pattern byte. Row 1 uses 0x33
    // (00110011), so columns 11 to 14 read 1, 0, 0, 1; row 2 uses 0xCC again and reads 0, 1, 1, 0.
    // Zero bits are painted black over the earlier colour 5, not skipped.
    g.Bar(11, 1, 14, 2);  // starts inside a pattern cell: the screen decides the phase
    EXPECT_EQ(PixelRows(fb, 0, 0, 15, 3, {{15, '#'}, {5, 'o'}}), (Rows{
                                                                     "##..##..oooooooo",
                                                                     "..##..##ooo#..#o",
                                                                     "ooooooooooo.##.o",
                                                                     "oooooooooooooooo",
                                                                 }));
}

TEST_F(GraphicsTest, UserPatternRowsRepeatEveryEightLines) {
    // One byte per row, chosen by y % 8, with the top bit at the left: 0x80 sets column 0 and,
    // because columns repeat too, column 8. Row 8 starts over with 0x80.
    g.SetFillPattern({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, 15);
    g.Bar(0, 0, 9, 9);
    EXPECT_EQ(PixelRows(fb, 0, 0, 9, 9), (Rows{
                                             "#.......#.",
                                             ".#.......#",
                                             "..#.......",
                                             "...#......",
                                             "....#.....",
                                             ".....#....",
                                             "......#...",
                                             ".......#..",
                                             "#.......#.",
                                             ".#.......#",
                                         }));
}

TEST_F(GraphicsTest, EmptyFillClearsToTheBackground) {
    g.SetFillStyle(FillStyle::Solid, 15);
    g.Bar(0, 0, 3, 0);
    g.SetFillStyle(FillStyle::Empty, 15);
    // The 15 passed along with Empty is not used: the two middle pixels become 0.
    g.Bar(1, 0, 2, 0);
    EXPECT_EQ(PixelRows(fb, 0, 0, 3, 0), (Rows{"#..#"}));
}

TEST_F(GraphicsTest, BarsAreClippedToTheScreen) {
    g.SetFillStyle(FillStyle::Solid, 15);
    g.Bar(-5, -5, 1, 1);
    g.Bar(ScreenWidth - 2, ScreenHeight - 2, ScreenWidth + 10, ScreenHeight + 10);
    EXPECT_EQ(PixelRows(fb, 0, 0, 2, 2), (Rows{"##.", "##.", "..."}));
    EXPECT_EQ(PixelRows(fb, ScreenWidth - 3, ScreenHeight - 3, ScreenWidth - 1, ScreenHeight - 1),
              (Rows{"...", ".##", ".##"}));
}

TEST_F(GraphicsTest, SmallCircleIsRoundAndHollow) {
    g.Circle(2, 2, 2);
    g.Circle(7, 2, 0);
    EXPECT_EQ(PixelRows(fb, 0, 0, 8, 4), (Rows{
                                             ".###.....",
                                             "#...#....",
                                             "#...#..#.",
                                             "#...#....",
                                             ".###.....",
                                         }));
}

// Mirror images of the picture around (cx, cy), across both axes and the diagonal.
void ExpectSymmetric(const Framebuffer& fb, int cx, int cy, int reach, bool diagonal) {
    // The window is a square so that the swapped point (dy, dx) stays inside it too. Callers pass
    // one more than the shape's outer reach, so a stray pixel just outside it on one side is
    // found.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const uint8_t here = fb.At(cx + dx, cy + dy);
            // A failed ASSERT in a void helper returns from the helper alone; the calling test
            // carries on.
            ASSERT_EQ(here, fb.At(cx - dx, cy + dy)) << dx << "," << dy;
            ASSERT_EQ(here, fb.At(cx + dx, cy - dy)) << dx << "," << dy;
            // Swapping dx and dy maps the shape to itself only when both radii are equal, so
            // unequal ellipses pass false.
            if (diagonal) {
                ASSERT_EQ(here, fb.At(cx + dy, cy + dx)) << dx << "," << dy;
            }
        }
    }
}

TEST_F(GraphicsTest, CirclesReachExactlyTheirRadiusAndAreSymmetric) {
    for (int radius : {1, 3, 7, 20, 49}) {
        fb = Framebuffer{};
        g.Circle(100, 100, radius);
        const test::InkBox ink = test::InkOf(fb);
        EXPECT_EQ(ink.Left, 100 - radius) << radius;
        EXPECT_EQ(ink.Right, 100 + radius) << radius;
        EXPECT_EQ(ink.Top, 100 - radius) << radius;
        EXPECT_EQ(ink.Bottom, 100 + radius) << radius;
        EXPECT_EQ(fb.At(100, 100), 0) << "a circle is not filled";
        ExpectSymmetric(fb, 100, 100, radius + 1, true);
    }
}

TEST_F(GraphicsTest, ThickCirclesAreThreePixelsWide) {
    g.SetLineStyle(LineStyle::Dotted, LineWidth::Thick);  // the pattern does not apply
    g.Circle(50, 50, 10);
    const test::InkBox ink = test::InkOf(fb);
    // The ring takes one pixel on either side of radius 10, so it spans radii 9 to 11: column 50 -
    // 11 = 39 to column 50 + 11 = 61.
    EXPECT_EQ(ink.Left, 39);
    EXPECT_EQ(ink.Right, 61);
    for (int x : {39, 40, 41}) {
        EXPECT_EQ(fb.At(x, 50), 15) << x;
    }
    EXPECT_EQ(fb.At(42, 50), 0);
    EXPECT_EQ(fb.At(50, 38), 0);
    ExpectSymmetric(fb, 50, 50, 12, true);
}

TEST_F(GraphicsTest, FilledEllipseHasOutlineColourAroundTheFill) {
    g.SetColour(15);
    g.SetFillStyle(FillStyle::Solid, 4);
    g.FillEllipse(4, 2, 4, 2);
    EXPECT_EQ(PixelRows(fb, 0, 0, 8, 4, {{15, 'o'}, {4, 'f'}}), (Rows{
                                                                    "..ooooo..",
                                                                    "oofffffoo",
                                                                    "offfffffo",
                                                                    "oofffffoo",
                                                                    "..ooooo..",
                                                                }));
}

TEST_F(GraphicsTest, FilledEllipsesReachTheirRadiiAndAreSymmetric) {
    for (auto [rx, ry] : {std::pair{10, 4}, {3, 12}, {25, 25}, {0, 3}}) {
        // Without this reset the 10 by 4 ellipse would widen the ink box of the 3 by 12 one that
        // follows. Assigning in place keeps the object that g draws into.
        fb = Framebuffer{};
        g.SetFillStyle(FillStyle::Interleave, 4);
        g.FillEllipse(100, 100, rx, ry);
        const test::InkBox ink = test::InkOf(fb);
        EXPECT_EQ(ink.Left, 100 - rx) << rx << "x" << ry;
        EXPECT_EQ(ink.Right, 100 + rx) << rx << "x" << ry;
        EXPECT_EQ(ink.Top, 100 - ry) << rx << "x" << ry;
        EXPECT_EQ(ink.Bottom, 100 + ry) << rx << "x" << ry;
        // The outline alone is symmetric; the fill pattern follows the screen.
        Framebuffer outline;
        for (std::size_t i = 0; i < fb.Pixels.size(); ++i) {
            outline.Pixels[i] = fb.Pixels[i] == 15 ? 15 : 0;
        }
        ExpectSymmetric(outline, 100, 100, std::max(rx, ry) + 1, rx == ry);
    }
}

TEST_F(GraphicsTest, ImageSaveAndRestoreRoundTrip) {
    for (int i = 0; i < 50; ++i) {
        // Values 1 to 49 fill the seven by seven square row by row, and value 50 falls at (10,
        // 27), just below the rectangle that is saved.
        fb.Set(10 + i % 7, 20 + i / 7, static_cast<uint8_t>(i + 1));
    }
    const SavedImage saved = g.GetImage(10, 20, 16, 26);
    EXPECT_EQ(saved.Width, 7);
    EXPECT_EQ(saved.Height, 7);
    EXPECT_EQ(saved.Pixels[0], 1);
    // Pixels are stored row by row: index 8 is row 1, column 1, where the loop wrote 8 + 1 = 9.
    EXPECT_EQ(saved.Pixels[8], 9);
    g.SetFillStyle(FillStyle::Solid, 99);
    g.Bar(0, 0, 100, 100);
    g.PutImage(10, 20, saved);
    EXPECT_EQ(g.GetImage(10, 20, 16, 26), saved);
    EXPECT_EQ(fb.At(9, 20), 99);
    EXPECT_EQ(fb.At(17, 26), 99);
    g.PutImage(30, 40, saved);  // restoring elsewhere moves the picture
    EXPECT_EQ(fb.At(30, 40), 1);
    EXPECT_EQ(fb.At(31, 41), 9);
}

TEST_F(GraphicsTest, ImageOffScreenPartsReadAsZeroAndAreClippedOnRestore) {
    fb.Set(0, 0, 8);
    // The area is four pixels wide and two high, starting at (-2, -1), so screen pixel (0, 0) is
    // at index 1 * 4 + 2 = 6.
    const SavedImage saved = g.GetImage(-2, -1, 1, 0);
    EXPECT_EQ(saved.Pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 8, 0}));
    g.PutImage(ScreenWidth - 1, ScreenHeight - 1, saved);  // only one pixel lands on screen
    EXPECT_EQ(fb.At(ScreenWidth - 1, ScreenHeight - 1), 0);
    g.PutImage(-2, -1, saved);
    EXPECT_EQ(fb.At(0, 0), 8);
}

TEST_F(GraphicsTest, ImageSizeCountsEveryPixelAndTheHeader) {
    // Width is 455 - 185 + 1 = 271 and height 290 - 190 + 1 = 101, at one byte a pixel. The next
    // call passes its corners in reverse order and still measures 251 by 81.
    EXPECT_EQ(g.ImageSize(185, 190, 455, 290), 271u * 101u + Graphics::ImageHeaderBytes);
    EXPECT_EQ(g.ImageSize(445, 280, 195, 200), 251u * 81u + Graphics::ImageHeaderBytes);
    EXPECT_EQ(g.ImageSize(5, 5, 5, 5), 1u + Graphics::ImageHeaderBytes);
}

TEST_F(GraphicsTest, PaletteEntriesKeepSixBitsAndCountAsChanges) {
    const uint64_t before = fb.Generation;
    g.SetPaletteEntry(245, {30, 30, 40});
    EXPECT_EQ(fb.Colours[245], (DacColour{30, 30, 40}));
    EXPECT_GT(fb.Generation, before);
    // Only the low six bits of each part are kept: 255 becomes 63, 64 becomes 0 and 63 is
    // unchanged. Values wrap; they are not clamped to 63.
    g.SetPaletteEntry(1, {255, 64, 63});
    EXPECT_EQ(fb.Colours[1], (DacColour{63, 0, 63}));
}

TEST_F(GraphicsTest, ClearScreenSetsEveryPixelToZero) {
    g.SetFillStyle(FillStyle::Solid, 7);
    // The whole screen is painted first, so that an empty ink box afterwards must come from
    // ClearScreen.
    g.Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    g.ClearScreen();
    EXPECT_TRUE(test::InkOf(fb).Empty());
}

}  // namespace
}  // namespace tavrok
