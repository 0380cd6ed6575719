/*
 * Checks EvalPluginCondition, which takes a level, a mode, a block's column and row, and a
 * condition line, and tells whether the condition holds. The BLK keywords ask whether the
 * neighbour on one side is a block. The PLG keywords ask whether it carries the same plug-in, and
 * there the mode decides what is compared: nothing in mode 1, the Plugin field in mode 2,
 * Architecture in mode 3. Levels are built by LevelWith and then adjusted with SetBlockField.
 */
#include "PluginCondition.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tavrok {
namespace {

// The order must match NeighbourOf10x10, since one index picks from both arrays. West is column +
// 1 and east is column - 1.
constexpr std::array<const char*, 4> Sides{"NORTH", "SOUTH", "WEST", "EAST"};

// Where each compass word of the conditions looks from (10, 10): north is row + 1.
constexpr std::array<std::array<int, 2>, 4> NeighbourOf10x10{
    {{10, 11}, {10, 9}, {11, 10}, {9, 10}}};

// Marks each {column, row} pair as a block by giving it Shape 1; a place not listed counts as
// having no block.
Level LevelWith(std::initializer_list<std::array<int, 2>> blocks) {
    Level level(ConverterMessageSlots);
    for (const auto& [x, y] : blocks) SetBlockField(level, BlockField::Shape, 1, x, y);
    return level;
}

// Every ...BLK keyword against a level where only one of the four neighbours has a block.
TEST(PluginCondition, BlockKeywordsLookAtThePlugInCompassNeighbour) {
    // All 16 pairings of present and questioned side are tried. With the block at (11, 10),
    // %ONLYWESTBLK holds and %NOWESTBLK does not, while for the other three sides it is the
    // reverse.
    for (std::size_t present = 0; present < Sides.size(); ++present) {
        const auto [nx, ny] = NeighbourOf10x10[present];
        const Level level = LevelWith({{10, 10}, {nx, ny}});
        for (std::size_t side = 0; side < Sides.size(); ++side) {
            const std::string only = std::string("%ONLY") + Sides[side] + "BLK";
            const std::string no = std::string("%NO") + Sides[side] + "BLK";
            SCOPED_TRACE(only + " with a block at " + std::to_string(nx) + "," +
                         std::to_string(ny));
            EXPECT_EQ(EvalPluginCondition(level, 2, 10, 10, only), side == present);
            EXPECT_EQ(EvalPluginCondition(level, 2, 10, 10, no), side != present);
        }
    }
}

TEST(PluginCondition, NorthIsTheRowBelowInTheEditorsView) {
    const Level level = LevelWith({{5, 5}, {5, 6}});  // the editor's south neighbour
    // Mode 1 is used here on purpose unlike the test above: BLK keywords look at the real blocks
    // in this mode too, whereas PLG keywords do not.
    EXPECT_TRUE(EvalPluginCondition(level, 1, 5, 5, "%ONLYNORTHBLK"));
    EXPECT_FALSE(EvalPluginCondition(level, 1, 5, 5, "%ONLYSOUTHBLK"));
    EXPECT_TRUE(EvalPluginCondition(level, 1, 5, 5, "%NOSOUTHBLK"));
}

// Blocks (2, 1) and (1, 2) are the west and north neighbours of (1, 1), so a lookup in the wrong
// direction would find a block and fail the first two checks.
TEST(PluginCondition, OffTheGridThereIsNoBlock) {
    const Level level = LevelWith({{1, 1}, {2, 1}, {1, 2}, {50, 50}});
    EXPECT_TRUE(EvalPluginCondition(level, 2, 1, 1, "%NOSOUTHBLK"));  // row 0
    EXPECT_TRUE(EvalPluginCondition(level, 2, 1, 1, "%NOEASTBLK"));   // column 0
    EXPECT_TRUE(EvalPluginCondition(level, 2, 50, 50, "%NONORTHBLK"));
    EXPECT_TRUE(EvalPluginCondition(level, 2, 50, 50, "%NOWESTBLK"));
}

// A line that is not exactly a keyword sets no condition and therefore applies. Since the lone
// block makes the real ONLY keywords false, a true result shows that the line was not recognised,
// as with one extra blank.
TEST(PluginCondition, KeywordIsTheWholeLineInAnyLetterCase) {
    const Level level = LevelWith({{5, 5}});  // no neighbours: every ONLY...BLK fails
    struct Case {
        const char* line;
        bool applies;
    };
    const Case cases[] = {
        {"%ONLYNORTHBLK", false}, {"%onlynorthblk", false},
        {"%OnlyWestBlk", false},  {"%ONLYNORTHBLK ", true},
        {" %ONLYNORTHBLK", true}, {"%NORMAL", true},
        {"%normal", true},        {"", true},
        {"anything else", true},  {"%ONLYNORTH", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalPluginCondition(level, 2, 5, 5, c.line), c.applies) << '"' << c.line << '"';
}

// Mode 1 is the style's plug-in: every neighbour carries it, even off the grid.
TEST(PluginCondition, InStyleModeEveryNeighbourCarriesThePlugIn) {
    // The differing Plugin and Architecture values are there to be ignored. South and east of (1,
    // 1) are off the grid, and north has no block.
    Level level = LevelWith({{1, 1}, {2, 1}});
    SetBlockField(level, BlockField::Plugin, 4, 2, 1);
    SetBlockField(level, BlockField::Architecture, 3, 1, 1);
    for (const char* side : Sides) {
        EXPECT_TRUE(EvalPluginCondition(level, 1, 1, 1, std::string("%ONLY") + side + "PLG"));
        EXPECT_FALSE(EvalPluginCondition(level, 1, 1, 1, std::string("%NO") + side + "PLG"));
    }
}

TEST(PluginCondition, BlockModeComparesPlugInFieldsAndExtraModeArchitecture) {
    Level level = LevelWith({{10, 10}, {10, 11}, {10, 9}, {11, 10}});
    const auto set = [&](BlockField field, int value, int x, int y) {
        SetBlockField(level, field, value, x, y);
    };
    set(BlockField::Plugin, 3, 10, 10);
    set(BlockField::Plugin, 3, 10, 11);  // north: the same plug-in
    set(BlockField::Plugin, 5, 10, 9);   // south: another
    // west has plug-in 0; east has no block (value 0)
    EXPECT_TRUE(EvalPluginCondition(level, 2, 10, 10, "%ONLYNORTHPLG"));
    // A neighbour without a block, with plug-in 0 or with another plug-in all count as not
    // carrying plug-in 3.
    EXPECT_TRUE(EvalPluginCondition(level, 2, 10, 10, "%NOSOUTHPLG"));
    EXPECT_TRUE(EvalPluginCondition(level, 2, 10, 10, "%NOWESTPLG"));
    EXPECT_TRUE(EvalPluginCondition(level, 2, 10, 10, "%NOEASTPLG"));

    set(BlockField::Architecture, 3, 10, 10);
    set(BlockField::Architecture, 3, 11, 10);  // west: another extra block
    // Architecture 3 was set at (10, 10) and (11, 10) alone, so in mode 3 west matches, while
    // north fails despite sharing Plugin 3.
    EXPECT_TRUE(EvalPluginCondition(level, 3, 10, 10, "%ONLYWESTPLG"));
    EXPECT_FALSE(
        EvalPluginCondition(level, 3, 10, 10, "%ONLYNORTHPLG"));  // Plugin is not looked at
    EXPECT_TRUE(EvalPluginCondition(level, 3, 10, 10, "%NOSOUTHPLG"));
}

}  // namespace
}  // namespace tavrok
