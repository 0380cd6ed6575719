/*
 * Runs small plug-in files against single blocks and compares the resulting map text, character
 * for character, with text built another way. The usual path is to put a file together from lines,
 * write it to the run's own directory, place blocks in the level, call the runner and fetch the
 * output with TakeMap, which also clears it. Expected text often comes from Written, which calls
 * the converter's own writers on the same level in a second conversion, so order and coordinates
 * are pinned without spelling out brush planes. Later tests cover failures, where text written
 * before the bad line stays in the stream, and the cache that hands one parsed file to later
 * blocks. The last test runs the whole program on a directory of its own.
 */
#include "PluginRunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "Architecture.h"
#include "BlockGeometry.h"
#include "ConversionFailure.h"
#include "CurrentDirectory.h"
#include "Entities.h"
#include "GridbakeMain.h"
#include "PluginTestRun.h"
#include "core/LevelFile.h"

namespace tavrok {
namespace {

using test::PluginHeader;
using test::PluginLines;
using test::PluginSwitchLines;
using test::PluginTestRun;
using test::Written;

std::string BrushFile(std::string_view switches, long count, std::string records) {
    return PluginHeader() + PluginSwitchLines(switches) +
           PluginLines({"-- brushes --", std::to_string(count)}) + records;
}

// A box record has ten lines: a free line, the kind (1 for a box), the condition, two corners
// relative to the block, and the texture. With the ceiling at 175, "%CEIHEI - 20" puts the top at
// 155.
const std::string SouthTrim = PluginLines(
    {"south trim", "1", "%NOSOUTHBLK", "0", "0", "0", "150", "10", "%CEIHEI - 20", "wood1_1"});
// Its condition holds whatever the neighbours are, so placed after another record it shows that
// the reader arrived at the right line. In the block it spans 70 to 80 in y and, under a ceiling
// of 175, 165 to 175 in height.
const std::string Beam = PluginLines(
    {"beam", "1", "%NORMAL", "0", "70", "%CEIHEI - 10", "150", "80", "%CEIHEI", "%CEILING"});

TEST(RunPluginBrushes, ConditionDecidesAndTheNextRecordIsStillRead) {
    PluginTestRun t;
    t.files.Write("TRIM.PLG", BrushFile("0000000000", 2, SouthTrim + Beam));
    t.Put(5, 5);
    t.Put(6, 4);  // row - 1 of (6, 5): the trim's "south" neighbour
    t.Put(6, 5);
    t.run->PluginMode = PluginModeStyle;

    // 5,4 has no block, so the trim applies. The block starts at 150 * 5 = 750 on both axes, which
    // puts the trim at y 750 to 760 and the beam at 750 + 70 = 820.
    RunPluginBrushes(*t.run, "TRIM.PLG", BuiltIns::With, 5, 5);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteBoxBrush(750, 750, 0, 900, 760, 155, "wood1_1");
                  c.map.WriteBoxBrush(750, 820, 165, 900, 830, 175, "cop1_1");
              }));
    // Here 6,4 is set and the trim is left out. Its lines must still be passed over, or the beam
    // would be read from the middle of the trim's record.
    RunPluginBrushes(*t.run, "TRIM.PLG", BuiltIns::With, 6, 5);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteBoxBrush(900, 820, 165, 1050, 830, 175, "cop1_1");
              }));
}

TEST(RunPluginBrushes, FailedSixFaceRecordLeavesTheFileAligned) {
    PluginTestRun t;
    // Kind 2 has six face lines where a box has corners and a texture. The six faces here are the
    // same plane and enclose nothing, which is enough because the test compares text, not
    // geometry.
    std::string records = PluginLines({"six faces", "2", "%ONLYNORTHBLK"});
    for (int i = 0; i < 6; ++i)
        records += PluginLines({"( 0 0 15 ) ( 0 150 15 ) ( 150 150 15 ) %WALLS 0 0 0 1 1"});
    t.files.Write("SIX.PLG", BrushFile("0000000000", 2, records + Beam));
    t.Put(2, 3);
    t.run->PluginMode = PluginModeBlock;

    // 2,4 is still empty, so the condition fails with six face lines left to pass over before the
    // beam.
    RunPluginBrushes(*t.run, "SIX.PLG", BuiltIns::Without, 2, 3);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteBoxBrush(300, 520, 165, 450, 530, 175, "cop1_1");
              }));

    t.Put(2, 4);  // now the six-face record applies: north is row + 1
    // The same run and file now give another result: the condition is decided at the call, against
    // the level as it is then, so it must not be settled once when the file is read.
    RunPluginBrushes(*t.run, "SIX.PLG", BuiltIns::Without, 2, 3);
    // Points are moved to the block's place in the map: 150 * 2 - 3800 = -3500 for x and 150 * 3 -
    // 3800 = -3350 for y, plus 150 at the far side. The height of 15 is kept. The box brushes in
    // these tests are given as 150 * x, without the 3800 taken off.
    const std::string face =
        "( -3500 -3350 15 ) ( -3500 -3200 15 ) ( -3350 -3200 15 ) cop1_1 "
        "0 0 0 1 1\r\n";
    std::string six = "{\r\n";
    for (int i = 0; i < 6; ++i) six += face;
    six += "}\r\n";
    EXPECT_EQ(t.TakeMap(), six + Written(t, [](Conversion& c) {
                               c.map.WriteBoxBrush(300, 520, 165, 450, 530, 175, "cop1_1");
                           }));
}

