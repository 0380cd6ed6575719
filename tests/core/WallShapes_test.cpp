/*
 * Checks ClassifyWallShapes, which gives blocks a shape code from 1 to 16 according to which of
 * their four side neighbours are blocks. A test clears a grid, places blocks, runs the pass and
 * reads the codes back. Shape 0 marks an empty cell, and a nonzero shape makes a cell count as a
 * block for its neighbours. Blocks with an object from 25 to 30 are doors: they keep the shape
 * they had but still count as neighbours. Coordinates run from 1 to GridSize.
 */
#include "core/WallShapes.h"

#include <gtest/gtest.h>

#include <random>

namespace tavrok {
namespace {

Level Empty() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    return level;
}

// The default 1 only marks the cell as filled; the pass replaces it unless the cell is a door.
void Put(Level& level, int x, int y, uint8_t shape = 1) {
    SetBlockField(level, BlockField::Shape, shape, x, y);
}

uint8_t ShapeAt(const Level& level, int x, int y) {
    return GetBlockField(level, BlockField::Shape, x, y);
}

// The classification table: which neighbours are blocks, and the code they give.
struct Pattern {
    bool north, west, east, south;
    uint8_t code;
};
// Columns are north, west, east, south and the code. A block with only east and south filled gets
// 6, for example.
const Pattern Patterns[16] = {
    {false, false, false, false, 1}, {true, false, false, true, 2},
    {false, true, true, false, 3},   {true, false, true, false, 4},
    {true, true, false, false, 5},   {false, false, true, true, 6},
    {false, true, false, true, 7},   {true, false, true, true, 8},
    {false, true, true, true, 9},    {true, true, false, true, 10},
    {true, true, true, false, 11},   {false, false, true, false, 12},
    {false, false, false, true, 13}, {false, true, false, false, 14},
    {true, false, false, false, 15}, {true, true, true, true, 16},
};

TEST(ClassifyWallShapes, EveryNeighbourPatternHasItsCode) {
    int seen = 0;
    for (const Pattern& p : Patterns) {
        Level level = Empty();
        Put(level, 20, 20, 7);  // any stale code is recomputed
        // North is y - 1 and south is y + 1: rows are numbered downwards.
        if (p.north) Put(level, 20, 19);
        if (p.west) Put(level, 19, 20);
        if (p.east) Put(level, 21, 20);
        if (p.south) Put(level, 20, 21);
        ClassifyWallShapes(level);
        EXPECT_EQ(ShapeAt(level, 20, 20), p.code)
            << "N" << p.north << " W" << p.west << " E" << p.east << " S" << p.south;
        // Each pattern sets a bit of its own: north and south together give 8 + 1, so bit 9. With
        // 16 rows, a pattern listed twice would leave some other bit clear.
        seen |= 1 << (p.north * 8 + p.west * 4 + p.east * 2 + p.south);
    }
    EXPECT_EQ(seen, 0xFFFF);  // the table covers all 16 patterns
}

TEST(ClassifyWallShapes, DiagonalBlocksAreNoNeighbours) {
    Level level = Empty();
    Put(level, 10, 10);
    for (const auto& [x, y] : {std::pair{9, 9}, {11, 9}, {9, 11}, {11, 11}}) Put(level, x, y);
    ClassifyWallShapes(level);
    // Code 1 is that of a block standing alone, so the four corners added nothing.
    EXPECT_EQ(ShapeAt(level, 10, 10), 1);
}

TEST(ClassifyWallShapes, CornerBlockWithEastAndSouthGets6) {
    Level level = Empty();
    Put(level, 1, 1);
    Put(level, 2, 1);
    Put(level, 1, 2);
    ClassifyWallShapes(level);
    EXPECT_EQ(ShapeAt(level, 1, 1), 6);
    // This block sees only its west neighbour, and the one below only its north neighbour.
    EXPECT_EQ(ShapeAt(level, 2, 1), 14);
    EXPECT_EQ(ShapeAt(level, 1, 2), 15);
}

TEST(ClassifyWallShapes, FullGridGivesCornersBordersAndInside) {
    Level level = Empty();
    for (Block& block : level.Grid) block.Shape = 1;
    ClassifyWallShapes(level);
    // Sides beyond the grid count as empty. The top left corner thus has only east and south and
    // gets 6, while the rest of the top row lacks only north and gets 9.
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            const bool top = y == 1, bottom = y == GridSize, left = x == 1, right = x == GridSize;
            uint8_t expected = 16;
            if (top && left)
                expected = 6;
            else if (top && right)
                expected = 7;
            else if (bottom && left)
                expected = 4;
            else if (bottom && right)
                expected = 5;
            else if (top)
                expected = 9;
            else if (bottom)
                expected = 11;
            else if (left)
                expected = 8;
            else if (right)
                expected = 10;
            ASSERT_EQ(ShapeAt(level, x, y), expected) << x << "," << y;
        }
    }
}

