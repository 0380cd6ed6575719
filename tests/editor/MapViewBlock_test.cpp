// The picture of one block, drawn from its codes in the twelve steps, the whole view redraw
// and the cursor, at every zoom level.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/editor/MapViewTestScreen.h"

namespace tavrok {
namespace {

using test::MapViewScreen;

constexpr uint8_t Untouched = 77;  // a colour the map view never draws
constexpr int Column = 12;         // the block under test, visible at every zoom from (1,1)
// Differs from Column, so code that swaps column and row draws into another cell and is noticed.
constexpr int Row = 11;

// A pixel of the cell, named by where it lies; s is the block size.
struct Probe {
    const char* where;
    // Returns absolute screen coordinates. They are worked out from the cell and the block size,
    // so one probe serves all zoom levels.
    std::function<std::pair<int, int>(const CellRect& c, int s)> at;
    uint8_t colour;
};

// Inside the wall strips, away from the bars, discs and the message mark.
Probe Quiet(uint8_t colour) {
    // Measured from the top right corner. With s = 10 the strips are s / 6 = 1 deep and the point
    // lies 2 pixels in; with s = 25 it lies 5 in. There it shows the floor colour alone.
    return {"quiet corner",
            [](const CellRect& c, int s) {
                return std::pair{c.X2 - s / 6 - 1, c.Y1 + s / 6 + 1};
            },
            colour};
}
Probe At(const char* where, int dxFromCentre, int dyFromCentre, uint8_t colour) {
    // The offset is in plain pixels and does not grow with the zoom, so it should stay at 1 or
    // less: at the smallest size, s = 8, a disc has a radius of just 1.
    return {where,
            [=](const CellRect& c, int) {
                return std::pair{c.CentreX + dxFromCentre, c.CentreY + dyFromCentre};
            },
            colour};
}
// On a disc of radius s div 6 centred at centre + (shift, shift): its right-most point.
Probe DiscEdge(const char* where, int shift, uint8_t colour) {
    // The shift tells the kinds of disc apart: +1 for monsters and the player start, -1 for items,
    // 0 for traps and the deathmatch start. With s = 25 and shift 1 the point is 5 pixels right of
    // the centre and 1 below it.
    return {where,
            [=](const CellRect& c, int s) {
                return std::pair{c.CentreX + shift + s / 6, c.CentreY + shift};
            },
            colour};
}
Probe Corner(const char* where, int dx, int dy, uint8_t colour) {
    // Plain pixels from the top left corner, because the message mark has the same size at every
    // zoom.
    return {where, [=](const CellRect& c, int) { return std::pair{c.X1 + dx, c.Y1 + dy}; }, colour};
}
Probe HorizontalBar(const char* where, int dxFromLeft, int dyFromMiddle, uint8_t colour) {
    // A negative dxFromLeft counts from the east side: -1 gives c.X2 - 1 + 1, the last column of
    // the cell. A bar covers dy 0 and 1, so -1 and 2 are the first rows outside it.
    return {where,
            [=](const CellRect& c, int s) {
                return std::pair{dxFromLeft >= 0 ? c.X1 + dxFromLeft : c.X2 + dxFromLeft + 1,
                                 c.Y1 + s / 2 + dyFromMiddle};
            },
            colour};
}
Probe VerticalBar(const char* where, int dyFromTop, int dxFromMiddle, uint8_t colour) {
    // The horizontal case turned by ninety degrees: a negative dyFromTop counts from the bottom,
    // and -1 is the last row.
    return {where,
            [=](const CellRect& c, int s) {
                return std::pair{c.X1 + s / 2 + dxFromMiddle,
                                 dyFromTop >= 0 ? c.Y1 + dyFromTop : c.Y2 + dyFromTop + 1};
            },
            colour};
}
Probe WestStrip(uint8_t colour) {
    // The outermost column of the cell, halfway down, where neither the north strip nor the mark
    // in the corner can reach.
    return {"west strip",
            [](const CellRect& c, int) {
                return std::pair{c.X1, c.CentreY + 1};
            },
            colour};
}
Probe NorthStrip(uint8_t colour) {
    // Looks at row s / 6, deep inside the strip and not at its outer edge, so a wall drawn too
    // thin fails. With s = 25 that is the fifth row.
    return {"north strip",
            [](const CellRect& c, int s) {
                return std::pair{c.CentreX + 1, c.Y1 + s / 6};
            },
            colour};
}

// One picture: fill prepares the block, the probes name the pixels that prove it. A case whose
// result is a fill pattern uses patternColour, because no single pixel of a pattern can be relied
// on.
struct BlockCase {
    const char* name;
    // Gets the screen beside the block because messages are kept by the level and not in the block
    // itself.
    std::function<void(MapViewScreen&, Block&)> fill;
    std::vector<Probe> probes;
    // -1 stands for no pattern; the field is an int so that this value cannot be mistaken for a
    // colour.
    int patternColour = -1;  // when set: the cell shows this colour and 0 only, both present
};

// Shape 16 gives plain floor without walls, so whatever else is drawn stands alone against
// MapColour::Plain.
void Room(Block& b) { b.Shape = 16; }

// The list is built anew on each call. Many cases put two things into one block to fix the order
// of drawing: whatever is drawn later must hide what came before.
std::vector<BlockCase> BlockCases() {
    const uint8_t w = MapColour::Wall;
    return {
        {"nothing at all",
         [](MapViewScreen&, Block&) {},
         {Quiet(MapColour::Nothing), At("centre", 0, 0, MapColour::Nothing)}},
        {"room",
         [](MapViewScreen&, Block& b) { Room(b); },
         {Quiet(MapColour::Plain), At("centre", 0, 0, MapColour::Plain)}},
        {"room with light",
         [](MapViewScreen&, Block& b) {
             // Both Room and a field are needed: light colours a floor, and without a shape there
             // is none to colour.
             Room(b);
             b.Light = 3;
         },
         {Quiet(MapColour::Lit)}},
        {"room with sound",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Sound = 8;
         },
         {Quiet(MapColour::Sounding)}},
        {"room with light and sound",
         [](MapViewScreen&, Block& b) {
             Room(b);
             // Light and sound together have a colour of their own, so neither may simply
             // overwrite the other. The values differ from those in the two cases before, since
             // the colour depends on a value being set and not on which one it is.
             b.Light = 13;
             b.Sound = 1;
         },
         {Quiet(MapColour::LitSounding)}},
        {"no block, light and sound left on it",
         [](MapViewScreen&, Block& b) {
             // Without a shape the two values have no effect, and the cell must not look like a
             // lit room.
             b.Light = 2;
             b.Sound = 2;
         },
         {Quiet(MapColour::Nothing), At("centre", 0, 0, MapColour::Nothing)}},
        {"no block, item left on it",
         [](MapViewScreen&, Block& b) { b.Object = 5; },
         {Quiet(MapColour::Nothing), At("item disc", -1, -1, MapColour::LevelEndLit)}},
        {"no block, only an explosive box",
         [](MapViewScreen&, Block& b) { b.Architecture = 2; },
         {Quiet(MapColour::Nothing)}},
        {"angle, variant and target have no picture",
         [](MapViewScreen&, Block& b) {
             // Five fields at once, none of which may leave a trace: the floor has to be plain in
             // the corner and in the centre.
             Room(b);
             b.Angle = 3;
             b.Variant = 2;
             b.TargetX = 4;
             b.TargetY = 4;
             b.IsTarget = 1;
         },
         {Quiet(MapColour::Plain), At("centre", 0, 0, MapColour::Plain)}},
        {"column",
         [](MapViewScreen&, Block& b) {
             // A column fills the whole cell, so the corner shows its colour as well as the
             // centre.
             Room(b);
             b.Architecture = 4;
         },
         {Quiet(MapColour::Door), At("centre", 0, 0, MapColour::Door)}},
        {"end of level, dark",
         [](MapViewScreen&, Block& b) {
             // Entity 16 fills the cell where the monsters get a disc.
             Room(b);
             b.Entity = 16;
         },
         {Quiet(MapColour::LevelEndDark), At("centre", 0, 0, MapColour::LevelEndDark)}},
        {"end of level, lit",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Entity = 16;
             // Light does not turn the floor to Lit here; it chooses the brighter of the two level
             // end colours.
             b.Light = 1;
         },
         {Quiet(MapColour::LevelEndLit)}},
        {"end of level over a column",
         [](MapViewScreen&, Block& b) {
             // The level end is painted after the column. In the other order the corner would show
             // MapColour::Door.
             Room(b);
             b.Entity = 16;
             b.Architecture = 4;
         },
         {Quiet(MapColour::LevelEndDark)}},
        {"door north-south",
         [](MapViewScreen&, Block& b) {
             // The four probes fix the place and the thickness: rows s / 2 and s / 2 + 1 belong to
             // the bar, the rows just above and below to the floor, and the bar reaches both sides
             // of the cell.
             Room(b);
             b.Object = 26;
         },
         {HorizontalBar("bar west end", 0, 0, MapColour::Door),
          HorizontalBar("bar east end", -1, 1, MapColour::Door),
          HorizontalBar("above bar", 0, -1, MapColour::Plain),
          HorizontalBar("below bar", 0, 2, MapColour::Plain)}},
        {"gold door north-south",
         [](MapViewScreen&, Block& b) {
             // The gold and silver doors share the bar of the plain one. The even objects 26, 28
             // and 30 lie across the cell, the odd ones 25, 27 and 29 stand upright.
             Room(b);
             b.Object = 28;
         },
         {HorizontalBar("bar", 1, 1, MapColour::Door)}},
        {"silver door north-south",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Object = 30;
         },
         {HorizontalBar("bar", 1, 0, MapColour::Door)}},
        {"door east-west",
         [](MapViewScreen&, Block& b) {
             // An upright bar, checked like the one lying across: two columns thick and from the
             // top row to the bottom row.
             Room(b);
             b.Object = 25;
         },
         {VerticalBar("bar top", 0, 0, MapColour::Door),
          VerticalBar("bar bottom", -1, 1, MapColour::Door),
          VerticalBar("left of bar", 0, -1, MapColour::Plain),
          VerticalBar("right of bar", 0, 2, MapColour::Plain)}},
        {"gold door east-west",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Object = 27;
         },
         {VerticalBar("bar", 1, 1, MapColour::Door)}},
        {"silver door east-west",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Object = 29;
         },
         {VerticalBar("bar", 1, 0, MapColour::Door)}},
        {"door east-west in its passage, walls over the bar ends",
         [](MapViewScreen&, Block& b) {
             // Shape 3 has walls to the north and south, exactly where the bar ends. Walls are
             // drawn after the bar, so they show at both ends and the door only between them.
             b.Shape = 3;
             b.Object = 25;
         },
         {VerticalBar("bar top under the north wall", 0, 0, w),
          VerticalBar("bar bottom under the south wall", -1, 0, w),
          At("bar middle", 0, 0, MapColour::Door)}},
        {"teleporter east-west",
         [](MapViewScreen&, Block& b) {
             // Teleporters are turned the other way from doors: object 31, east-west, gets a bar
             // lying across, where the east-west door stands upright.
             Room(b);
             b.Object = 31;
         },
         {HorizontalBar("bar", 0, 0, MapColour::Monster),
          HorizontalBar("below bar", 0, 2, MapColour::Plain)}},
        {"teleporter north-south",
         [](MapViewScreen&, Block& b) {
             // The upright counterpart. The probe left of the bar shows that it does not spill
             // over the middle.
             Room(b);
             b.Object = 32;
         },
         {VerticalBar("bar", 0, 1, MapColour::Monster),
          VerticalBar("left of bar", 0, -1, MapColour::Plain)}},
        {"cage north-south",
         [](MapViewScreen&, Block& b) {
             // The north-south cage stands upright, unlike the north-south door. The second probe
             // is two columns right of the middle, just past the bar.
             Room(b);
             b.Architecture = 5;
         },
         {VerticalBar("bar", -1, 0, MapColour::Cage),
          VerticalBar("right of bar", 3, 2, MapColour::Plain)}},
        {"cage east-west",
         [](MapViewScreen&, Block& b) {
             // The corner is probed too, so a cage that filled the cell like a column would fail.
             Room(b);
             b.Architecture = 6;
         },
         {HorizontalBar("bar", -1, 0, MapColour::Cage), Quiet(MapColour::Plain)}},
        {"style extra",
         [](MapViewScreen&, Block& b) {
             // No probes: the test counts colours over the whole cell, and both the pattern colour
             // and the background have to occur.
             Room(b);
             b.Architecture = 3;
         },
         {},
         MapColour::StyleExtra},
        {"plug-in over a door bar",
         [](MapViewScreen&, Block& b) {
             // The pattern must cover the bar completely. One remaining door pixel would be a
             // third colour, and the count over the cell would no longer add up.
             Room(b);
             b.Object = 26;
             b.Plugin = 1;
         },
         {},
         MapColour::Plugin},
        {"walls over a plug-in",
         [](MapViewScreen&, Block& b) {
             // Shape 1 has walls to the west and north. They come after the pattern, so both
             // strips have to be solid wall.
             b.Shape = 1;
             b.Plugin = 2;
         },
         {WestStrip(w), NorthStrip(w)}},
        {"window",
         [](MapViewScreen&, Block& b) {
             // Shape 8 has one wall, to the west. The window recolours that strip and must not
             // invent one to the north.
             b.Shape = 8;
             b.Architecture = 1;
         },
         {WestStrip(MapColour::Door), NorthStrip(MapColour::Plain), Quiet(MapColour::Plain)}},
        {"window without walls",
         [](MapViewScreen&, Block& b) {
             // The same window on a shape without walls has nothing to recolour, so both strips
             // stay floor.
             Room(b);
             b.Architecture = 1;
         },
         {WestStrip(MapColour::Plain), NorthStrip(MapColour::Plain)}},
        {"short button",
         [](MapViewScreen&, Block& b) {
             // A button takes over the walls the shape has, and here there are two, so both strips
             // change colour.
             b.Shape = 1;
             b.Object = 33;
         },
         {WestStrip(MapColour::Button), NorthStrip(MapColour::Button)}},
        {"long button",
         [](MapViewScreen&, Block& b) {
             // Shape 9 has a wall to the north but none to the west, so the button colour appears
             // on one strip alone.
             b.Shape = 9;
             b.Object = 34;
         },
         {NorthStrip(MapColour::Button), WestStrip(MapColour::Plain)}},
        {"switch",
         [](MapViewScreen&, Block& b) {
             // The switch uses the same colour as the two buttons, here on a third shape.
             b.Shape = 6;
             b.Object = 35;
         },
         {NorthStrip(MapColour::Button), WestStrip(MapColour::Button)}},
        {"player start",
         [](MapViewScreen&, Block& b) {
             // The disc is shifted right and down by one pixel, which leaves room for an item in
             // the same block.
             Room(b);
             b.Entity = 1;
         },
         {At("disc", 1, 1, MapColour::PlayerStart),
          DiscEdge("outline", 1, MapColour::DeathmatchStart)}},
        {"deathmatch start",
         [](MapViewScreen&, Block& b) {
             // Unlike the player start this disc is not shifted, and the player start's outline
             // colour is its filling.
             Room(b);
             b.Entity = 2;
         },
         {At("disc", 0, 0, MapColour::DeathmatchStart), DiscEdge("outline", 0, 216)}},
        {"grunt",
         [](MapViewScreen&, Block& b) {
             // Entity 3 is the low end of the monster range and 14, in the next case, its high
             // end.
             Room(b);
             b.Entity = 3;
         },
         {At("disc", 1, 1, MapColour::Monster), DiscEdge("outline", 1, MapColour::Button)}},
        {"slime monster",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Entity = 14;
         },
         {At("disc", 1, 1, MapColour::Monster)}},
        {"entity 15 has no disc",
         [](MapViewScreen&, Block& b) {
             // 15 lies between the last monster and the level end, 16. Both possible disc centres
             // are probed, so a disc of either kind would be seen.
             Room(b);
             b.Entity = 15;
         },
         {At("centre", 0, 0, MapColour::Plain), At("shifted centre", 1, 1, MapColour::Plain)}},
        {"first item",
         [](MapViewScreen&, Block& b) {
             // Items run from 1 to 24, and both ends are tested. Object 25 is already a door, so a
             // limit one too high or too low changes the picture.
             Room(b);
             b.Object = 1;
         },
         {At("disc", -1, -1, MapColour::LevelEndLit),
          DiscEdge("outline", -1, MapColour::LevelEndDark)}},
        {"last item",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Object = 24;
         },
         {At("disc", -1, -1, MapColour::LevelEndLit)}},
        {"splat trap",
         [](MapViewScreen&, Block& b) {
             // Both trap values give the same disc, centred without a shift.
             Room(b);
             b.Baddie = 1;
         },
         {At("disc", 0, 0, MapColour::Trap), DiscEdge("outline", 0, 250)}},
        {"shooter trap",
         [](MapViewScreen&, Block& b) {
             Room(b);
             b.Baddie = 2;
         },
         {At("disc", 0, 0, MapColour::Trap)}},
        {"monster, item and trap: three discs",
         [](MapViewScreen&, Block& b) {
             // At s = 8 the radius is 1, so the probed outlines lie 2 pixels right and left of the
             // centre, just outside the trap disc, which reaches 1. That is what keeps all three
             // visible, with the trap drawn last.
             Room(b);
             b.Entity = 5;
             b.Object = 3;
             b.Baddie = 1;
         },
         {DiscEdge("monster outline, right and down", 1, MapColour::Button),
          {"item outline, left and up",
           [](const CellRect& c, int s) {
               // The left-most point of the item disc, the mirror image of DiscEdge. Its right
               // side is no use here, because the other discs cover it.
               return std::pair{c.CentreX - 1 - s / 6, c.CentreY - 1};
           },
           MapColour::LevelEndDark},
          At("trap on top", 0, 0, MapColour::Trap)}},
        {"player start and item",
         [](MapViewScreen&, Block& b) {
             // The shifts in opposite directions leave an edge of both discs to be seen, each on
             // its own side.
             Room(b);
             b.Entity = 1;
             b.Object = 7;
         },
         {DiscEdge("player start outline", 1, MapColour::DeathmatchStart),
          {"item outline",
           [](const CellRect& c, int s) {
               return std::pair{c.CentreX - 1 - s / 6, c.CentreY - 1};
           },
           MapColour::LevelEndDark}}},
        {"message",
         [](MapViewScreen& screen, Block& b) {
             // The mark is an H of 3 by 3 pixels in the corner. The gap in its top row must show
             // the floor, which proves a letter and not a filled square.
             Room(b);
             AddMessage(screen.level, Column, Row, 1, "Welcome");
         },
         {Corner("H top left", 0, 0, MapColour::MessageMark),
          Corner("H bar", 1, 1, MapColour::MessageMark),
          Corner("H bottom right", 2, 2, MapColour::MessageMark),
          Corner("H gap", 1, 0, MapColour::Plain), Corner("beside H", 3, 1, MapColour::Plain)}},
        {"message on walls",
         [](MapViewScreen& screen, Block& b) {
             // The mark lies over the walls: its strokes hide the wall strip, while the gap still
             // shows wall. The message of block (1, 1) is added first, so the search has to go
             // past it.
             b.Shape = 1;
             AddMessage(screen.level, 1, 1, 1, "elsewhere");
             AddMessage(screen.level, Column, Row, 2, "Stress");
         },
         {Corner("H top left", 0, 0, MapColour::MessageMark),
          Corner("H gap on the north wall", 1, 0, w)}},
        {"message on an empty cell",
         [](MapViewScreen& screen, Block&) { AddMessage(screen.level, Column, Row, 1, "x"); },
         {Corner("H", 2, 1, MapColour::MessageMark), Quiet(MapColour::Nothing)}},
        {"empty message text shows no mark",
         [](MapViewScreen& screen, Block& b) {
             // The message exists but has no text, so finding an entry for the block is not enough
             // to draw the mark.
             Room(b);
             AddMessage(screen.level, Column, Row, 1, "");
         },
         {Corner("H top left", 0, 0, MapColour::Plain)}},
        {"message of another block",
         [](MapViewScreen& screen, Block& b) {
             // The message belongs to the cell on the right, so both coordinates have to be
             // compared and not just the row.
             Room(b);
             AddMessage(screen.level, Column + 1, Row, 1, "next door");
         },
         {Corner("H top left", 0, 0, MapColour::Plain)}},
    };
}