TEST(RunPluginBrushes, TextureWordsFollowTheBlocksVariantAndOnlyExactSpelling) {
    PluginTestRun t;
    Style& style = t.styles.MutableSlot(1);
    style.StyleTextures[0] = {"floor_a", "floor_b", "floor_c"};
    style.StyleTextures[2] = {"wall_a", "wall_b", "wall_c"};
    // A cube of one unit, the same for the three records, so that they differ in nothing but the
    // texture.
    const auto box = [](std::string_view texture) {
        return PluginLines({"--", "1", "%NORMAL", "0", "0", "0", "1", "1", "1", texture});
    };
    t.files.Write("TEX.PLG",
                  BrushFile("0000000000", 3, box("%FLOOR") + box("%WALLS") + box("%floor")));
    // Variant counts from 1: 2 picks the second name of a texture group, "floor_b" or "wall_b".
    // The lower-case "%floor" is no known word and goes through as a plain texture name.
    t.Put(1, 1).Variant = 2;
    RunPluginBrushes(*t.run, "TEX.PLG", BuiltIns::With, 1, 1);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteBoxBrush(150, 150, 0, 151, 151, 1, "floor_b");
                  c.map.WriteBoxBrush(150, 150, 0, 151, 151, 1, "wall_b");
                  c.map.WriteBoxBrush(150, 150, 0, 151, 151, 1, "%floor");
              }));
}

TEST(RunPluginBrushes, SwitchesWriteTheBuiltInPiecesInTheirOrder) {
    PluginTestRun t;
    // The switches are all on and the record count is 0, so whatever is written comes from the
    // built-in pieces. Because the text is compared as a whole, a change in the order of the
    // pieces fails the test too.
    t.files.Write("ALL.PLG", BrushFile("1111111111", 0, ""));
    Block& block = t.Put(5, 5);
    block.Object = 31;       // teleporter: frame with the doors switch
    block.Architecture = 7;  // water: no floor through the floor switch
    block.Baddie = 2;        // shooter housing
    block.Entity = 1;        // the start pad is never written through a plug-in
    RunPluginBrushes(*t.run, "ALL.PLG", BuiltIns::With, 5, 5);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  WriteCeiling(c, 5, 5);
                  WriteWalls(c, 5, 5);
                  WriteDoorFrame(c, 5, 5);
                  WriteTeleporterFrame(c, 5, 5);
                  WriteArchitecture(c, 5, 5);
                  WriteShooterHousing(c, 5, 5);
              }));
    // BuiltIns::Without overrides the switches in the file, even with the ten of them on.
    RunPluginBrushes(*t.run, "ALL.PLG", BuiltIns::Without, 5, 5);
    EXPECT_EQ(t.TakeMap(), "");

    // 6 lies just below the 7 used above, so the two runs pin the value from which the floor is
    // left out. The third switch alone must give the floor and nothing else.
    block.Architecture = 6;
    t.files.Write("FLOOR.PLG", BrushFile("0010000000", 0, ""));
    RunPluginBrushes(*t.run, "FLOOR.PLG", BuiltIns::With, 5, 5);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) { WriteFloor(c, 5, 5); }));
}

// The brush section holds one six-face record whose faces are just the lines "1" to "6". The
// reader has to get past it to find the entity count, and RunPluginEntities must write none of it,
// as the expected texts below show.
std::string EntityFile(std::string_view switches, long count, std::string records) {
    return PluginHeader() + PluginSwitchLines(switches) +
           PluginLines({"-- brushes --", "1", "free", "2", "%NORMAL", "1", "2", "3", "4", "5", "6",
                        "--", std::to_string(count), "-- entities --"}) +
           records;
}