TEST(ClassifyWallShapes, DoorsKeepTheirShapeAndCountAsNeighbours) {
    for (uint8_t door = 25; door <= 30; ++door) {
        Level level = Empty();
        for (int y = 9; y <= 11; ++y)
            for (int x = 9; x <= 11; ++x) Put(level, x, y);
        SetBlockField(level, BlockField::Object, door, 10, 10);
        // All four sides are filled, so classifying this cell would give 16; a remaining 3 proves
        // that it was skipped.
        Put(level, 10, 10, 3);
        ClassifyWallShapes(level);
        EXPECT_EQ(ShapeAt(level, 10, 10), 3) << int(door);
        EXPECT_EQ(ShapeAt(level, 10, 9), 9);  // its south neighbour is the door
    }
}

TEST(ClassifyWallShapes, TeleportersButtonsAndEndBlocksAreReclassified) {
    // These codes lie just outside the door range on both sides. The stale 2 must become 12, as
    // the only neighbour is to the east.
    for (uint8_t object : {24, 31, 32, 33, 34, 35}) {
        Level level = Empty();
        Put(level, 5, 5, 2);
        Put(level, 6, 5);
        SetBlockField(level, BlockField::Object, object, 5, 5);
        ClassifyWallShapes(level);
        EXPECT_EQ(ShapeAt(level, 5, 5), 12) << int(object);
    }
    Level level = Empty();
    Put(level, 5, 5, 2);
    // An entity does not protect the shape either: the stale 2 becomes 1.
    SetBlockField(level, BlockField::Entity, 16, 5, 5);
    ClassifyWallShapes(level);
    EXPECT_EQ(ShapeAt(level, 5, 5), 1);
}

TEST(ClassifyWallShapes, EmptyCellsStayEmpty) {
    Level level = Empty();
    for (const auto& [x, y] : {std::pair{4, 3}, {3, 4}, {5, 4}, {4, 5}}) Put(level, x, y);
    SetBlockField(level, BlockField::Object, 25, 4, 4);  // even a door code on an empty cell
    ClassifyWallShapes(level);
    EXPECT_EQ(ShapeAt(level, 4, 4), 0);
    // The only cell beside this one that could count is the empty one with the door code, so 1
    // shows that an object alone makes no neighbour.
    EXPECT_EQ(ShapeAt(level, 4, 3), 1);
}

TEST(ClassifyWallShapes, SecondPassChangesNothing) {
    // The fixed seed gives the same grid in every run, so a failure can be repeated.
    std::mt19937 random(1234);
    Level level = Empty();
    for (Block& block : level.Grid) {
        // Mixes empty cells with stale codes up to 16. About one cell in ten then gets an object
        // from 25 to 35, covering doors and objects that are reclassified.
        block.Shape = random() % 3 ? static_cast<uint8_t>(random() % 17) : 0;
        if (random() % 10 == 0) block.Object = static_cast<uint8_t>(25 + random() % 11);
    }
    ClassifyWallShapes(level);
    const Level once = level;
    ClassifyWallShapes(level);
    // Codes depend only on which neighbours are filled, and the pass neither fills nor empties a
    // cell, so a second run must find the same patterns.
    EXPECT_EQ(level, once);
    for (const Block& block : level.Grid) EXPECT_LE(block.Shape, 16);
}

}  // namespace
}  // namespace tavrok
