/*
 * Checks the entities written for single grid positions, from actors, items and lights to doors,
 * buttons and traps. A test sets a block's codes directly or through a picture, calls a writer and
 * compares the text, including the order of keys and the blank that some origin lines carry before
 * the line end. Point entities sit as a rule at the block's centre, 150 * x + 75 - 3800, while
 * brush entities enclose boxes built with BoxText. Names of the form TRGx-y tie a trigger or
 * button to what it sets off, so both sides must form them alike.
 */
#include "Entities.h"

#include <gtest/gtest.h>

#include "ConverterTestSupport.h"
#include "EntityTables.h"

namespace tavrok {
namespace {

using test::BoxText;
using Lines = std::vector<std::string>;

// Where tests pick single lines, they count from the opening brace as 0, so 1 is the classname.
struct EntitiesTest : ::testing::Test {
    test::TestConversion t;
    Lines TakeLines() { return test::SplitLines(t.Take()); }
};

// Column 3 gives 3 * 150 + 75 - 3800 = -3275 and row 4 gives -3125. Angle code 2 is east, 0
// degrees in the map. The blank after the origin's closing quote is part of the expected text.
TEST_F(EntitiesTest, OgreFacingEast) {
    test::Picture(t.level, {"#"}, 3, 4);
    t.block(3, 4).Entity = 5;
    t.block(3, 4).Angle = 2;
    WriteActor(t.run, 3, 4);
    EXPECT_EQ(TakeLines(), (Lines{"{", "\"classname\" \"monster_ogre\"",
                                  "\"origin\" \"-3275 -3125 90\" ", "\"angle\" \"0\"", "}"}));
}

// Code 5 is covered by the test above. The two player starts sit at height 50, the monsters at 90.
TEST_F(EntitiesTest, ActorClassnamesHeightsAndAngles) {
    const std::pair<uint8_t, std::string> actors[] = {
        {1, "info_player_start"}, {2, "info_player_deathmatch"}, {3, "monster_army"},
        {4, "monster_dog"},       {6, "monster_knight"},         {7, "monster_zombie"},
        {8, "monster_wizard"},    {9, "monster_demon1"},         {10, "monster_shambler"},
        {11, "monster_enforcer"}, {12, "monster_hell_knight"},   {13, "monster_shalrath"},
        {14, "monster_tarbaby"}};
    // Indexed by the block's angle code, 1 to 4 for north, east, south and west. North is 270
    // because y grows southward. Entry 0 only fills the place.
    const int angles[] = {0, 270, 0, 90, 180};
    for (const auto& [code, classname] : actors) {
        t.block(1, 1).Entity = code;
        // Runs through the four directions: code 3 gets angle code 4 and faces 180, code 4 gets 1
        // and faces 270.
        t.block(1, 1).Angle = static_cast<uint8_t>(code % 4 + 1);
        WriteActor(t.run, 1, 1);
        const std::string z = code <= 2 ? "50" : "90";
        EXPECT_EQ(TakeLines(),
                  (Lines{"{", "\"classname\" \"" + classname + "\"",
                         "\"origin\" \"-3575 -3575 " + z + "\" ",
                         "\"angle\" \"" + std::to_string(angles[code % 4 + 1]) + "\"", "}"}));
    }
}

// With angle code 0 the angle line is missing, while the rest of the entity is still written.
TEST_F(EntitiesTest, CodesOutsideTheTablesWriteNothingOrLeaveTheAngleOut) {
    t.block(1, 1).Entity = 3;
    t.block(1, 1).Angle = 0;
    WriteActor(t.run, 1, 1);
    EXPECT_EQ(TakeLines(), (Lines{"{", "\"classname\" \"monster_army\"",
                                  "\"origin\" \"-3575 -3575 90\" ", "}"}));
    // The block starts afresh, so that it holds only codes just past the end of each table. Object
    // 25 is offered to both WriteItem and WriteHealth, which share that field: 1 to 5 are health
    // packs and 6 to 24 are items.
    t.block(1, 1) = Block{};
    t.block(1, 1).Entity = 15;
    t.block(1, 1).Light = 14;
    t.block(1, 1).Sound = 9;
    t.block(1, 1).Object = 25;
    WriteActor(t.run, 1, 1);
    WriteLight(t.run, 1, 1);
    WriteAmbientSound(t.run, 1, 1);
    WriteItem(t.run, 1, 1);
    WriteHealth(t.run, 1, 1);
    EXPECT_EQ(t.Take(), "");
}

// Codes 3 and 4 write two and three packs, spread around the centre by up to 25 in x and by 20 in
// y. In Quake, spawnflag 1 makes item_health the small pack and 2 the megahealth. A normal pack
// has the flag as 0 under code 2 and no such line under codes 3 and 4.
TEST_F(EntitiesTest, HealthPacks) {
    const std::pair<uint8_t, Lines> cases[] = {
        {1,
         {"{", "\"classname\" \"item_health\"", "\"spawnflags\" \"1\"",
          "\"origin\" \"-3275 -3125 50\"", "\"angle\" \"90\"", "}"}},
        {2,
         {"{", "\"classname\" \"item_health\"", "\"spawnflags\" \"0\"",
          "\"origin\" \"-3275 -3125 50\"", "\"angle\" \"90\"", "}"}},
        {3,
         {"{", "\"classname\" \"item_health\"", "\"spawnflags\" \"1\"",
          "\"origin\" \"-3300 -3145 50\"", "\"angle\" \"90\"", "}", "{",
          "\"classname\" \"item_health\"", "\"origin\" \"-3250 -3105 50\"", "\"angle\" \"90\"",
          "}"}},
        {4,
         {"{", "\"classname\" \"item_health\"", "\"origin\" \"-3300 -3145 50\"", "\"angle\" \"90\"",
          "}", "{", "\"classname\" \"item_health\"", "\"origin\" \"-3250 -3145 50\"",
          "\"angle\" \"90\"", "}", "{", "\"classname\" \"item_health\"",
          "\"origin\" \"-3275 -3105 50\"", "\"angle\" \"90\"", "}"}},
        {5,
         {"{", "\"classname\" \"item_health\"", "\"spawnflags\" \"2\"",
          "\"origin\" \"-3275 -3125 50\"", "\"angle\" \"90\"", "}"}},
    };
    for (const auto& [object, expected] : cases) {
        t.block(3, 4).Object = object;
        WriteHealth(t.run, 3, 4);
        EXPECT_EQ(TakeLines(), expected) << "object " << int(object);
    }
}

// The samples include both ends of the item range, 6 and 24. Items are placed at height 90, health
// packs at 50.
TEST_F(EntitiesTest, ItemsHaveNoAngleAndNoTrailingBlank) {
    const std::pair<uint8_t, std::string> cases[] = {
        {6, "item_shells"},      {10, "item_artifact_envirosuit"},
        {16, "item_armorInv"},   {17, "item_key2"},
        {18, "item_key1"},       {19, "weapon_supershotgun"},
        {24, "weapon_lightning"}};
    for (const auto& [object, classname] : cases) {
        t.block(2, 2).Object = object;
        WriteItem(t.run, 2, 2);
        EXPECT_EQ(TakeLines(), (Lines{"{", "\"classname\" \"" + classname + "\"",
                                      "\"origin\" \"-3425 -3425 90\"", "}"}));
    }
    // Walks the whole range, so that a code without a classname can't hide between the samples
    // above.
    for (uint8_t object = 6; object <= 24; ++object) {
        EXPECT_FALSE(ItemClassname(object).empty()) << int(object);
    }
}

// Codes 4, 5, 8 and 9 are left out because their style is drawn at random; the next test covers
// them.
TEST_F(EntitiesTest, LightsWithFixedStyles) {
    const std::tuple<uint8_t, std::string, int, int> cases[] = {
        {1, "light", 150, 0},         {2, "light", 200, 0},
        {3, "light", 350, 0},         {6, "light", 225, 9},
        {7, "light", 225, 4},         {10, "light_fluoro", 125, 0},
        {11, "light_fluoro", 325, 0}, {12, "light_fluorospark", 235, 10},
        {13, "light", 235, 11}};
    for (const auto& [code, classname, light, style] : cases) {
        t.block(3, 4).Light = code;
        WriteLight(t.run, 3, 4);
        EXPECT_EQ(
            TakeLines(),
            (Lines{"{", "\"classname\" \"" + classname + "\"", "\"origin\" \"-3275 -3125 120\" ",
                   "\"light\" \"" + std::to_string(light) + "\"",
                   "\"style\" \"" + std::to_string(style) + "\"", "\"angle\" \"90\"", "}"}));
    }
}

// Codes 4 and 5 choose evenly between styles 1 and 6, codes 8 and 9 among 3, 7 and 8. The sums of
// 600 rule out other styles. One standard deviation is about 12 draws, so the tolerances of 60 and
// 50 are more than four of them.
TEST_F(EntitiesTest, LightStylesAreDrawnForEachLight) {
    std::map<std::pair<int, int>, int> seen;  // (code, style) -> count
    Random random(7);
    for (uint8_t code : {4, 5, 8, 9}) {
        for (int i = 0; i < 600; ++i) {
            const auto kind = LightTable(code, random);
            ASSERT_TRUE(kind);
            ++seen[std::make_pair(int(code), kind->style)];
        }
    }
    // The map adds a pair that never came up with count 0, so it can be summed without a check.
    auto count = [&seen](int code, int style) { return seen[std::make_pair(code, style)]; };
    for (int code : {4, 5}) {
        EXPECT_EQ(count(code, 1) + count(code, 6), 600);
        EXPECT_NEAR(count(code, 6), 300, 60) << code;
    }
    for (int code : {8, 9}) {
        EXPECT_EQ(count(code, 3) + count(code, 7) + count(code, 8), 600);
        for (int style : {3, 7, 8}) EXPECT_NEAR(count(code, style), 200, 50);
    }
    test::Picture(t.level, {"#"}, 1, 1);
    t.block(1, 1).Light = 9;
    WriteLight(t.run, 1, 1);
    EXPECT_EQ(TakeLines()[1], "\"classname\" \"light_torch_small_walltorch\"");
}

// Code 7 is kept out of the table because each call draws one of two swamp sounds. Over 400 calls
// they should split evenly, and the tolerance of 40 is four standard deviations.
TEST_F(EntitiesTest, AmbientSounds) {
    const std::pair<uint8_t, std::string> cases[] = {
        {1, "ambient_drip"},        {2, "ambient_drone"},      {3, "ambient_comp_hum"},
        {4, "ambient_flouro_buzz"}, {5, "ambient_light_buzz"}, {6, "ambient_suck_wind"},
        {8, "ambient_thunder"}};
    for (const auto& [code, classname] : cases) {
        t.block(1, 2).Sound = code;
        WriteAmbientSound(t.run, 1, 2);
        EXPECT_EQ(TakeLines(), (Lines{"{", "\"classname\" \"" + classname + "\"",
                                      "\"origin\" \"-3575 -3425 75\" ", "\"angle\" \"90\"", "}"}));
    }
    std::map<std::string, int> frogs;
    t.block(1, 2).Sound = 7;
    for (int i = 0; i < 400; ++i) {
        WriteAmbientSound(t.run, 1, 2);
        ++frogs[TakeLines()[1]];
    }
    EXPECT_NEAR(frogs["\"classname\" \"ambient_swamp1\""], 200, 40);
    EXPECT_NEAR(frogs["\"classname\" \"ambient_swamp2\""], 200, 40);
}

// This entity has no angle line, but its origin line does end in a blank.
TEST_F(EntitiesTest, ExplosiveBox) {
    t.block(2, 1).Architecture = 2;
    WriteExplosiveBox(t.run, 2, 1);
    EXPECT_EQ(TakeLines(), (Lines{"{", "\"classname\" \"misc_explobox\"",
                                  "\"origin\" \"-3425 -3575 90\" ", "}"}));
}

// The leaves fill the opening between the jambs, 3030 to 3120, and meet at 3075; the first slides
// north (270), the second south (90). At 20 thick they fit within the frame's 26. The alignment's
// 844 fits 45 * 20 - 80 / 3 - 30 in whole numbers, with the row in the place the column takes in
// the next test.
TEST_F(EntitiesTest, EastWestDoorPairAtRowTwenty) {
    test::Picture(t.level, {"#-#"}, 9, 20);
    t.style().StyleTextures[4] = {"door1", "door2", "door3"};
    WriteDoorPair(t.run, 10, 20);
    const std::string alignment = "844 0 0 0.7031 0";
    auto leaf = [&](int angle, long y1, long y2) {
        return "{\r\n\"classname\" \"func_door\"\r\n\"wait\" \"3\"\r\n\"angle\" \"" +
               std::to_string(angle) + "\"\r\n\"speed\" \"60\"\r\n\"sounds\" \"1\"\r\n" +
               BoxText(1565, y1, 15, 1585, y2, 150, "door1", alignment) + "}\r\n";
    };
    EXPECT_EQ(t.Take(), leaf(270, 3030, 3075) + leaf(90, 3075, 3120));
}

// The leaves of a north-south door slide west (180) and east (0). A door that is a target is named
// after its own position, and both leaves carry the name, so that one trigger opens both. In
// Quake, spawnflag 16 on a door asks for the silver key and 8 for the gold one.
TEST_F(EntitiesTest, NorthSouthSilverDoorThatIsATarget) {
    t.style().Theme = 3;
    test::Picture(t.level, {"#", "S", "#"}, 7, 1);
    t.block(7, 2).IsTarget = 1;
    WriteDoorPair(t.run, 7, 2);
    const std::string alignment = "276 0 0 0.7031 0";  // 45*7 - 28/3 - 30
    auto leaf = [&](int angle, long x1, long x2) {
        return "{\r\n\"classname\" \"func_door\"\r\n\"wait\" \"3\"\r\n\"angle\" \"" +
               std::to_string(angle) +
               "\"\r\n\"speed\" \"60\"\r\n\"sounds\" \"4\"\r\n\"targetname\" \"TRG7-2\"\r\n"
               "\"spawnflags\" \"16\"\r\n" +
               BoxText(x1, 365, 15, x2, 385, 150, "DOOR01_2", alignment) + "}\r\n";
    };
    EXPECT_EQ(t.Take(), leaf(180, 1080, 1125) + leaf(0, 1125, 1170));
}

// The key flag stays 8 under each theme while the sound changes. The door is no target, so
// spawnflags follows sounds directly; a targetname line would push it from 6 to 7.
TEST_F(EntitiesTest, DoorSoundsAndKeyFlagsByThemeAndCode) {
    const std::pair<uint8_t, std::string> sounds[] = {{0, "1"}, {1, "1"}, {2, "3"}, {3, "4"},
                                                      {4, "3"}, {5, "2"}, {6, "2"}};
    test::Picture(t.level, {"#g#"}, 1, 1);
    for (const auto& [theme, value] : sounds) {
        t.style().Theme = theme;
        WriteDoorPair(t.run, 2, 1);
        const auto lines = TakeLines();
        EXPECT_EQ(lines[5], "\"sounds\" \"" + value + "\"") << int(theme);
        EXPECT_EQ(lines[6], "\"spawnflags\" \"8\"");
    }
}

// The trigger fills the opening of the teleporter's frame but begins at 20, so it takes in the
// sill as well as the pane. The destination is written along with it at the centre of (12, 7): 12
// * 150 + 75 - 3800 = -1925. Its angle comes from the teleporter's own block, where code 3 gives
// 90.
TEST_F(EntitiesTest, TeleporterWithTarget) {
    test::Picture(t.level, {"t", "T"}, 4, 4);
    t.block(4, 4).TargetX = 12;
    t.block(4, 4).TargetY = 7;
    t.block(4, 4).Angle = 3;
    WriteTeleporter(t.run, 4, 4);
    EXPECT_EQ(t.Take(), "{\r\n\"classname\" \"trigger_teleport\"\r\n\"target\" \"TRG12-7\"\r\n" +
                            BoxText(650, 668, 20, 700, 682, 150, "*teleport") +
                            "}\r\n{\r\n\"classname\" \"info_teleport_destination\"\r\n"
                            "\"origin\" \"-1925 -2675 50\" \r\n\"angle\" \"90\"\r\n"
                            "\"targetname\" \"TRG12-7\"\r\n}\r\n");
}

// An unset target is (0, 0), while the grid starts at 1. The destination is still written, at 75 -
// 3800 = -3725, under the same name the trigger uses.
TEST_F(EntitiesTest, TeleporterWithoutTargetSendsOutsideTheGrid) {
    test::Picture(t.level, {"T"}, 4, 4);
    WriteTeleporter(t.run, 4, 4);
    const auto lines = TakeLines();
    EXPECT_EQ(lines[2], "\"target\" \"TRG0-0\"");
    EXPECT_EQ(lines[14], "\"origin\" \"-3725 -3725 50\" ");
    EXPECT_EQ(lines[16], "\"targetname\" \"TRG0-0\"");
    EXPECT_EQ(lines[3], "{");
    EXPECT_EQ(lines[4],
              "( -3132 -3100 150 ) ( -3118 -3100 150 ) ( -3118 -3150 150 ) *teleport 0 0 "
              "0 1.0 1.0");
}

// A button goes on a side without a block, where a wall stands, and sits half inside it: 142 to
// 158 around the edge at 150. North is preferred, then west, east and south; the third picture is
// open to the east and south and gets east. With blocks on all four sides the button goes into the
// floor, with angle -2 for down. Otherwise the angle points into the wall, the way the button
// moves.
TEST_F(EntitiesTest, ButtonPlacesAndWaits) {
    struct Case {
        std::vector<std::string> picture;
        uint8_t object;
        std::string angle, wait;
        long x1, y1, z1, x2, y2, z2;  // relative to the block's corner
    };
    // The wait follows the object code: 33 gives 2, 34 gives 6 and 35 gives -1, which in Quake
    // keeps a button pressed. 36 gives 4, and so does 200.
    const Case cases[] = {
        {{"###", "#B#", "###"}, 33, "-2", "2", 51, 51, -8, 99, 99, 8},
        {{"###", "#B#", "..."}, 34, "90", "6", 51, 142, 51, 99, 158, 99},
        {{"###", "#B.", "#.#"}, 35, "0", "-1", 142, 51, 51, 158, 99, 99},
        {{"###", ".B.", "###"}, 36, "180", "4", -8, 51, 51, 8, 99, 99},
        {{"...", ".B.", "..."}, 200, "270", "4", 51, -8, 51, 99, 8, 99},
        {{"#.#", "#B#", "#.#"}, 33, "270", "2", 51, -8, 51, 99, 8, 99},
    };
    for (const Case& c : cases) {
        // Starts from an empty grid, so that this picture alone decides which sides are open.
        ClearGrid(t.level);
        test::Picture(t.level, c.picture, 1, 1);
        t.block(2, 2).Object = c.object;
        WriteButton(t.run, 2, 2);
        EXPECT_EQ(t.Take(), "{\r\n\"classname\" \"func_button\"\r\n\"angle\" \"" + c.angle +
                                "\"\r\n\"speed\" \"50\"\r\n\"lip\" \"10\"\r\n"
                                "\"target\" \"TRG0-0\"\r\n\"wait\" \"" +
                                c.wait + "\"\r\n" +
                                BoxText(300 + c.x1, 300 + c.y1, c.z1, 300 + c.x2, 300 + c.y2, c.z2,
                                        "cop1_1") +
                                "}\r\n")
            << c.picture[0] << "/" << c.picture[1] << "/" << c.picture[2];
    }
}

TEST_F(EntitiesTest, ButtonTextureScaleAndTarget) {
    test::Picture(t.level, {"B"}, 5, 5);
    t.block(5, 5).TargetX = 6;
    t.block(5, 5).TargetY = 9;
    t.style().ButtonTexture = "+0basebtn";
    WriteButton(t.run, 5, 5);
    auto lines = TakeLines();
    EXPECT_EQ(lines[5], "\"target\" \"TRG6-9\"");
    EXPECT_TRUE(lines[8].ends_with(" +0basebtn 0 0 0 1.5 1.5")) << lines[8];
    t.style().ButtonTexture = "+0BASEBTN";  // letter case counts
    WriteButton(t.run, 5, 5);
    lines = TakeLines();
    EXPECT_TRUE(lines[8].ends_with(" +0BASEBTN 0 0 0 1.0 1.0")) << lines[8];
}

// The crusher is a door that moves down: a plate 5 thick under the ceiling and a shaft 200 long
// above it, which follows the plate as part of the same entity. Its name comes from its own
// position, and the trigger targets that name. The trigger reaches 56 to each side of the centre
// against the plate's 40, so it is touched before the plate's edge is reached.
TEST_F(EntitiesTest, CrusherAndItsTrigger) {
    t.style().CeilingHeight = 200;
    t.style().StyleTextures[0] = {"floorA", "floorB", "floorC"};
    t.block(2, 3).Baddie = 1;
    WriteCrusher(t.run, 2, 3);
    EXPECT_EQ(t.Take(),
              "{\r\n\"classname\" \"func_door\"\r\n\"angle\" \"-2\"\r\n\"speed\" \"700\"\r\n"
              "\"targetname\" \"TRG2-3\"\r\n\"sounds\" \"4\"\r\n\"delay\" \"0\"\r\n"
              "\"dmg\" \"60\"\r\n\"lip\" \"20\"\r\n" +
                  BoxText(335, 485, 195, 415, 565, 200, "COP3_2") +
                  BoxText(370, 520, 200, 380, 530, 400, "METAL1_3") +
                  "}\r\n{\r\n\"classname\" \"trigger_multiple\"\r\n\"target\" \"TRG2-3\"\r\n"
                  "\"sounds\" \"4\"\r\n\"wait\" \"1\"\r\n\"delay\" \"0\"\r\n\"health\" \"0\"\r\n" +
                  BoxText(319, 469, 0, 431, 581, 15, "floorA") + "}\r\n");
}

// The shooter and its trigger are written together and joined by the name of their position.
// Themes 4 and 5 lie on either side of the change: 5 adds spawnflag 2, which makes Quake's spike
// shooter fire lasers.
TEST_F(EntitiesTest, SpikeShooterLasersFromThemeFive) {
    t.block(3, 4).Baddie = 2;
    const std::string trigger =
        "{\r\n\"classname\" \"trigger_multiple\"\r\n\"target\" \"TRG3-4\"\r\n"
        "\"sounds\" \"0\"\r\n\"wait\" \"0\"\r\n\"delay\" \"0\"\r\n\"health\" \"0\"\r\n" +
        BoxText(465, 615, 0, 585, 735, 15, "cop1_1") + "}\r\n";
    const std::string head =
        "{\r\n\"classname\" \"trap_spikeshooter\"\r\n\"origin\" \"-3275 -3125 151\"\r\n"
        "\"angle\" \"-2\"\r\n\"targetname\" \"TRG3-4\"\r\n";
    t.style().Theme = 4;
    WriteSpikeShooter(t.run, 3, 4);
    EXPECT_EQ(t.Take(), head + "}\r\n" + trigger);
    t.style().Theme = 5;
    WriteSpikeShooter(t.run, 3, 4);
    EXPECT_EQ(t.Take(), head + "\"spawnflags\" \"2\"\r\n}\r\n" + trigger);
}

// Styles 1 and 2 can fire again and differ in their wait, while style 3 fires once. Double quotes
// in the message become single ones, since a double quote would end the value in the map text. The
// trigger covers the block's whole floor.
TEST_F(EntitiesTest, MessageTriggersByStyle) {
    const std::tuple<uint8_t, std::string, std::string> cases[] = {
        {1, "trigger_multiple", "3"}, {2, "trigger_multiple", "0"}, {3, "trigger_once", "3"}};
    for (const auto& [style, classname, wait] : cases) {
        // Leaves one message at (6, 2) in each round, so the trigger can't pick up an earlier one.
        ResetMessages(t.level);
        AddMessage(t.level, 6, 2, style, "Beware the \"ogre\"");
        WriteMessageTrigger(t.run, 6, 2);
        EXPECT_EQ(t.Take(), "{\r\n\"classname\" \"" + classname +
                                "\"\r\n\"sounds\" \"4\"\r\n\"wait\" \"" + wait +
                                "\"\r\n\"delay\" \"0\"\r\n\"health\" \"0\"\r\n"
                                "\"message\" \"Beware the 'ogre'\"\r\n" +
                                BoxText(900, 300, 0, 1050, 450, 15, "cop1_1") + "}\r\n");
    }
    // No message belongs to (6, 3), so no trigger is written there.
    WriteMessageTrigger(t.run, 6, 3);
    EXPECT_EQ(t.Take(), "");
}

// Both triggers cover the same floor slab. find and rfind return different places only when the
// slab occurs at least twice, so one trigger can't pass for both.
TEST_F(EntitiesTest, LevelExitAndMessageEachGetTheirFloorSlab) {
    t.level.NextMap = "e1m2";
    test::Picture(t.level, {"X"}, 1, 1);
    AddMessage(t.level, 1, 1, 1, "Bye");
    WriteMessageTrigger(t.run, 1, 1);
    WriteLevelExit(t.run, 1, 1);
    const std::string text = t.Take();
    EXPECT_TRUE(
        text.ends_with("{\r\n\"classname\" \"trigger_changelevel\"\r\n\"map\" \"e1m2\"\r\n" +
                       BoxText(150, 150, 0, 300, 300, 15, "cop1_1") + "}\r\n"));
    const std::string slab = BoxText(150, 150, 0, 300, 300, 15, "cop1_1");
    EXPECT_NE(text.find(slab), text.rfind(slab));
}

}  // namespace
}  // namespace tavrok
