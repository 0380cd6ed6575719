// The map view's geometry and the pictures of one cell, at every zoom level, read back from
// the framebuffer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/WallShapes.h"
#include "tests/editor/MapViewTestScreen.h"

namespace tavrok {
namespace {

using test::MapViewScreen;

// Painted over the whole screen before a drawing call, so a pixel that still holds it afterwards
// proves that the call did not reach that pixel.
constexpr uint8_t Untouched = 77;  // a colour the map view never draws

// Span is one less than the number of blocks shown along a side, so the invariant is (Span + 1) *
// BlockSize = 400: 50 * 8, 40 * 10, 25 * 16 and 16 * 25. The view therefore covers x 15 to 414 and
// y 30 to 429, both ends included, whatever the zoom. A new zoom level has to divide 400 evenly to
// keep this.
TEST(MapViewGeometry, EveryZoomLevelShowsFourHundredPixels) {
    const std::array<ZoomLevel, 4> expected{{{8, 49}, {10, 39}, {16, 24}, {25, 15}}};
    for (int zoom = 1; zoom <= 4; ++zoom) {
        Viewport viewport;
        viewport.SetZoom(zoom);
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        EXPECT_EQ(viewport.Zoom, zoom);
        EXPECT_EQ(ZoomLevelOf(zoom), expected[static_cast<std::size_t>(zoom - 1)]);
        EXPECT_EQ(viewport.BlockSize, expected[static_cast<std::size_t>(zoom - 1)].BlockSize);
        EXPECT_EQ(viewport.Span, expected[static_cast<std::size_t>(zoom - 1)].Span);
        EXPECT_EQ((viewport.Span + 1) * viewport.BlockSize, 400);
        const CellRect first = ViewCell(viewport, 1, 1);
        const CellRect last = ViewCell(viewport, viewport.Span + 1, viewport.Span + 1);
        EXPECT_EQ(first.X1, 15);
        EXPECT_EQ(first.Y1, 30);
        EXPECT_EQ(last.X2, 414);
        EXPECT_EQ(last.Y2, 429);
    }
}

// SetZoom is deliberately not called here: a default-constructed viewport must already hold a
// block size and span that agree with its zoom.
TEST(MapViewGeometry, StartsAtZoomTwoWithTheOriginAtTheNorthWestCorner) {
    const Viewport viewport;
    EXPECT_EQ(viewport.Zoom, 2);
    EXPECT_EQ(viewport.BlockSize, 10);
    EXPECT_EQ(viewport.Span, 39);
    EXPECT_EQ(viewport.OriginColumn, 1);
    EXPECT_EQ(viewport.OriginRow, 1);
}

// BlockCell takes map coordinates and subtracts the origin, while ViewCell takes view coordinates
// that start at 1. At zoom 4 with origin 35, block 50 is view column 50 - 35 + 1 = 16, so its left
// edge is 15 + 15 * 25 = 390 and its right edge 390 + 24 = 414.
TEST(MapViewGeometry, CellsOfTheCornerBlocks) {
    struct Case {
        int zoom, originColumn, originRow, column, row;
        // The values run X1, Y1, X2, Y2, CentreX, CentreY. The centre is the top left corner plus
        // BlockSize / 2 rounded down, so a 25 pixel cell starting at 390 has its centre at 390 +
        // 12 = 402.
        CellRect expected;
    };
    const Case cases[] = {
        {1, 1, 1, 50, 50, {407, 422, 414, 429, 411, 426}},
        {1, 1, 1, 1, 1, {15, 30, 22, 37, 19, 34}},
        {2, 1, 1, 1, 1, {15, 30, 24, 39, 20, 35}},
        {2, 11, 11, 50, 50, {405, 420, 414, 429, 410, 425}},
        {3, 1, 1, 2, 3, {31, 62, 46, 77, 39, 70}},
        {4, 35, 35, 50, 50, {390, 405, 414, 429, 402, 417}},
        {4, 35, 35, 35, 35, {15, 30, 39, 54, 27, 42}},
    };
    for (const Case& c : cases) {
        Viewport viewport;
        viewport.SetZoom(c.zoom);
        viewport.OriginColumn = static_cast<int16_t>(c.originColumn);
        viewport.OriginRow = static_cast<int16_t>(c.originRow);
        EXPECT_EQ(BlockCell(viewport, c.column, c.row), c.expected)
            << "zoom " << c.zoom << " block " << c.column << ',' << c.row;
    }
    // Zoom 4 spans 15, so with the origin at 35 the last visible block is 35 + 15 = 50. Each axis
    // is tried separately with 34, one block before the origin, to show that a single axis out of
    // view is enough to hide a block.
    Viewport zoomed;
    zoomed.SetZoom(4);
    zoomed.OriginColumn = 35;
    zoomed.OriginRow = 35;
    EXPECT_EQ(ViewColumnOf(zoomed, 50), 16);
    EXPECT_EQ(ViewRowOf(zoomed, 50), 16);
    EXPECT_TRUE(IsVisible(zoomed, 35, 50));
    EXPECT_TRUE(IsVisible(zoomed, 50, 35));
    EXPECT_FALSE(IsVisible(zoomed, 34, 40));
    EXPECT_FALSE(IsVisible(zoomed, 40, 34));
}

// Both sides of the table are tried, 7 above and 0 below. The viewport must store the corrected
// zoom as well, or Zoom would disagree with BlockSize and Span.
TEST(MapViewGeometry, ZoomOutsideTheTableReadsAsZoomOne) {
    Viewport viewport;
    viewport.SetZoom(7);
    EXPECT_EQ(viewport.Zoom, 1);
    EXPECT_EQ(viewport.BlockSize, 8);
    EXPECT_EQ(ZoomLevelOf(0), ZoomTable[0]);
}

// The test parameter is the zoom level. The framework builds a new fixture for each test and each
// zoom, so level, viewport and framebuffer changes do not carry over from one test to another,
// only between the loop passes inside a test.
class MapViewCellAtZoom : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        screen.UseZoom(GetParam(), 1, 1);
        screen.FillScreen(Untouched);
    }
    // Side of a block in pixels at the current zoom; the expected strip, bar and disc sizes below
    // are derived from it with integer division.
    int s() const { return screen.viewport.BlockSize; }
    MapViewScreen screen;
};