// The parameter is the zoom level, 1 to 4.
class MapViewBlockAtZoom : public ::testing::TestWithParam<int> {};

TEST_P(MapViewBlockAtZoom, BlockContentsGiveTheirPixels) {
    for (const BlockCase& k : BlockCases()) {
        SCOPED_TRACE(k.name);
        // A new screen and level for each case, so neither blocks nor messages carry over into the
        // next one.
        MapViewScreen screen;
        screen.UseZoom(GetParam());
        // Painted before the draw, so every pixel that DrawBlock leaves alone can be counted
        // afterwards.
        screen.FillScreen(Untouched);
        k.fill(screen, screen.At(Column, Row));
        screen.Draw(Column, Row);
        const CellRect c = screen.Cell(Column, Row);
        const int s = screen.viewport.BlockSize;
        for (const Probe& p : k.probes) {
            const auto [x, y] = p.at(c, s);
            // Converted to int because gtest would print uint8_t values as characters.
            EXPECT_EQ(int{screen.Pixel(x, y)}, int{p.colour})
                << p.where << " at cell offset (" << x - c.X1 << "," << y - c.Y1 << ")";
        }
        if (k.patternColour >= 0) {
            const auto colour = static_cast<uint8_t>(k.patternColour);
            const int filled = screen.CountInCell(colour, c);
            const int clear = screen.CountInCell(MapColour::Background, c);
            EXPECT_GT(filled, 0);
            EXPECT_GT(clear, 0);
            // The two counts have to fill the cell, 100 pixels at s = 10, which rules out any
            // third colour.
            EXPECT_EQ(filled + clear, s * s);
        }
        // The block stays inside its cell.
        EXPECT_EQ(screen.Count(Untouched, c.X1, c.Y1, c.X2, c.Y2), 0);
        // With none untouched inside the cell, this count means that nothing outside it was drawn:
        // at s = 10, 307200 - 100 = 307100 pixels remain.
        EXPECT_EQ(screen.Count(Untouched, 0, 0, 639, 479), 640 * 480 - s * s);
    }
}