TEST(RunPluginEntities, KeysAreMovedToTheBlock) {
    PluginTestRun t;
    t.styles.MutableSlot(1).CeilingHeight = 175;
    // The names in targetname, target and killtarget get the block's column and row as a suffix,
    // so copies of the plug-in on different blocks do not trigger one another. The origin moves
    // with the block: 150 * 2 - 3800 + 75 = -3425 and 150 * 3 - 3800 + 75 = -3275. A key such as
    // sounds is left as it is.
    t.files.Write("LIFT.PLG",
                  EntityFile("0000000000", 1,
                             PluginLines({"1", "func_plat", "targetname", "lift", "origin",
                                          "75 75 %CEIHEI", "target", "top", "killtarget", "x",
                                          "sounds", "1", "%ENDKEY", "free"})));
    t.Put(2, 3);
    RunPluginEntities(*t.run, "LIFT.PLG", BuiltIns::With, 2, 3);
    EXPECT_EQ(t.TakeMap(),
              PluginLines({"{", R"("classname" "func_plat")", R"("targetname" "lift-2-3")",
                           R"("origin" "-3425 -3275 175")", R"("target" "top-2-3")",
                           R"("killtarget" "x-2-3")", R"("sounds" "1")", "}"}));
}

// The lines of a record are built once when the file is read; inside them a double quote is
// still written as an apostrophe and a control character as a blank, as in any key/value.
TEST(RunPluginEntities, QuotesAndControlCharactersAreWrittenAsInAnyKeyValue) {
    PluginTestRun t;
    t.files.Write("SAY.PLG", EntityFile("0000000000", 1,
                                        PluginLines({"1", "say\"it", "message", "a \"b\"\tc",
                                                     "target", "do\"or", "%ENDKEY", "free"})));
    t.Put(2, 3);
    RunPluginEntities(*t.run, "SAY.PLG", BuiltIns::With, 2, 3);
    // The target shows two rules on one value: the quote is replaced and the block's suffix is
    // still added.
    EXPECT_EQ(t.TakeMap(), PluginLines({"{", R"("classname" "say'it")", R"("message" "a 'b' c")",
                                        R"("target" "do'or-2-3")", "}"}));
}

TEST(RunPluginEntities, BrushesJoinTheirEntityAndOriginsWrapAt16Bits) {
    PluginTestRun t;
    // A brush inside an entity begins with its kind, without the free line that opens a record in
    // the brush section. No block but 1,1 is set, so %NOEASTBLK holds and the box is written
    // between the entity's braces.
    t.files.Write(
        "WALL.PLG",
        EntityFile(
            "0000000000", 2,
            PluginLines({"1", "func_wall", "%BRUSH", "1",          "%NOEASTBLK", "0",       "0",
                         "0", "10",        "10",     "10",         "wood1_1",    "%ENDKEY", "free",
                         "2", "info_null", "origin", "40000 -1 x", "%ENDKEY",    "free"})));
    t.Put(1, 1);
    RunPluginEntities(*t.run, "WALL.PLG", BuiltIns::With, 1, 1);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteLine("{");
                  c.map.WriteKeyValue("classname", "func_wall");
                  c.map.WriteBoxBrush(150, 150, 0, 160, 160, 10, "wood1_1");
                  c.map.WriteLine("}");
                  c.map.WriteLine("{");
                  c.map.WriteKeyValue("classname", "info_null");
                  // In full, 40000 + 150 - 3800 = 36350, which is above 32767, so 65536 comes off
                  // and -29186 is left. The "x" is not a number and counts as 0.
                  c.map.WriteKeyValue("origin", "-29186 -3651 0");  // 40000 - 3650 wraps
                  c.map.WriteLine("}");
              }));
}