// The walls of a block are the sides where the wall-shape classification found no block:
// every one of the 16 neighbour patterns, classified and drawn, strips and nothing else.
TEST_P(MapViewCellAtZoom, WallStripsStandOnTheSidesWithoutNeighbours) {
    constexpr int column = 8;
    constexpr int row = 9;
    // Each bit of the pattern puts a block on one side: 1 north, 2 south, 4 west, 8 east. Pattern
    // 5, for example, has neighbours to the north and west, so strips are expected on the south
    // and east only.
    for (int pattern = 0; pattern < 16; ++pattern) {
        // Removes the neighbours of the previous pattern, which would otherwise still count as
        // blocks.
        ClearGrid(screen.level);
        const bool north = (pattern & 1) != 0;
        const bool south = (pattern & 2) != 0;
        const bool west = (pattern & 4) != 0;
        const bool east = (pattern & 8) != 0;
        screen.At(column, row).Shape = 1;
        if (north) screen.At(column, row - 1).Shape = 1;
        if (south) screen.At(column, row + 1).Shape = 1;
        if (west) screen.At(column - 1, row).Shape = 1;
        if (east) screen.At(column + 1, row).Shape = 1;
        // Must run after all the blocks are placed and before drawing, since the strips follow
        // from the shape it works out from the neighbours. The screen is not refilled between
        // patterns, so Draw also has to repaint as plain the strips left by the pattern before.
        ClassifyWallShapes(screen.level);
        screen.Draw(column, row);

        const CellRect c = screen.Cell(column, row);
        // Gives strips of 2, 2, 3 and 5 pixels for block sizes 8, 10, 16 and 25. Strips overlap at
        // the corners, which is why the sides below are joined with "or".
        const int thickness = s() / 6 + 1;
        std::string wrong;
        for (int y = c.Y1; y <= c.Y2; ++y) {
            for (int x = c.X1; x <= c.X2; ++x) {
                const bool strip =
                    (!north && y < c.Y1 + thickness) || (!south && y > c.Y2 - thickness) ||
                    (!west && x < c.X1 + thickness) || (!east && x > c.X2 - thickness);
                const uint8_t expected = strip ? MapColour::Wall : MapColour::Plain;
                // Only the first wrong pixel is kept, in coordinates relative to the cell, so a
                // broken pattern gives one readable failure instead of hundreds.
                if (screen.Pixel(x, y) != expected && wrong.empty()) {
                    wrong = "(" + std::to_string(x - c.X1) + "," + std::to_string(y - c.Y1) +
                            ") is " + std::to_string(screen.Pixel(x, y));
                }
            }
        }
        EXPECT_EQ(wrong, "") << "neighbours N" << north << " S" << south << " W" << west << " E"
                             << east << ", shape " << int{screen.At(column, row).Shape};
    }
}

// A shape value outside the table must be ignored, not used as an index. The count covers the full
// 640 by 480 screen, so a strip drawn in some other place would be found too.
TEST_P(MapViewCellAtZoom, ShapeCodesWithoutATableRowDrawNoStrips) {
    for (int shape : {0, 16, 17, 255}) {
        screen.FillScreen(Untouched);
        DrawWalls(screen.graphics, screen.viewport, 3, 3, shape, MapColour::Wall);
        EXPECT_EQ(screen.Count(MapColour::Wall, 0, 0, 639, 479), 0) << "shape " << shape;
    }
}