// The cell has no shape but still holds an entity and a sound. Drawing it has to repaint the
// ground as well, or the old circle would shine through around the disc.
TEST_P(MapViewBlockAtZoom, AnEmptyCellHoldingItemsCoversTheCursorCircle) {
    MapViewScreen screen;
    screen.UseZoom(GetParam());
    DrawCursor(screen.graphics, screen.level, screen.viewport, Column, Row);
    const CellRect c = screen.Cell(Column, Row);
    // Makes sure there is a circle to cover; otherwise the zero below would prove nothing.
    ASSERT_GT(screen.CountInCell(MapColour::Cursor, c), 0);
    screen.At(Column, Row).Entity = 4;
    screen.At(Column, Row).Sound = 3;
    screen.Draw(Column, Row);
    EXPECT_EQ(screen.CountInCell(MapColour::Cursor, c), 0);
    EXPECT_EQ(screen.Pixel(c.X1, c.Y1), MapColour::Nothing);
}

// Checks the circle's size and thickness, then the way a move takes it off the old block.
TEST_P(MapViewBlockAtZoom, CursorIsACircleOfRadiusOneThirdAndMovesAway) {
    MapViewScreen screen;
    screen.UseZoom(GetParam());
    screen.At(Column, Row).Shape = 16;
    // A thick line width left by someone else does not thicken the cursor.
    screen.graphics.SetLineStyle(LineStyle::Solid, LineWidth::Thick);
    DrawCursor(screen.graphics, screen.level, screen.viewport, Column, Row);
    const CellRect c = screen.Cell(Column, Row);
    // Integer division: 2 at s = 8, 3 at s = 10 and 8 at s = 25.
    const int r = screen.viewport.BlockSize / 3;
    EXPECT_EQ(screen.Pixel(c.CentreX + r, c.CentreY), MapColour::Cursor);
    EXPECT_EQ(screen.Pixel(c.CentreX - r, c.CentreY), MapColour::Cursor);
    EXPECT_EQ(screen.Pixel(c.CentreX, c.CentreY + r), MapColour::Cursor);
    EXPECT_EQ(screen.Pixel(c.CentreX, c.CentreY - r), MapColour::Cursor);
    // The pixels just outside and just inside the ring are floor, so the line is one pixel thick.
    // The centre stays free too, so the circle does not hide what the block shows there.
    EXPECT_EQ(screen.Pixel(c.CentreX + r + 1, c.CentreY), MapColour::Plain);
    EXPECT_EQ(screen.Pixel(c.CentreX + r - 1, c.CentreY), MapColour::Plain);
    EXPECT_EQ(screen.Pixel(c.CentreX, c.CentreY), MapColour::Plain);

    // The main loop moves the cursor: DrawBlock of the old place, DrawCursor of the new one.
    screen.Draw(Column, Row);
    // DrawCursor does not remove the earlier circle; the block has to be drawn again first, and
    // this call must not bring it back.
    DrawCursor(screen.graphics, screen.level, screen.viewport, Column + 1, Row);
    EXPECT_EQ(screen.CountInCell(MapColour::Cursor, c), 0);
    EXPECT_GT(screen.CountInCell(MapColour::Cursor, screen.Cell(Column + 1, Row)), 0);
}