TEST(RunPluginEntities, SwitchesWriteTheBuiltInEntitiesAndTheButtonLine) {
    PluginTestRun t;
    t.files.Write("SOME.PLG", EntityFile("0001100001", 0, ""));
    Block& block = t.Put(4, 5);
    block.Object = 33;  // a button
    block.Light = 1;
    block.Entity = 16;  // the level exit, whatever the monsters switch says
    block.Baddie = 1;
    // The comparison also fixes the order button, light, exit, crusher. The button's console line
    // is checked apart, since Written gives its own conversion a separate console.
    RunPluginEntities(*t.run, "SOME.PLG", BuiltIns::With, 4, 5);
    EXPECT_EQ(t.console.str(), "Set Button at 4,5\n");
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  WriteButton(c, 4, 5);
                  WriteLight(c, 4, 5);
                  WriteLevelExit(c, 4, 5);
                  WriteCrusher(c, 4, 5);
              }));

    // TakeMap clears the map text but not the console, so the button line must be emptied by hand
    // before the second run.
    t.console.str({});
    RunPluginEntities(*t.run, "SOME.PLG", BuiltIns::Without, 4, 5);
    EXPECT_EQ(t.console.str(), "");
    EXPECT_EQ(t.TakeMap(), "");
}

TEST(PluginFailures, AFileThatCannotBeOpenedEndsTheConversionWithItsErrorCode) {
    PluginTestRun t;
    t.Put(1, 1);
    try {
        // The file was not created in the run's directory. The failure is caught by hand instead
        // of with EXPECT_THROW because its code and the full path in its message are checked as
        // well.
        RunPluginBrushes(*t.run, "MISSING.PLG", BuiltIns::With, 1, 1);
        FAIL() << "no failure";
    } catch (const ConversionFailure& failure) {
        EXPECT_EQ(failure.Code(), ENOENT);
        EXPECT_NE(std::string(failure.what()).find(t.files.File("MISSING.PLG")), std::string::npos)
            << failure.what();
    }
}

// The block's run writes what it would have written before the bad line, then fails; the
// next block that reads the file fails at the same point.
TEST(PluginFailures, ALineWithoutItsNumberFailsAfterWhatWasWrittenBeforeIt) {
    PluginTestRun t;
    t.files.Write("BAD.PLG", BrushFile("1000000000", 2, Beam + PluginLines({"--", "two"})));
    t.Put(3, 3);
    t.Put(4, 3);
    for (int x : {3, 4}) {
        try {
            RunPluginBrushes(*t.run, "BAD.PLG", BuiltIns::With, x, 3);
            FAIL() << "no failure";
        } catch (const ConversionFailure& failure) {
            EXPECT_EQ(failure.Code(), FailureNoNumber);
            EXPECT_EQ(std::string(failure.what()),
                      "plug-in file " + t.files.File("BAD.PLG") +
                          ", line 28: no number where the kind of a brush record is expected");
        }
        // The ceiling from the first switch and the beam ahead of the bad line are both kept.
        // Taking the text here also clears it, so the second block is compared on its own.
        EXPECT_EQ(t.TakeMap(), Written(t, [x](Conversion& c) {
                      WriteCeiling(c, x, 3);
                      c.map.WriteBoxBrush(150 * x, 520, 165, 150 * x + 150, 530, 175, "cop1_1");
                  }));
    }
}

TEST(PluginFailures, AnEntityRecordFailsAfterItsFirstLines) {
    PluginTestRun t;
    // After %BRUSH the kind of a brush must follow, and "box" is no number.
    t.files.Write(
        "BADE.PLG",
        EntityFile("0000000000", 1, PluginLines({"1", "func_door", "wait", "2", "%BRUSH", "box"})));
    t.Put(1, 1);
    EXPECT_THROW(RunPluginEntities(*t.run, "BADE.PLG", BuiltIns::With, 1, 1), ConversionFailure);
    // The closing brace is missing on purpose: a failure leaves the entity half written, so the
    // text is no usable map and the caller has to discard it.
    EXPECT_EQ(t.TakeMap(), PluginLines({"{", R"("classname" "func_door")", R"("wait" "2")"}));
}

TEST(PluginCacheTest, EachFileIsReadOncePerConversion) {
    PluginTestRun t;
    t.files.Write("TRIM.PLG", BrushFile("0000000000", 1, Beam));
    t.Put(1, 1);
    t.Put(2, 1);
    RunPluginBrushes(*t.run, "TRIM.PLG", BuiltIns::With, 1, 1);
    // With the file gone, another attempt to open it would fail with ENOENT, so the calls that
    // follow can succeed only from the cache. The entity run is among them: a file without an
    // entity section writes nothing and does not fail.
    std::filesystem::remove(t.files.File("TRIM.PLG"));
    RunPluginEntities(*t.run, "TRIM.PLG", BuiltIns::With, 1, 1);
    RunPluginBrushes(*t.run, "TRIM.PLG", BuiltIns::With, 2, 1);
    EXPECT_EQ(t.TakeMap(), Written(t, [](Conversion& c) {
                  c.map.WriteBoxBrush(150, 220, 165, 300, 230, 175, "cop1_1");
                  c.map.WriteBoxBrush(300, 220, 165, 450, 230, 175, "cop1_1");
              }));
    EXPECT_EQ(t.run->pluginFiles.Size(), 1u);
}