TEST_P(MapViewCellAtZoom, CrossBarsAreTwoPixelsThroughTheMiddle) {
    for (CrossBar bar : {CrossBar::Horizontal, CrossBar::Vertical}) {
        screen.FillScreen(Untouched);
        DrawCrossBar(screen.graphics, screen.viewport, 4, 5, bar, MapColour::Door);
        const CellRect c = ViewCell(screen.viewport, 4, 5);
        const int middle = s() / 2;
        // The scan goes one pixel beyond the cell on each side, so a bar that runs over its ends
        // fails. DrawCrossBar does not fill the cell, hence the rest of it must stay untouched.
        for (int y = c.Y1 - 1; y <= c.Y2 + 1; ++y) {
            for (int x = c.X1 - 1; x <= c.X2 + 1; ++x) {
                const bool inCell = x >= c.X1 && x <= c.X2 && y >= c.Y1 && y <= c.Y2;
                const int across = bar == CrossBar::Horizontal ? y - c.Y1 : x - c.X1;
                const bool onBar = inCell && (across == middle || across == middle + 1);
                ASSERT_EQ(screen.Pixel(x, y), onBar ? MapColour::Door : Untouched)
                    << (bar == CrossBar::Horizontal ? "horizontal" : "vertical") << " at cell ("
                    << x - c.X1 << "," << y - c.Y1 << ")";
            }
        }
    }
}

// A disc of colour k: fill k, outline k - 1, radius s div 6, moved by (1,1) for the player
// start and monsters and by (-1,-1) for items.
TEST_P(MapViewCellAtZoom, DiscsHaveTheirOutlineColourRadiusAndOffset) {
    struct Case {
        uint8_t colour;
        int shift;
    };
    // The two level end colours differ in placement: the lit one is shifted, the dark one stays
    // centred.
    const Case cases[] = {{MapColour::PlayerStart, 1}, {MapColour::DeathmatchStart, 0},
                          {MapColour::Monster, 1},     {MapColour::LevelEndLit, -1},
                          {MapColour::Trap, 0},        {MapColour::Button, 0},
                          {MapColour::LevelEndDark, 0}};
    // Radius 1, 1, 2 and 4 for the four block sizes. At zoom 4 the cell's centre is (152, 192), so
    // the player start is centred on (153, 193), with its outline at x 149 and 157 and x 158
    // untouched.
    const int radius = s() / 6;
    for (const Case& k : cases) {
        SCOPED_TRACE("disc " + std::to_string(k.colour));
        screen.FillScreen(Untouched);
        DrawMarker(screen.graphics, screen.viewport, 6, 7, k.colour);
        const CellRect c = ViewCell(screen.viewport, 6, 7);
        const int cx = c.CentreX + k.shift;
        const int cy = c.CentreY + k.shift;
        const auto outline = static_cast<uint8_t>(k.colour - 1);
        EXPECT_EQ(screen.Pixel(cx, cy), k.colour);
        EXPECT_EQ(screen.Pixel(cx + radius, cy), outline);
        EXPECT_EQ(screen.Pixel(cx - radius, cy), outline);
        EXPECT_EQ(screen.Pixel(cx, cy + radius), outline);
        EXPECT_EQ(screen.Pixel(cx, cy - radius), outline);
        EXPECT_EQ(screen.Pixel(cx + radius + 1, cy), Untouched);
        EXPECT_EQ(screen.Pixel(cx, cy - radius - 1), Untouched);
        // Nothing outside the disc's square is touched.
        const int drawn = screen.framebuffer->Pixels.size() -
                          static_cast<std::size_t>(screen.Count(Untouched, 0, 0, 639, 479));
        // All changed pixels on the screen must be accounted for by fill and outline pixels within
        // the square. This catches both a stray pixel elsewhere and a third colour inside.
        EXPECT_EQ(drawn,
                  screen.Count(k.colour, cx - radius, cy - radius, cx + radius, cy + radius) +
                      screen.Count(outline, cx - radius, cy - radius, cx + radius, cy + radius));
    }
}

