/*
 * Checks the map brushes written for single grid positions, such as room shells, door and
 * teleporter frames, cages and liquid pits. A test typically lays a picture on the grid, adjusts
 * the style, calls a writer and compares the text from Take with boxes built by BoxText, so the
 * order of the boxes matters as much as their sizes. Position (x, y) covers 150 units from 150 * x
 * and 150 * y, with y growing southward. Take empties the text, so a second writer call in the
 * same test is checked on its own.
 */
#include "BlockGeometry.h"

#include <gtest/gtest.h>

#include "Architecture.h"
#include "ConverterTestSupport.h"
#include "MapReader.h"

namespace tavrok {
namespace {

using test::BoxText;

// GoogleTest builds a new fixture for each test, so changed styles, blocks and random draws don't
// carry over to the next one. The generator starts from seed 1, which makes the drawn wall
// textures repeatable.
struct BlockGeometryTest : ::testing::Test {
    test::TestConversion t;
};

// The slabs lie inside the block's square, the floor from 0 to 15 and the ceiling from 175 to 190,
// while the walls are 15 thick and stand just outside it: the north wall runs from y 135 to the
// block's edge at 150. The walls reach up to the ceiling's upper side.
TEST_F(BlockGeometryTest, LoneBlockGetsFloorCeilingAndFourWallsInOrder) {
    test::Picture(t.level, {"#"});
    WriteRoomShell(t.run, 1, 1, WithFloor::Yes, WithCeiling::Yes);
    EXPECT_EQ(t.Take(), BoxText(150, 150, 0, 300, 300, 15, "cop1_1") +
                            BoxText(150, 150, 175, 300, 300, 190, "cop1_1") +
                            BoxText(150, 135, 0, 300, 150, 190, "cop1_1") +  // north
                            BoxText(135, 150, 0, 150, 300, 190, "cop1_1") +  // west
                            BoxText(300, 150, 0, 315, 300, 190, "cop1_1") +  // east
                            BoxText(150, 300, 0, 300, 315, 190, "cop1_1"));  // south
}

// Variant counts from 1, so 2 picks the second name of a texture slot. Slot 0 serves the floor and
// slot 1 the ceiling.
TEST_F(BlockGeometryTest, TexturesComeFromTheBlocksVariant) {
    test::Picture(t.level, {"#"}, 5, 5);
    t.block(5, 5).Variant = 2;
    auto& textures = t.style().StyleTextures;
    textures[0] = {"floor1", "floor2", "floor3"};
    textures[1] = {"ceil1", "ceil2", "ceil3"};
    WriteFloor(t.run, 5, 5);
    WriteCeiling(t.run, 5, 5);
    EXPECT_EQ(t.Take(), BoxText(750, 750, 0, 900, 900, 15, "floor2") +
                            BoxText(750, 750, 175, 900, 900, 190, "ceil2"));
}

// Blocks lie at (10, 10), (11, 10) and (10, 11). A side shared by two blocks stays open so that
// their rooms join. The walls that remain keep the order north, west, east, south.
TEST_F(BlockGeometryTest, WallsOnlyTowardPositionsWithoutBlock) {
    test::Picture(t.level, {"##", "#."}, 10, 10);
    WriteWalls(t.run, 10, 10);  // blocks east and south
    EXPECT_EQ(t.Take(), BoxText(1500, 1485, 0, 1650, 1500, 190, "cop1_1") +
                            BoxText(1485, 1500, 0, 1500, 1650, 190, "cop1_1"));
    WriteWalls(t.run, 11, 10);  // block west only
    EXPECT_EQ(t.Take(), BoxText(1650, 1485, 0, 1800, 1500, 190, "cop1_1") +
                            BoxText(1800, 1500, 0, 1815, 1650, 190, "cop1_1") +
                            BoxText(1650, 1650, 0, 1800, 1665, 190, "cop1_1"));
}

// For a door the symbol decides, not the neighbours: a wall is written toward a block, and the
// passage stays open toward an empty position.
TEST_F(BlockGeometryTest, DoorsCloseTheirSidesAndOpenTheirPassageWhateverLiesThere) {
    // East-west door with blocks north and south and nothing west or east.
    test::Picture(t.level, {".#.", ".-.", ".#."}, 1, 1);
    WriteWalls(t.run, 2, 2);
    EXPECT_EQ(t.Take(), BoxText(300, 285, 0, 450, 300, 190, "cop1_1") +
                            BoxText(300, 450, 0, 450, 465, 190, "cop1_1"));
    // North-south door with blocks west and east and nothing north or south.
    test::Picture(t.level, {"...", "#|#", "..."}, 1, 1);
    WriteWalls(t.run, 2, 2);
    EXPECT_EQ(t.Take(), BoxText(285, 300, 0, 300, 450, 190, "cop1_1") +
                            BoxText(450, 300, 0, 465, 450, 190, "cop1_1"));
}

// Each call writes four walls, so 500 calls give 2000. A box names its texture on six face lines,
// hence the division by 6. The standard deviation of the share is about 0.011, so a tolerance of
// 0.04 leaves room for chance but not for a rate such as 0.5.
TEST_F(BlockGeometryTest, AboutFourWallsInTenCarryTheSecondTexture) {
    // All three variants get the same name, so the count doesn't depend on the block's variant.
    t.style().StyleTextures[3] = {"second", "second", "second"};
    test::Picture(t.level, {"#"}, 25, 25);
    for (int i = 0; i < 500; ++i) WriteWalls(t.run, 25, 25);
    const std::string text = t.Take();
    // Moving pos on by one after a hit keeps find from returning the same hit forever.
    std::size_t second = 0, pos = 0;
    while ((pos = text.find(" second ", pos)) != std::string::npos) ++second, ++pos;
    const double share = static_cast<double>(second / 6) / 2000.0;
    EXPECT_NEAR(share, 0.4, 0.04);
}

// The door at (10, 20) covers x 1500 to 1650, and its lintel of 26 units lies around the middle,
// 1575: from 1562 to 1588, or -2238 to -2212 after the shift by 3800. The numbers are spelled out
// so that the face format is also checked without BoxText.
TEST_F(BlockGeometryTest, EastWestDoorLintelFromTheEdgeCase) {
    test::Picture(t.level, {"#-#"}, 9, 20);
    WriteDoorFrame(t.run, 10, 20);
    const auto lines = test::SplitLines(t.Take());
    // A box takes eight lines: a brace, six faces and a brace.
    const std::vector<std::string> lintel(lines.begin(), lines.begin() + 8);
    EXPECT_EQ(
        lintel,
        (std::vector<std::string>{
            "{", "( -2238 -650 175 ) ( -2212 -650 175 ) ( -2212 -800 175 ) cop1_1 0 0 0 1.0 1.0",
            "( -2212 -650 175 ) ( -2212 -650 150 ) ( -2212 -800 150 ) cop1_1 0 0 0 1.0 1.0",
            "( -2212 -650 150 ) ( -2238 -650 150 ) ( -2238 -800 150 ) cop1_1 0 0 0 1.0 1.0",
            "( -2238 -650 150 ) ( -2238 -650 175 ) ( -2238 -800 175 ) cop1_1 0 0 0 1.0 1.0",
            "( -2238 -800 175 ) ( -2212 -800 175 ) ( -2212 -800 150 ) cop1_1 0 0 0 1.0 1.0",
            "( -2238 -650 175 ) ( -2238 -650 150 ) ( -2212 -650 150 ) cop1_1 0 0 0 1.0 1.0", "}"}));
    EXPECT_EQ(lines.size(), 3u * 8u);  // lintel and two jambs, no key panels
}

// The panels are 30 thick against the jambs' 26, so they stand out by 2 on both faces of the
// frame. They come last, the one with the higher y first.
TEST_F(BlockGeometryTest, GoldDoorKeyPanelsFollowTheJambs) {
    test::Picture(t.level, {"#g#"}, 9, 20);
    WriteDoorFrame(t.run, 10, 20);
    const std::string frame = t.Take();
    const std::string panel1 =
        BoxText(1560, 3120, 60, 1590, 3150, 90, "key02_1", "22 0 0 0.9375 0.9375");
    const std::string panel2 =
        BoxText(1560, 3000, 60, 1590, 3030, 90, "key02_1", "22 0 0 0.9375 0.9375");
    EXPECT_TRUE(
        frame.ends_with(BoxText(1562, 3120, 15, 1588, 3150, 152, "cop1_1") + panel1 + panel2));
    // The first panel's top face as plain numbers: x 1560 becomes -2240 and y 3150 becomes -650.
    EXPECT_NE(frame.find("( -2240 -650 90 ) ( -2210 -650 90 ) ( -2210 -680 90 ) key02_1 22 0 0 "
                         "0.9375 0.9375\r\n"),
              std::string::npos);
}

// The frame turns with the door: the jambs stand at the west and east ends, and the thickness lies
// along y around the middle, 525. As in the other direction, jambs are written from the lower
// coordinate up and key panels from the higher one down.
TEST_F(BlockGeometryTest, NorthSouthSilverDoorFrame) {
    t.style().Theme = 5;
    test::Picture(t.level, {"#", "S", "#"}, 2, 2);
    WriteDoorFrame(t.run, 2, 3);
    EXPECT_EQ(t.Take(), BoxText(300, 512, 150, 450, 538, 175, "cop1_1") +
                            BoxText(300, 512, 15, 330, 538, 152, "cop1_1") +
                            BoxText(420, 512, 15, 450, 538, 152, "cop1_1") +
                            BoxText(420, 510, 60, 450, 540, 90, "key01_1", "22 0 0 0.9375 0.9375") +
                            BoxText(300, 510, 60, 330, 540, 90, "key01_1", "22 0 0 0.9375 0.9375"));
}

// The lintel runs from 150 up to the ceiling. At 150 it would have no height, and below that its
// top would lie under its bottom; at 151 it appears, one unit high. The jambs reach 152 even under
// the lower ceilings.
TEST_F(BlockGeometryTest, LowCeilingLeavesTheInvertedLintelOut) {
    for (uint16_t h : {130, 149, 150}) {
        t.style().CeilingHeight = h;
        test::Picture(t.level, {"#-#"}, 1, 1);
        WriteDoorFrame(t.run, 2, 1);
        EXPECT_EQ(t.Take(), BoxText(362, 150, 15, 388, 180, 152, "cop1_1") +
                                BoxText(362, 270, 15, 388, 300, 152, "cop1_1"))
            << "ceiling " << h;
    }
    t.style().CeilingHeight = 151;
    WriteDoorFrame(t.run, 2, 1);
    EXPECT_TRUE(t.Take().starts_with(BoxText(362, 150, 150, 388, 300, 151, "cop1_1")));
}

TEST_F(BlockGeometryTest, OtherBlocksHaveNoDoorFrame) {
    test::Picture(t.level, {"#t"}, 1, 1);
    WriteDoorFrame(t.run, 1, 1);
    WriteDoorFrame(t.run, 2, 1);
    EXPECT_EQ(t.Take(), "");
}

// Two posts, a sill and a top bar surround the *teleport pane. The sill and the top bar run the
// full width of 70, from 190 to 260, and so share the corners with the posts. For 'T' the roles of
// x and y are swapped.
TEST_F(BlockGeometryTest, TeleporterFramesBothWays) {
    t.style().Theme = 3;
    test::Picture(t.level, {"tT"}, 1, 1);
    WriteTeleporterFrame(t.run, 1, 1);
    EXPECT_EQ(t.Take(), BoxText(190, 218, 20, 200, 232, 160, "COP2_3") +
                            BoxText(250, 218, 20, 260, 232, 160, "COP2_3") +
                            BoxText(190, 218, 20, 260, 232, 30, "COP2_3") +
                            BoxText(190, 218, 150, 260, 232, 160, "COP2_3") +
                            BoxText(200, 218, 30, 250, 232, 150, "*teleport"));
    WriteTeleporterFrame(t.run, 2, 1);
    EXPECT_EQ(t.Take(), BoxText(368, 190, 20, 382, 200, 160, "COP2_3") +
                            BoxText(368, 250, 20, 382, 260, 160, "COP2_3") +
                            BoxText(368, 190, 20, 382, 260, 30, "COP2_3") +
                            BoxText(368, 190, 150, 382, 260, 160, "COP2_3") +
                            BoxText(368, 200, 30, 382, 250, 150, "*teleport"));
}

// No picture is laid, so neither piece depends on a block being there. The housing follows the
// ceiling: at height 200 its plate fills 190 to 200 and the smaller box 184 to 195.
TEST_F(BlockGeometryTest, ShooterHousingAndStartPad) {
    t.style().CeilingHeight = 200;
    WriteShooterHousing(t.run, 2, 3);
    WriteStartPad(t.run, 2, 3);
    EXPECT_EQ(t.Take(), BoxText(359, 509, 190, 391, 541, 200, "COP1_1") +
                            BoxText(370, 520, 184, 380, 530, 195, "COP1_1") +
                            BoxText(343, 493, -49, 407, 557, 20, "COP3_4"));
}

// The position looked at is the one in row - 1. From row 1 that is row 0, which has to count as
// having no block.
TEST_F(BlockGeometryTest, WindowNeedsABlockNorth) {
    test::Picture(t.level, {"#", "v", "v"}, 4, 1);
    WriteArchitecture(t.run, 4, 1 + 1);
    EXPECT_EQ(t.Take(), BoxText(750, 343, 50, 751, 407, 114, "window1_2"));
    test::Picture(t.level, {"v"}, 8, 8);
    WriteArchitecture(t.run, 8, 8);
    EXPECT_EQ(t.Take(), "");
    WriteWindow(t.run, 4, 1);  // north of row 1 is off the grid
    EXPECT_EQ(t.Take(), "");
}

// The column is 32 square around the block's centre and, like the walls, reaches from 0 to 190. A
// cage is six posts, 10 square and 25 apart, starting at the block's edge: from 150 the last
// begins at 150 + 5 * 25 = 275 and ends at 285, still inside the block.
TEST_F(BlockGeometryTest, ColumnAndCages) {
    test::Picture(t.level, {"cxy"}, 1, 1);
    WriteArchitecture(t.run, 1, 1);
    EXPECT_EQ(t.Take(), BoxText(209, 209, 0, 241, 241, 190, "column01_3"));
    WriteArchitecture(t.run, 2, 1);  // north-south row of posts
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        expected += BoxText(375, 150 + 25 * i, 0, 385, 160 + 25 * i, 190, "column01_4");
    }
    EXPECT_EQ(t.Take(), expected);
    t.style().Theme = 4;
    WriteArchitecture(t.run, 3, 1);  // east-west row
    expected.clear();
    for (int i = 0; i < 6; ++i) {
        expected += BoxText(450 + 25 * i, 225, 0, 460 + 25 * i, 235, 190, "column1_2");
    }
    EXPECT_EQ(t.Take(), expected);
}

TEST_F(BlockGeometryTest, CageTextureByTheme) {
    const std::pair<uint8_t, std::string> cases[] = {
        {0, "column01_4"}, {1, "column01_4"}, {2, "column01_3"}, {3, "column1_4"},
        {4, "column1_2"},  {5, "comp1_4"},    {6, "comp1_4"}};
    test::Picture(t.level, {"x"}, 1, 1);
    for (const auto& [theme, texture] : cases) {
        t.style().Theme = theme;
        WriteCage(t.run, 1, 1);
        EXPECT_NE(t.Take().find(" " + texture + " 0 0 0 1.0 1.0"), std::string::npos)
            << "theme " << int(theme);
    }
}

// The pit takes the floor's place, and its liquid ends at 12, 3 below a floor's top of 15. Pit
// walls follow another rule than room walls: the block to the north leaves the room open but still
// needs a pit wall, while the lava to the west lets the two pits join.
TEST_F(BlockGeometryTest, LiquidPitWithShellAndWallsTowardDryNeighbours) {
    // Water at (2,2): a normal block north, lava west, nothing east or south.
    test::Picture(t.level, {".#.", "lw.", "..."}, 1, 1);
    WriteArchitecture(t.run, 2, 2);
    const std::string f = "cop1_1";
    EXPECT_EQ(t.Take(), BoxText(300, 300, 175, 450, 450, 190, f) +      // ceiling, no floor
                            BoxText(450, 300, 0, 465, 450, 190, f) +    // east wall
                            BoxText(300, 450, 0, 450, 465, 190, f) +    // south wall
                            BoxText(300, 300, -50, 450, 450, -45, f) +  // pit bottom
                            BoxText(300, 300, -45, 450, 450, 12, "*water2") +
                            BoxText(300, 285, -50, 450, 300, 15, f) +  // pit wall north
                            BoxText(300, 450, -50, 450, 465, 15, f) +  // south
                            BoxText(450, 300, -50, 465, 450, 15, f));  // east; none toward lava
}

// WriteLiquidPit is called directly, so it also meets a code such as that of 'b'. A lone position
// has no liquid neighbour, which is why all four pit walls appear.
TEST_F(BlockGeometryTest, LiquidByCodeAndWaterForCodesWithoutLiquid) {
    const std::pair<char, std::string> cases[] = {
        {'w', "*water2"}, {'l', "*lava1"}, {'m', "*slime1"}, {'b', "*water2"}};
    for (const auto& [symbol, liquid] : cases) {
        test::Picture(t.level, {std::string(1, symbol)}, 7, 7);
        WriteLiquidPit(t.run, 7, 7);
        const auto lines = test::SplitLines(t.Take());
        ASSERT_EQ(lines.size(), 6u * 8u) << symbol;  // bottom, liquid, four walls
        // Index 8 is the opening brace of the second box, the liquid, so 9 is its first face.
        EXPECT_TRUE(lines[9].ends_with(" " + liquid + " 0 0 0 1.0 1.0")) << lines[9];
    }
}

}  // namespace
}  // namespace tavrok
