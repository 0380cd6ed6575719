// Every generated level whose blocks form rooms, with doors only between blocks, converts into
// a map whose brushes are real boxes and whose inside cannot reach the void.
#include <gtest/gtest.h>

#include "ConverterTestSupport.h"
#include "GridPasses.h"
#include "LevelPicture.h"
#include "MapReader.h"
#include "SealCheck.h"

namespace tavrok {
namespace {

// column and row say where in the grid the picture's first character goes. Cases that leave out
// the last fields get a ceiling of 175 and theme 1.
struct SealCase {
    std::string name;
    std::vector<std::string> picture;
    int column = 1, row = 1;
    uint16_t ceiling = 175;
    uint8_t theme = 1;
};

// Lets the test framework print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const SealCase& c) { return os << c.name; }

// A closed ring along the edge of a 50 by 50 grid, with nothing placed inside it.
std::vector<std::string> Border() {
    std::vector<std::string> rows(50, "#" + std::string(48, '.') + "#");
    rows.front() = rows.back() = std::string(50, '#');
    return rows;
}

// Several positions push a picture against the edge of the grid, where a block has no neighbour to
// close it off: two characters from column 49 reach column 50. When adding a case, keep the
// picture within the grid and have blocks on both sides of a door, since a door opens its passage
// regardless.
const SealCase SealCases[] = {
    {"SingleBlockTopLeft", {"#"}},
    {"SingleBlockBottomRight", {"#"}, 50, 50},
    {"SingleBlockMiddle", {"P"}, 25, 25},
    {"CorridorEastWest", {"P######X"}, 20, 3},
    {"CorridorNorthSouth", {"P", "#", "#", "#", "M"}, 50, 1},
    {"LShape", {"P...", "#...", "####"}, 4, 4},
    {"UShape", {"#..#", "#..#", "#..#", "####"}, 10, 30},
    {"DiagonalTouches", {"#..", ".#.", "..#"}, 5, 5},
    {"CheckerBoard", {"#.#.#", ".#.#.", "#.#.#"}, 1, 48},
    {"GridBorderRing", Border()},
    {"GridBorderCorners", {"##", "#."}, 49, 49},
    {"LiquidPitsBesideWalls", {"wlm#", "####", "w..l"}, 1, 1},
    {"LiquidPool", {"wwww", "wllw", "wmmw", "####"}, 45, 20},
    {"LiquidAtGridEdge", {"b#", "w#"}, 49, 1},
    {"DoorsBetweenRooms", {"###.###", "###-###", ".#...#.", ".|...G.", ".#...#.", ".#g#s#."}, 8, 8},
    {"GoldAndSilverDoorsInCorridor",
     {"#g#s#-#", "......G", "......#", "......S", "......#"},
     2,
     40},
    {"Architecture", {"cxye", "v#h#", "k#t#", "#TBP", "AILH"}, 20, 20},
    {"ArchitectureLowCeiling", {"#-#c", "v#hk", "#|##", "w###"}, 30, 30, 130, 5},
    {"ArchitectureHighCeiling", {"#-#c", "v#hk", "#|##", "ywx#"}, 3, 44, 400, 3},
    {"EveryThemeRoom", {"#####", "#Pxc#", "#g#G#", "#####"}, 12, 12, 175, 0},
};

struct SealTest : ::testing::TestWithParam<SealCase> {};

TEST_P(SealTest, ConvertedLevelIsSealed) {
    const SealCase& c = GetParam();
    // The conversion draws on a random source, so a layout is tried with three seeds; a message
    // therefore names the seed as well as the case.
    for (uint32_t seed : {1u, 2u, 3u}) {
        test::TestConversion t(seed);
        // The same height goes to InsidePlaces below. If the two differed, the air boxes would not
        // end at the ceiling that was really written.
        t.style().CeilingHeight = c.ceiling;
        t.style().Theme = c.theme;
        test::Picture(t.level, c.picture, c.column, c.row);
        // Teleporters send to the picture's first block.
        for (int y = 1; y <= GridSize; ++y) {
            for (int x = 1; x <= GridSize; ++x) {
                Block& block = t.block(x, y);
                if (block.Object == 31 || block.Object == 32) {
                    block.TargetX = static_cast<uint8_t>(c.column);
                    block.TargetY = static_cast<uint8_t>(c.row);
                }
            }
        }
        AddMessage(t.level, c.column, c.row, 1, "hello");
        WriteMap(t.run);
        const std::string text = t.Take();
        test::MapFile map;
        ASSERT_NO_THROW(map = test::ReadMap(text)) << c.name;
        ASSERT_EQ(map.entities.at(0).Classname(), "worldspawn");
        for (const auto& entity : map.entities) {
            for (const auto& brush : entity.brushes) {
                // Checked here, before CheckSeal calls ToBox itself, so that a bad brush is
                // reported with its line. The loop also covers brushes of later entities, which
                // CheckSeal does not look at.
                ASSERT_NO_THROW(brush.ToBox()) << c.name << " line " << brush.line;
            }
        }
        const auto inside = test::InsidePlaces(t.level, map, c.ceiling);
        // With no places to check, CheckSeal reports a sealed map, and the test would pass without
        // having tested anything.
        ASSERT_FALSE(inside.empty());
        const auto report = test::CheckSeal(map, inside);
        EXPECT_TRUE(report.sealed) << c.name << " seed " << seed << ": "
                                   << (report.leaks.empty() ? "" : report.leaks.front());
    }
}

// The case name becomes part of the test name, so it must be unique in the list and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(GeneratedLevels, SealTest, ::testing::ValuesIn(SealCases),
                         [](const ::testing::TestParamInfo<SealCase>& p) { return p.param.name; });

// The check itself finds leaks: a wall left out, a door whose passage leads into the solid
// outside (the door opens its passage whatever lies there), a monster on a position without
// a block.
TEST(SealCheck, FindsLeaks) {
    {
        test::TestConversion t;
        test::Picture(t.level, {"###"}, 5, 5);
        WriteMap(t.run);
        auto map = test::ReadMap(t.Take());
        const auto inside = test::InsidePlaces(t.level, map, 175);
        // Sealed before the wall is removed, so the leak found afterwards comes from that one
        // change.
        ASSERT_TRUE(test::CheckSeal(map, inside).sealed);
        // The index depends on the order in which WriteMap writes the world's brushes; if that
        // order changes, this number has to follow.
        map.entities[0].brushes.erase(map.entities[0].brushes.begin() + 2);  // first north wall
        const auto report = test::CheckSeal(map, inside);
        EXPECT_FALSE(report.sealed);
        EXPECT_EQ(report.leaks.front(), "air of block 5,5");
    }
    {
        test::TestConversion t;
        // The door stands at 5,5 with a block on one side only, so the other end of its passage
        // opens to the void.
        test::Picture(t.level, {"-#"}, 5, 5);
        WriteMap(t.run);
        const auto map = test::ReadMap(t.Take());
        EXPECT_FALSE(test::CheckSeal(map, test::InsidePlaces(t.level, map, 175)).sealed);
    }
    {
        test::TestConversion t;
        test::Picture(t.level, {"#"}, 5, 5);
        // 7,7 keeps Shape 0, so InsidePlaces lists no air for it, but the monster's origin is
        // still a place to check.
        t.block(7, 7).Entity = 3;
        WriteMap(t.run);
        const auto map = test::ReadMap(t.Take());
        const auto report = test::CheckSeal(map, test::InsidePlaces(t.level, map, 175));
        // Exactly one leak: the closed block at 5,5 must not be blamed for the monster outside.
        // The name is compared by its start because the entity's line number follows it.
        ASSERT_EQ(report.leaks.size(), 1u);
        EXPECT_TRUE(report.leaks.front().starts_with("monster_army")) << report.leaks.front();
    }
}

}  // namespace
}  // namespace tavrok