// Uses the view furthest to the south-east, where a span that is one too large would read past row
// or column 50.
TEST_P(MapViewBlockAtZoom, RedrawViewClearsTheViewAndDrawsEveryVisibleBlock) {
    MapViewScreen screen;
    const int zoom = GetParam();
    // Span is one less than the number of blocks shown. Zoom 2 shows 40, so the origin is 51 - 40
    // = 11; zoom 1 shows all 50 and gives 1.
    const int origin = 51 - (ZoomLevelOf(zoom).Span + 1);  // the view shows rows up to 50
    screen.UseZoom(zoom, origin, origin);
    const int last = origin + screen.viewport.Span;
    ASSERT_EQ(last, 50);
    // The four corner blocks are lit, so a loop that stops one short or starts one late loses at
    // least one of them.
    for (const auto& [column, row] : {std::pair{origin, origin}, std::pair{last, origin},
                                      std::pair{origin, last}, std::pair{last, last}}) {
        screen.At(column, row).Shape = 16;
        screen.At(column, row).Light = 1;
    }
    // At zoom 1 the origin is 1 and nothing lies outside the view, so there is no block to
    // prepare.
    if (origin > 1) {
        // Left of and above the window: never drawn (they would land on the panels).
        screen.At(origin - 1, last).Shape = 16;
        screen.At(origin - 1, last).Light = 1;
        screen.At(last, origin - 1).Shape = 16;
        screen.At(last, origin - 1).Light = 1;
    }
    screen.FillScreen(Untouched);
    RedrawView(screen.graphics, screen.level, screen.viewport);

    const int s = screen.viewport.BlockSize;
    for (const auto& [column, row] : {std::pair{origin, origin}, std::pair{last, origin},
                                      std::pair{origin, last}, std::pair{last, last}}) {
        const CellRect c = screen.Cell(column, row);
        // The whole cell must be lit, not just part of it.
        EXPECT_EQ(screen.CountInCell(MapColour::Lit, c), s * s) << column << ',' << row;
    }
    // The total over the view leaves room for the four corners alone, so neither of the outside
    // blocks has been drawn in it. At s = 10 that is 400 of 160000 pixels.
    EXPECT_EQ(screen.Count(MapColour::Lit, 15, 30, 414, 429), 4 * s * s);
    EXPECT_EQ(screen.Count(MapColour::Nothing, 15, 30, 414, 429), 400 * 400 - 4 * s * s);
    // The clearing bar reaches one pixel past the cells, to (415,430).
    EXPECT_EQ(screen.Count(MapColour::Background, 415, 30, 415, 430), 401);
    // The extra row below the cells, 401 pixels long because it shares the corner (415,430) with
    // the extra column.
    EXPECT_EQ(screen.Count(MapColour::Background, 15, 430, 415, 430), 401);
    // The next column to the right is untouched again, so the clearing bar ends at 415.
    EXPECT_EQ(screen.Count(Untouched, 416, 100, 416, 200), 101);
    // This piece of the left border and the next piece of the top border are chosen clear of the
    // letters W and N, so any change there would come from the view itself.
    EXPECT_EQ(screen.Count(Untouched, 0, 380, 14, 429), 15 * 50);
    EXPECT_EQ(screen.Count(Untouched, 100, 0, 180, 29), 81 * 30);
    // The letters use other colours, so the redraw has to set this one at its end for text drawn
    // afterwards.
    EXPECT_EQ(screen.graphics.Colour(), MapColour::PanelText);
}

