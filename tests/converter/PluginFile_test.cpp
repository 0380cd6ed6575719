/*
 * Feeds plug-in texts, built line by line, to two passes over the same format: ReadPluginBrushPart
 * returns the brush records, and ReadPluginEntityPart steps over those and returns the entity
 * records. Each gives a PluginPass with the switches, the steps in file order and, if reading
 * stopped early, a failure. The end of the file is no failure, since numbers then read as 0 and
 * lines as empty. Text where a number is due stops the pass but keeps the earlier steps. The
 * parsers for single faces, textures and keys are also called directly.
 */
#include "PluginFile.h"

#include <gtest/gtest.h>

#include <string>

#include "PluginTestRun.h"

namespace tavrok {
namespace {

using test::PluginHeader;
using test::PluginLines;
using test::PluginSwitchLines;

const std::string FaceLine = "( 0 0 0 ) ( 0 150 0 ) ( 150 150 0 ) %WALLS 0 0 0 1 1";

// One box and one six-face record, then one entity record with a brush of its own.
std::string SampleFile() {
    // After the header and ten switches, each part has a section line and a record count. A brush
    // record is a free line, a kind number (1 for a box, 2 for six faces), a condition and its
    // geometry. A box gives x1, y1, z1, x2, y2, z2 and a texture, one per line. A brush inside an
    // entity follows %BRUSH and starts at its kind number, without the free line.
    std::string text = PluginHeader() + PluginSwitchLines("1000000000");
    text += PluginLines({"-- brushes --", "2", "box", "1", "%NORMAL", "10", "20", "0", "30", "40",
                         "%CEIHEI - 5", "%FLOOR", "six faces", "2", "%NOSOUTHBLK"});
    for (int i = 0; i < 6; ++i) text += PluginLines({FaceLine});
    text += PluginLines({"-- entities --", "1", "free", "0", "func_wall", "targetname", "gate",
                         "%BRUSH", "1", "%NORMAL", "0", "0", "0", "5", "5", "5", "wood1_1",
                         "%ENDKEY", "free"});
    return text;
}

TEST(PluginFile, BrushPartReadsSwitchesAndBothRecordForms) {
    const PluginPass pass = ReadPluginBrushPart(SampleFile());
    ASSERT_TRUE(pass.Switches);
    EXPECT_EQ(*pass.Switches, PluginSwitches{.Ceiling = true});
    // The streamed text is evaluated only when the check fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(pass.Failure) << *pass.Failure;
    // Must be an ASSERT, because the indexing below would run out of bounds with fewer steps.
    // std::get then also checks the kind of each step, as it throws on another alternative.
    ASSERT_EQ(pass.Steps.size(), 2u);
    const auto& box = std::get<PluginBox>(std::get<PluginBrush>(pass.Steps[0]).Form);
    EXPECT_EQ(box.X1, 10);
    EXPECT_EQ(box.Y2, 40);
    // The height stays an expression until a ceiling height is supplied: 175 - 5 = 170.
    EXPECT_EQ(box.Z2.Value(175), 170);
    EXPECT_EQ(box.Texture.Kind, PluginTextureKind::Floor);
    const auto& six = std::get<PluginBrush>(pass.Steps[1]);
    EXPECT_EQ(six.Condition, ParsePluginCondition("%NOSOUTHBLK"));
    EXPECT_EQ(std::get<PluginSixFace>(six.Form).Faces[5], ParsePluginFace(FaceLine));
}

// The pass must step over 10 lines for the box record and 9 for the six-face record to arrive at
// the entity section. The entity then yields a start, a key, its own brush and an end, in file
// order.
TEST(PluginFile, EntityPartSkipsBrushRecordsByLinesAndReadsEntities) {
    const PluginPass pass = ReadPluginEntityPart(SampleFile());
    EXPECT_FALSE(pass.Failure) << *pass.Failure;
    ASSERT_EQ(pass.Steps.size(), 4u);
    EXPECT_EQ(std::get<PluginEntityStart>(pass.Steps[0]).Classname, "func_wall");
    EXPECT_EQ(std::get<PluginKeyValue>(pass.Steps[1]).Rule, PluginKeyRule::Name);
    EXPECT_TRUE(std::holds_alternative<PluginBrush>(pass.Steps[2]));
    EXPECT_TRUE(std::holds_alternative<PluginEntityEnd>(pass.Steps[3]));
}

// The two blank lines do not use up a switch, so "  0 walls off" is the second one. 5 and -1 both
// switch on, and reading a number stops at the first character that is not part of it, as in
// "1;on".
TEST(PluginFile, NumbersSkipBlanksAndEmptyLinesAndIgnoreTheRestOfTheirLine) {
    const std::string text =
        PluginHeader() + PluginLines({"5", "", "   ", "  0 walls off", "-1", "1;on", "0", "0", "0",
                                      "0", "0", "0", "section", "0 brushes"});
    const PluginPass pass = ReadPluginBrushPart(text);
    EXPECT_FALSE(pass.Failure);
    EXPECT_EQ(*pass.Switches, (PluginSwitches{.Ceiling = true, .Floor = true, .Doors = true}));
}

TEST(PluginFile, AtTheEndEveryNumberReadsZeroAndEveryLineEmpty) {
    // The file ends after the floor switch: the other switches read 0, there are no records.
    const std::string text = PluginHeader() + PluginLines({"1", "1", "1"});
    // Both passes must agree here, as each reads the switches for itself.
    for (const PluginPass& pass : {ReadPluginBrushPart(text), ReadPluginEntityPart(text)}) {
        EXPECT_FALSE(pass.Failure);
        EXPECT_EQ(*pass.Switches, (PluginSwitches{.Ceiling = true, .Walls = true, .Floor = true}));
        EXPECT_TRUE(pass.Steps.empty());
    }
}

TEST(PluginFile, RecordsBeyondTheEndOfTheFileAreNotRead) {
    // Five brush records announced, one present and cut short after its z2 line.
    const std::string text =
        PluginHeader() + PluginSwitchLines("0000000000") +
        PluginLines({"--", "5", "free", "1", "%NORMAL", "0", "0", "0", "150", "150", "20"});
    const PluginPass pass = ReadPluginBrushPart(text);
    EXPECT_FALSE(pass.Failure);
    // Only the record that has lines of its own becomes a step; the other four announced ones
    // leave nothing, not even empty boxes. The missing texture line reads as an empty name.
    ASSERT_EQ(pass.Steps.size(), 1u);
    EXPECT_EQ(std::get<PluginBox>(std::get<PluginBrush>(pass.Steps[0]).Form).Texture.Name, "");

    // Four thousand million entity records announced: the reading ends with the file.
    const PluginPass entities =
        ReadPluginEntityPart(PluginHeader() + PluginSwitchLines("0000000000") +
                             PluginLines({"--", "0", "--", "4000000000", "--"}));
    // The count is above INT32_MAX, and the loop has to end with the text instead of running
    // through the count. The free line after the count does not become an entity start.
    EXPECT_FALSE(entities.Failure);
    EXPECT_TRUE(entities.Steps.empty());
}

// There is no %ENDKEY, yet the end step is still supplied, so whoever plays back the steps finds
// the entity closed.
TEST(PluginFile, EntityKeysRunningToTheEndOfTheFileEndTheRecordThere) {
    const std::string text =
        PluginHeader() + PluginSwitchLines("0000000000") +
        PluginLines({"--", "0", "--", "1", "--", "0", "light", "light", "300"});
    const PluginPass pass = ReadPluginEntityPart(text);
    EXPECT_FALSE(pass.Failure);
    ASSERT_EQ(pass.Steps.size(), 3u);
    EXPECT_EQ(std::get<PluginKeyValue>(pass.Steps[1]).Value, "300");
    EXPECT_TRUE(std::holds_alternative<PluginEntityEnd>(pass.Steps[2]));
}

// Where reading stops on a line without a number, and what was read before it.
TEST(PluginFile, MissingNumbersStopThePassAtTheirLine) {
    const std::string switches = PluginSwitchLines("1000000000");
    struct Case {
        std::string text;
        bool entityPart;
        PluginReadFailure failure;
        bool switchesRead;
        std::size_t steps;
    };
    // The step count covers what was complete before the stop. In the last case these are the
    // entity start and the wait key; no end step is added after a failure, unlike at the end of
    // the file.
    const Case cases[] = {
        {PluginHeader() + PluginLines({"1", "0", "0", "0", "on"}),
         false,
         {9, "the lights switch"},
         false,
         0},
        {PluginHeader() + switches + PluginLines({"--", "", "two"}),
         false,
         {17, "the number of brush records"},
         true,
         0},
        {PluginHeader() + switches +
             PluginLines({"--", "2", "free", "1", "%NORMAL", "0", "0", "0", "1", "1", "1", "t",
                          "free", "box", "%NORMAL"}),
         false,
         {28, "the kind of a brush record"},
         true,
         1},
        {PluginHeader() + switches + PluginLines({"--", "1", "free", "1", "%NORMAL", "x1"}),
         false,
         {20, "the box corner x1"},
         true,
         0},
        // The entity pass skips the corners as lines: the same file reads on there.
        {PluginHeader() + switches + PluginLines({"--", "1", "free", "1", "%NORMAL", "x1"}),
         true,
         {},
         true,
         0},
        {PluginHeader() + switches + PluginLines({"--", "0", "--", "1", "--", "one", "light"}),
         true,
         {20, "the first line of an entity record"},
         true,
         0},
        {PluginHeader() + switches +
             PluginLines(
                 {"--", "0", "--", "1", "--", "0", "func_wall", "wait", "2", "%BRUSH", "box"}),
         true,
         {25, "the kind of a brush record"},
         true,
         2},
    };
    for (const Case& c : cases) {
        const PluginPass pass =
            c.entityPart ? ReadPluginEntityPart(c.text) : ReadPluginBrushPart(c.text);
        SCOPED_TRACE(c.failure.Expected);
        // A line of 0, as in the case with empty braces, marks that no failure is expected.
        if (c.failure.Line == 0) {
            EXPECT_FALSE(pass.Failure);
        } else {
            // ASSERT leaves the test here, which keeps the next line from dereferencing an empty
            // optional.
            ASSERT_TRUE(pass.Failure);
            EXPECT_EQ(*pass.Failure, c.failure);
        }
        EXPECT_EQ(pass.Switches.has_value(), c.switchesRead);
        EXPECT_EQ(pass.Steps.size(), c.steps);
    }
}

// Coordinates are plain numbers in this form, so both "x" and %CEIHEI read as 0. The texture is
// cut to 15 characters. The alignment keeps its leading blank and is cut to 16 characters, which
// turns the last 0.9375 into 0.
TEST(PluginFile, SixFaceLinesAreCutAndCounted) {
    const PluginFace face = ParsePluginFace(
        "( 1 2 x ) ( 4 5 6 ) ( 7 8 %CEIHEI ) a_very_long_texture_name 22 0 0 0.9375 0.9375");
    EXPECT_EQ(face.Points, (std::array<long, 9>{1, 2, 0, 4, 5, 6, 7, 8, 0}));
    EXPECT_EQ(face.Texture.Name, "a_very_long_tex");
    EXPECT_EQ(face.Alignment, " 22 0 0 0.9375 0");
    EXPECT_EQ(ParsePluginFace(FaceLine).Texture.Kind, PluginTextureKind::Walls);
    EXPECT_EQ(ParsePluginFace(FaceLine).Alignment, " 0 0 0 1 1");
}

// Unlike the condition keywords, these words depend on letter case and on trailing blanks:
// "%floor" is taken as the name of a texture. An origin with two words still gets the Origin rule,
// as the key alone decides it.
TEST(PluginFile, TexturesAndKeysAreMatchedExactly) {
    EXPECT_EQ(ParsePluginTexture("%CEILING").Kind, PluginTextureKind::Ceiling);
    EXPECT_EQ(ParsePluginTexture("%floor"), (PluginTexture{PluginTextureKind::Named, "%floor"}));
    EXPECT_EQ(ParsePluginTexture("%WALLS ").Kind, PluginTextureKind::Named);
    for (const char* key : {"target", "targetname", "killtarget"})
        EXPECT_EQ(ParsePluginKeyValue(key, "door").Rule, PluginKeyRule::Name) << key;
    EXPECT_EQ(ParsePluginKeyValue("Target", "door").Rule, PluginKeyRule::Plain);
    EXPECT_EQ(ParsePluginKeyValue("origin", "1 2").Rule, PluginKeyRule::Origin);
    EXPECT_EQ(ParsePluginKeyValue("ORIGIN", "1 2").Rule, PluginKeyRule::Plain);
}

TEST(PluginFile, LinesAreCutAt255Characters) {
    const std::string longName(300, 'k');
    const std::string text = PluginHeader() + PluginSwitchLines("0000000000") +
                             PluginLines({"--", "0", "--", "1", "--", "0", longName, "%ENDKEY"});
    const PluginPass pass = ReadPluginEntityPart(text);
    EXPECT_EQ(std::get<PluginEntityStart>(pass.Steps.at(0)).Classname, longName.substr(0, 255));
    // The 45 characters cut off must be dropped with their line. If they were read as a line of
    // their own, they would become a key with %ENDKEY as its value, and this step would not be the
    // end.
    EXPECT_TRUE(std::holds_alternative<PluginEntityEnd>(pass.Steps.at(1)));
}

}  // namespace
}  // namespace tavrok
