/*
 * Checks the grid of a Level: its default blocks, and reading and writing single block bytes by
 * field code and position. The FieldCases table pairs each code with a Block member, so the tests
 * can compare what SetBlockField and GetBlockField do with the byte itself. Positions are column
 * then row, both from 1 to GridSize, and lie row by row in Level::Grid. Tests of calls that must
 * change nothing keep a copy of the level and compare it afterwards.
 */
#include "core/Level.h"

#include <gtest/gtest.h>

#include <set>

namespace tavrok {
namespace {

struct FieldCase {
    BlockField field;
    // A pointer to member, so one loop can reach a different byte of a Block for each case.
    // Reserved11 and Reserved12 have no code and so no row in the table.
    uint8_t Block::*member;
};

// Every assigned code and the block byte it names.
const FieldCase FieldCases[] = {
    {BlockField::Shape, &Block::Shape},       {BlockField::Light, &Block::Light},
    {BlockField::Sound, &Block::Sound},       {BlockField::Object, &Block::Object},
    {BlockField::Entity, &Block::Entity},     {BlockField::Architecture, &Block::Architecture},
    {BlockField::Baddie, &Block::Baddie},     {BlockField::Angle, &Block::Angle},
    {BlockField::TargetX, &Block::TargetX},   {BlockField::TargetY, &Block::TargetY},
    {BlockField::Variant, &Block::Variant},   {BlockField::Plugin, &Block::Plugin},
    {BlockField::IsTarget, &Block::IsTarget},
};

Level ClearedLevel() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    return level;
}

TEST(ClearGrid, SetsEveryBlockToTheDefaults) {
    Level level(EditorMessageSlots);
    // Members not named here take the defaults of Block. Both reserved bytes get other values, so
    // clearing must reset them as well.
    for (Block& block : level.Grid) block = Block{.Shape = 9, .Reserved11 = 7, .Reserved12 = 3};
    level.LevelName = "Kept";
    AddMessage(level, 2, 2, 1, "kept too");
    ClearGrid(level);
    for (int y = 1; y <= GridSize; ++y) {
        for (int x = 1; x <= GridSize; ++x) {
            const Block& block = BlockAt(level, x, y);
            EXPECT_EQ(block.Shape, 0);
            EXPECT_EQ(block.Angle, 1);
            EXPECT_EQ(block.Variant, 1);
            EXPECT_EQ(block.Plugin, 0);
            EXPECT_EQ(block.IsTarget, 0);
            EXPECT_EQ(block.Reserved11, 0);
            EXPECT_EQ(block.Reserved12, 128);
        }
    }
    // Clearing concerns the grid alone; the name and the messages stay.
    EXPECT_EQ(level.LevelName, "Kept");
    EXPECT_EQ(FindMessage(level, 2, 2), "kept too");
}

TEST(BlockField, EachAssignedCodeReadsAndWritesItsOwnByte) {
    for (const FieldCase& c : FieldCases) {
        SCOPED_TRACE(static_cast<int>(c.field));
        Level level = ClearedLevel();
        // 0xA5 is none of the defaults 0, 1 and 128. Comparing the whole block afterwards also
        // catches a write that reaches a second byte.
        SetBlockField(level, c.field, 0xA5, 7, 9);
        Block expected{};
        expected.*c.member = 0xA5;
        EXPECT_EQ(BlockAt(level, 7, 9), expected);
        EXPECT_EQ(GetBlockField(level, c.field, 7, 9), 0xA5);
    }
}

TEST(BlockField, UnassignedCodesReadZeroAndChangeNothing) {
    std::set<int> assigned;
    for (const FieldCase& c : FieldCases) assigned.insert(static_cast<int>(c.field));
    // The set drops duplicates, so 13 also proves that no two rows of the table share a code. That
    // leaves 243 codes to try.
    ASSERT_EQ(assigned.size(), 13u);
    Level level = ClearedLevel();
    for (Block& block : level.Grid) block = Block{.Shape = 4, .Angle = 3, .Reserved11 = 9};
    const Level before = level;
    for (int code = 0; code < 256; ++code) {
        if (assigned.count(code)) continue;
        const auto field = static_cast<BlockField>(code);
        // The write comes before the read, so a code that reached some byte would read 77 instead
        // of 0.
        SetBlockField(level, field, 77, 5, 5);
        EXPECT_EQ(GetBlockField(level, field, 5, 5), 0) << "code " << code;
    }
    EXPECT_EQ(level, before);
}

TEST(BlockField, StoresTheLowByteOfAnyValue) {
    Level level = ClearedLevel();
    // The value is reduced modulo 256 and not limited to 255: 511 gives 255, -1 gives 255, 256
    // gives 0 and 300 gives 300 - 256 = 44.
    const std::pair<int, uint8_t> cases[] = {{0x1FF, 0xFF}, {-1, 0xFF}, {256, 0}, {300, 44}};
    for (const auto& [value, stored] : cases) {
        SetBlockField(level, BlockField::Light, value, 1, 1);
        EXPECT_EQ(GetBlockField(level, BlockField::Light, 1, 1), stored) << value;
    }
}

TEST(BlockField, GridPositionIsRowByRow) {
    Level level = ClearedLevel();
    SetBlockField(level, BlockField::Shape, 5, 3, 2);  // index (2 - 1) * 50 + 3 = 53
    // The index counts from 1 and the array from 0, so position 53 is Grid[52]. The last block is
    // (50 - 1) * 50 + 50 = 2500, stored in Grid[2499].
    EXPECT_EQ(level.Grid[52].Shape, 5);
    SetBlockField(level, BlockField::Shape, 6, 50, 50);
    EXPECT_EQ(level.Grid[2499].Shape, 6);
    SetBlockField(level, BlockField::Shape, 7, 1, 1);
    EXPECT_EQ(level.Grid[0].Shape, 7);
}

TEST(BlockField, OffTheGridReadsAnEmptyBlockAndIsNeverWritten) {
    Level level = ClearedLevel();
    for (Block& block : level.Grid) block.Shape = 1;
    const Level before = level;
    // Column and row must each be checked, not just the resulting index: 51, 1 would give index
    // 51, which is the block at 1, 2, and 2500, 1 would give the last block. The extreme integers
    // would overflow the index calculation, so the check has to come first.
    const std::pair<int, int> outside[] = {{0, 1},
                                           {1, 0},
                                           {51, 1},
                                           {1, 51},
                                           {0, 0},
                                           {51, 51},
                                           {-5, 20},
                                           {20, -5},
                                           {2500, 1},
                                           {1, 2500},
                                           {INT32_MIN, INT32_MAX}};
    for (const auto& [x, y] : outside) {
        EXPECT_FALSE(OnGrid(x, y));
        EXPECT_EQ(MutableBlockAt(level, x, y), nullptr);
        for (const FieldCase& c : FieldCases) {
            SetBlockField(level, c.field, 3, x, y);
            // Off the grid even Angle and Variant read 0, although a cleared block has 1 in both.
            EXPECT_EQ(GetBlockField(level, c.field, x, y), 0) << x << "," << y;
        }
    }
    EXPECT_EQ(level, before);
}

// The pointing block at 4, 4 holds the coordinates, and the block at 10, 12 holds the flag.
// Reading the flag therefore needs the target's position, and the target does not know who points
// at it.
TEST(BlockField, TargetFlagIsReadOnTheTargetedBlock) {
    Level level = ClearedLevel();
    SetBlockField(level, BlockField::TargetX, 10, 4, 4);
    SetBlockField(level, BlockField::TargetY, 12, 4, 4);
    SetBlockField(level, BlockField::IsTarget, 1, 10, 12);
    EXPECT_EQ(GetBlockField(level, BlockField::IsTarget, 10, 12), 1);
    EXPECT_EQ(GetBlockField(level, BlockField::TargetX, 10, 12), 0);
    EXPECT_EQ(GetBlockField(level, BlockField::TargetY, 10, 12), 0);
}

}  // namespace
}  // namespace tavrok