TEST(PluginCacheTest, FilesLookedUpInTurnAreEachFoundAgain) {
    PluginTestRun t;
    t.files.Write("A.PLG", BrushFile("0000000000", 1, Beam));
    t.files.Write("B.PLG", BrushFile("0000000000", 0, ""));
    PluginCache& cache = t.run->pluginFiles;
    // The references are kept across later calls, so loading B.PLG must not move or replace the
    // entry for A.PLG. Addresses are compared because equal contents would not show that it is the
    // same entry.
    const LoadedPlugin& a = cache.Load(t.run->settings, "A.PLG");
    const LoadedPlugin& b = cache.Load(t.run->settings, "B.PLG");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&cache.Load(t.run->settings, "A.PLG"), &a);
    EXPECT_EQ(&cache.Load(t.run->settings, "A.PLG"), &a);
    EXPECT_EQ(&cache.Load(t.run->settings, "B.PLG"), &b);
    // One step for the beam and none for the empty file, which shows that the two entries were not
    // mixed up.
    EXPECT_EQ(a.File.Brushes.Steps.size(), 1u);
    EXPECT_EQ(b.File.Brushes.Steps.size(), 0u);
}

TEST(PluginCacheTest, NamesAreFoundInAnyLetterCase) {
    PluginTestRun t;
    t.files.Write("Beam.plg", BrushFile("0000000000", 1, Beam));
    t.Put(1, 1);
    // The name differs from the file's in case alone. A failed lookup would throw and so fail the
    // test before the comparison.
    RunPluginBrushes(*t.run, "BEAM.PLG", BuiltIns::With, 1, 1);
    EXPECT_NE(t.TakeMap(), "");
}

}  // namespace
}  // namespace tavrok

namespace tavrok {
namespace {

// gridbake itself: a plug-in failure ends the program with the failure's code and one error
// line, and leaves no map (neither the target nor the file it was being written to).
TEST(PluginFailures, GridbakeEndsWithTheCodeAndLeavesNoMap) {
    struct Case {
        std::string plugin;  // the text of TRIM.PLG; empty: no such file
        int status;
        std::string_view errorPart;
    };
    const Case cases[] = {
        {BrushFile("1111111111", 1, PluginLines({"--", "kind"})), FailureNoNumber,
         "TRIM.PLG, line 18: no number where the kind of a brush record is expected"},
        {"", ENOENT, "cannot open plug-in file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorPart);
        test::TempDir dir;
        // The directory exists in both cases, with or without TRIM.PLG in it, so the same four
        // names are expected at the end.
        std::filesystem::create_directory(dir.File("plugs"));
        dir.Write("SETTINGS.INF", PluginLines({"[Directories]", "q.wad", "bsp/", "quake/",
                                               dir.Dir() + "plugs/", "t.lev"}));
        dir.Write("styles.inf",
                  PluginLines({"3", "Trim", "cop1_1", "cop1_1", "cop1_1", "cop1_1", "door01_2",
                               "175", "1", "trimmed", "cop1_1", "TRIM.PLG", "*noxtra", "--"}));
        if (!c.plugin.empty()) dir.Write("plugs/TRIM.PLG", c.plugin);
        Level level(ConverterMessageSlots);
        SetBlockField(level, BlockField::Shape, 1, 5, 5);
        ASSERT_EQ(SaveLevel(level, PluginList{}, dir.File("t.lev")), 0);

        std::ostringstream out, err;
        int status = 0;
        {
            // The level is named by a relative path, so the program has to run with the test's
            // directory as the current one.
            const test::CurrentDirectory inside(dir.Path());
            status = GridbakeMain({"t.lev"}, GridbakeEnvironment{out, err, [](int) {}, 1, false});
        }

        EXPECT_EQ(status, c.status);
        EXPECT_NE(err.str().find(c.errorPart), std::string::npos) << err.str();
        EXPECT_EQ(dir.Names(),
                  (std::vector<std::string>{"SETTINGS.INF", "plugs", "styles.inf", "t.lev"}))
            << "no map, not even a part of one";
    }
}

}  // namespace
}  // namespace tavrok