INSTANTIATE_TEST_SUITE_P(AllZoomLevels, MapViewBlockAtZoom, ::testing::Values(1, 2, 3, 4),
                         [](const auto& param_info) {
                             // Gives test names such as Zoom3 instead of a bare index.
                             return "Zoom" + std::to_string(param_info.param);
                         });

// The compass letter drawn by the graphics library at the same place, for comparison.
void DrawReferenceLetter(Graphics& graphics, int x, int y, const char* letter) {
    // The shadow goes first, one pixel right and down, so that the letter covers it where the two
    // overlap.
    graphics.SetColour(MapColour::CompassShadow);
    graphics.OutTextXY(x + 1, y + 1, letter);
    graphics.SetColour(MapColour::CompassLetter);
    graphics.OutTextXY(x, y, letter);
}

// Compares the letters with the same text drawn on a second framebuffer, pixel by pixel, so the
// test needs no stored picture of the font.
TEST(MapViewCompass, LettersWithShadowsStandAroundTheView) {
    MapViewScreen screen;
    screen.FillScreen(Untouched);
    // Set on both graphics objects, since the letters must have the same size for a pixel
    // comparison.
    screen.graphics.SetTextSize(0);
    RedrawView(screen.graphics, screen.level, screen.viewport);

    // Held on the heap, which keeps the 640 x 480 pixels off the stack.
    auto reference = std::make_unique<Framebuffer>();
    // The same background as on the tested screen, so the pixels around the letters agree as well.
    reference->Pixels.fill(Untouched);
    Graphics graphics(*reference, test::EditorFont());
    graphics.SetTextSize(0);
    // Centred both ways, so the coordinates in the table are the middle of each letter.
    graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    struct Letter {
        const char* text;
        int x, y;
    };
    // N and S share a column and E and W share a row, each just outside the edge of the view.
    const Letter letters[] = {{"N", 222, 20}, {"S", 222, 440}, {"E", 425, 245}, {"W", 7, 245}};
    for (const Letter& l : letters) {
        DrawReferenceLetter(graphics, l.x, l.y, l.text);
    }
    for (const Letter& l : letters) {
        SCOPED_TRACE(l.text);
        // Clipped to the area outside the view (the letters stand beside it).
        const auto outside = [&](int x, int y) { return x < 15 || x > 415 || y < 30 || y > 430; };
        int letterPixels = 0;
        int shadowPixels = 0;
        for (int y = l.y - 12; y <= l.y + 12; ++y) {
            // The W stands at x = 7, so twelve pixels to its left would be -5; the lower limit
            // keeps the loop on the screen.
            for (int x = std::max(l.x - 12, 0); x <= l.x + 12; ++x) {
                // The windows reach a little into the view, for example y = 30 to 32 below the N,
                // where the reference has no blocks to compare with.
                if (!outside(x, y)) continue;
                // An ASSERT, because one shifted letter would otherwise report hundreds of pixels.
                ASSERT_EQ(screen.Pixel(x, y), reference->At(x, y)) << "at " << x << ',' << y;
                letterPixels += screen.Pixel(x, y) == MapColour::CompassLetter ? 1 : 0;
                shadowPixels += screen.Pixel(x, y) == MapColour::CompassShadow ? 1 : 0;
            }
        }
        // Two blank areas would be equal too, so a letter and its shadow have to be really there.
        EXPECT_GT(letterPixels, 3);
        EXPECT_GT(shadowPixels, 0);
    }
    // The four letters differ from each other.
    const auto shape = [&](const Letter& l) {
        // Collects the letter's pixels row by row as a string, leaving out the shadow, so that two
        // letters can be compared wherever they stand.
        std::string s;
        for (int y = l.y - 8; y <= l.y + 8; ++y)
            for (int x = std::max(l.x - 8, 0); x <= l.x + 8; ++x)
                s += screen.Pixel(x, y) == MapColour::CompassLetter ? '#' : '.';
        return s;
    };
    // Opposite sides are compared first, since mixing up N with S or E with W is the likeliest
    // mistake.
    EXPECT_NE(shape(letters[0]), shape(letters[1]));
    EXPECT_NE(shape(letters[2]), shape(letters[3]));
    EXPECT_NE(shape(letters[0]), shape(letters[3]));
}

}  // namespace
}  // namespace tavrok