// The mark keeps the same size at each zoom. A pixel that is neither the mark's colour nor
// untouched shows as '?', which matches no expected row.
TEST_P(MapViewCellAtZoom, MessageMarkIsAWhiteHInTheTopLeftCorner) {
    DrawMessageMark(screen.graphics, screen.viewport, 2, 9);
    const CellRect c = ViewCell(screen.viewport, 2, 9);
    const std::array<const char*, 4> expected{"#.#.", "###.", "#.#.", "...."};
    for (int dy = 0; dy < 4; ++dy) {
        std::string row;
        for (int dx = 0; dx < 4; ++dx) {
            const uint8_t p = screen.Pixel(c.X1 + dx, c.Y1 + dy);
            row += p == MapColour::MessageMark ? '#' : p == Untouched ? '.' : '?';
        }
        EXPECT_EQ(row, expected[static_cast<std::size_t>(dy)]) << "row " << dy;
    }
    // The H has 2 + 3 + 2 = 7 pixels, so this total rules out any drawn outside the 4 by 4 corner.
    EXPECT_EQ(screen.Count(MapColour::MessageMark, 0, 0, 639, 479), 7);
}

// The same cell filled by the graphics library itself in the given fill, for comparison.
std::unique_ptr<Framebuffer> ReferenceFill(const CellRect& c, FillStyle style,
                                           const FillPattern* pattern, uint8_t colour) {
    auto reference = std::make_unique<Framebuffer>();
    Graphics graphics(*reference, test::EditorFont());
    if (pattern != nullptr) {
        graphics.SetFillPattern(*pattern, colour);
    } else {
        graphics.SetFillStyle(style, colour);
    }
    graphics.Bar(c.X1, c.Y1, c.X2, c.Y2);
    return reference;
}

// Plug-in and style-extra cells: rows AA 55 88 55 AA 55 88 55, high bit leftmost.
constexpr FillPattern PluginPattern{0xAA, 0x55, 0x88, 0x55, 0xAA, 0x55, 0x88, 0x55};

TEST_P(MapViewCellAtZoom, FillPatternsFollowTheColourAndTheArchitecture) {
    struct Case {
        const char* name;
        uint8_t architecture;
        uint8_t colour;
        FillStyle style;
        const FillPattern* pattern;
    };
    // Architectures 7 to 10 give the interleaved fill whichever room colour is used, and 6 marks
    // the near side of that range. The plug-in and style-extra colours select their own pattern,
    // and the last case shows that this is decided before the architecture is considered.
    const Case cases[] = {
        {"plain room", 0, MapColour::Plain, FillStyle::Solid, nullptr},
        {"cage is not a floor", 6, MapColour::Plain, FillStyle::Solid, nullptr},
        {"water", 7, MapColour::Plain, FillStyle::Interleave, nullptr},
        {"lava", 8, MapColour::Lit, FillStyle::Interleave, nullptr},
        {"slime", 9, MapColour::Sounding, FillStyle::Interleave, nullptr},
        {"ceiling bars", 10, MapColour::LitSounding, FillStyle::Interleave, nullptr},
        {"plug-in", 0, MapColour::Plugin, FillStyle::User, &PluginPattern},
        {"style extra", 3, MapColour::StyleExtra, FillStyle::User, &PluginPattern},
        {"plug-in on water: the pattern wins", 7, MapColour::Plugin, FillStyle::User,
         &PluginPattern},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        screen.FillScreen(Untouched);
        // FillCell reads the architecture from the level, so it has to be set before the call; the
        // colour is passed in directly.
        screen.At(5, 6).Architecture = k.architecture;
        FillCell(screen.graphics, screen.level, screen.viewport, 5, 6, k.colour);
        const CellRect c = screen.Cell(5, 6);
        const auto reference = ReferenceFill(c, k.style, k.pattern, k.colour);
        EXPECT_EQ(test::FirstDifference(*screen.framebuffer, *reference, c.X1, c.Y1, c.X2, c.Y2),
                  "");
        const bool patterned = k.style != FillStyle::Solid;
        // A patterned fill must let background pixels through and a solid one must have none.
        // Together with the next check this keeps the comparison from passing on two equally blank
        // cells.
        EXPECT_EQ(screen.CountInCell(MapColour::Background, c) > 0, patterned);
        EXPECT_GT(screen.CountInCell(k.colour, c), 0);
        // The cell's edges are inclusive, so the pixels just right of and just below it belong to
        // the neighbours and must survive the fill.
        EXPECT_EQ(screen.Pixel(c.X2 + 1, c.Y1), Untouched);
        EXPECT_EQ(screen.Pixel(c.X1, c.Y2 + 1), Untouched);
    }
}

// Runs each parameterised test once per zoom level. The generated names, Zoom1 to Zoom4, must be
// unique and free of punctuation for the framework to accept them.
INSTANTIATE_TEST_SUITE_P(AllZoomLevels, MapViewCellAtZoom, ::testing::Values(1, 2, 3, 4),
                         [](const auto& param_info) {
                             return "Zoom" + std::to_string(param_info.param);
                         });

}  // namespace
}  // namespace tavrok
