/*
 * Drives a MapWriter over in-memory streams and compares what arrives with literal text, with text
 * from test::BoxText or with what the strict reader ReadMap makes of it. Box corners go in as grid
 * units and come out 3800 lower in x and y, while origins are passed in map coordinates already.
 * Without a Hold, text has reached the stream when the call returns; under one it gathers in the
 * writer until the buffer fills or the Hold is released or destroyed. A stream that refuses bytes
 * surfaces as MapWriteError.
 */
#include "MapWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ConverterTestSupport.h"
#include "FullDiskBuffer.h"
#include "MapReader.h"

namespace tavrok {
namespace {

TEST(MapWriter, FloorSlabOfFirstBlockInFaceOrder) {
    std::ostringstream out;
    MapWriter writer(out);
    // Grid 150 becomes 150 - 3800 = -3650 and 300 becomes -3500; z is written as given. The faces
    // come in the order top, x2, bottom, x1, y1, y2.
    writer.WriteBoxBrush(150, 150, 0, 300, 300, 15, "cop1_1");
    EXPECT_EQ(out.str(),
              "{\r\n"
              "( -3650 -3500 15 ) ( -3500 -3500 15 ) ( -3500 -3650 15 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "( -3500 -3500 15 ) ( -3500 -3500 0 ) ( -3500 -3650 0 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "( -3500 -3500 0 ) ( -3650 -3500 0 ) ( -3650 -3650 0 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "( -3650 -3500 0 ) ( -3650 -3500 15 ) ( -3650 -3650 15 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "( -3650 -3650 15 ) ( -3500 -3650 15 ) ( -3500 -3650 0 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "( -3650 -3500 15 ) ( -3650 -3500 0 ) ( -3500 -3500 0 ) cop1_1 0 0 0 1.0 1.0\r\n"
              "}\r\n");
}

TEST(MapWriter, AlignedBoxEndsEveryFaceWithBlankAndAlignment) {
    std::ostringstream out;
    MapWriter writer(out);
    writer.WriteAlignedBoxBrush(1560, 3120, 60, 1590, 3150, 90, "key02_1", "22 0 0 0.9375 0.9375");
    const auto lines = test::SplitLines(out.str());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1],
              "( -2240 -650 90 ) ( -2210 -650 90 ) ( -2210 -680 90 ) key02_1 22 0 0 0.9375 0.9375");
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_TRUE(lines[i].ends_with(" key02_1 22 0 0 0.9375 0.9375")) << lines[i];
    }
}

TEST(MapWriter, EveryFaceNormalPointsOutOfTheBox) {
    // Boxes across the sign changes of the shifted coordinates.
    const test::Box boxes[] = {{0, 0, -50, 15, 150, 0},
                               {3790, 3795, 10, 3810, 3805, 20},
                               {7000, 7600, 0, 7650, 7665, 65535}};
    // ToBox throws when a face's normal points inwards, so reading the brush back is the real
    // check and the comparison adds the extents. The second box becomes -10..10 by -5..5 around
    // the map's origin. The braces and classname are there because ReadMap accepts brushes only
    // inside an entity.
    for (const auto& b : boxes) {
        std::ostringstream out;
        MapWriter writer(out);
        writer.WriteLine("{");
        writer.WriteKeyValue("classname", "worldspawn");
        writer.WriteBoxBrush(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, "t");
        writer.WriteLine("}");
        const auto map = test::ReadMap(out.str());
        const test::Box shifted{b.x1 - 3800, b.y1 - 3800, b.z1, b.x2 - 3800, b.y2 - 3800, b.z2};
        EXPECT_EQ(map.entities.at(0).brushes.at(0).ToBox(), shifted);
    }
}

TEST(MapWriter, KeyValuesAndOriginLines) {
    std::ostringstream out;
    MapWriter writer(out);
    writer.WriteKeyValue("light", 150L);
    writer.WriteKeyValue("angle", -2L);
    writer.WriteOrigin(-3275, -3125, 90, OriginEnd::TrailingBlank);
    writer.WriteOrigin(0, -1, 50, OriginEnd::AtQuote);
    // A pair with an empty key is left out, but an empty value is kept and written as a pair of
    // quotes.
    writer.WriteKeyValues("trigger_changelevel", {{"map", "e1m2"}, {"", "skipped"}, {"k", ""}});
    EXPECT_EQ(out.str(),
              "\"light\" \"150\"\r\n"
              "\"angle\" \"-2\"\r\n"
              "\"origin\" \"-3275 -3125 90\" \r\n"
              "\"origin\" \"0 -1 50\"\r\n"
              "\"classname\" \"trigger_changelevel\"\r\n"
              "\"map\" \"e1m2\"\r\n"
              "\"k\" \"\"\r\n");
}

TEST(MapWriter, QuotesAndLineEndsInsideValuesCannotBreakTheFile) {
    std::ostringstream out;
    MapWriter writer(out);
    writer.WriteKeyValue("mess\"age", "Say \"hello\"\r\nthen go");
    // Each quote turns into an apostrophe, and CR and LF into one blank each, hence the two blanks
    // before "then". A raw quote would end the value early.
    EXPECT_EQ(out.str(), "\"mess'age\" \"Say 'hello'  then go\"\r\n");
    EXPECT_NO_THROW(test::ReadMap("{\r\n" + out.str() + "}\r\n"));
}

TEST(MapWriter, CentresAndTargetNames) {
    // Block 1 covers grid 150 to 300, which is -3650 to -3500 on the map, so its centre is -3575.
    // Block 0 lies outside the grid of 1 to 50 and still gets a number by the same rule.
    EXPECT_EQ(BlockCentre(1), -3575);
    EXPECT_EQ(BlockCentre(50), 3775);
    EXPECT_EQ(BlockCentre(0), -3725);
    EXPECT_EQ(TargetName(12, 7), "TRG12-7");
    EXPECT_EQ(TargetName(0, 0), "TRG0-0");
}

TEST(MapWriter, MapCoordinatesBackToBlocks) {
    // Every block's centre and its edges map back to it; the far edge belongs to the next.
    for (int32_t n = 1; n <= 50; ++n) {
        EXPECT_EQ(BlockAtMapCoordinate(BlockCentre(n)), n);
        EXPECT_EQ(BlockAtMapCoordinate(BlockCentre(n) - BlockUnits / 2.0), n);
        EXPECT_EQ(BlockAtMapCoordinate(BlockCentre(n) + BlockUnits / 2.0 - 0.01), n);
        EXPECT_EQ(BlockAtMapCoordinate(BlockCentre(n) + BlockUnits / 2.0), n + 1);
    }
    // And the other way: every map coordinate on the grid lies within half a block of the
    // centre of the block it maps to.
    for (double coordinate = -GridOffset + BlockUnits; coordinate < BlockCentre(50) + 75;
         coordinate += 0.5) {
        const int32_t block = BlockAtMapCoordinate(coordinate);
        ASSERT_GE(block, 1) << coordinate;
        ASSERT_LE(block, 50) << coordinate;
        EXPECT_GE(coordinate, BlockCentre(block) - BlockUnits / 2.0) << coordinate;
        EXPECT_LT(coordinate, BlockCentre(block) + BlockUnits / 2.0) << coordinate;
    }
    EXPECT_EQ(BlockAtMapCoordinate(-GridOffset + BlockUnits - 0.5), 0) << "west of column 1";
    // Far-off values stop at -1000 and 1000, because converting a double that does not fit an
    // int32_t is undefined. NaN compares false with every bound and has to end up at a defined
    // value as well.
    EXPECT_EQ(BlockAtMapCoordinate(-1e300), -1000);
    EXPECT_EQ(BlockAtMapCoordinate(1e300), 1000);
    EXPECT_EQ(BlockAtMapCoordinate(std::nan("")), -1000);
}

TEST(MapWriter, RefusedWriteStopsAtOnce) {
    test::FullDiskBuffer buffer(100);
    std::ostream out(&buffer);
    MapWriter writer(out);
    EXPECT_THROW(writer.WriteBoxBrush(0, 0, 0, 150, 150, 15, "cop1_1"), MapWriteError);
    // One brush is longer than 100 bytes, so the refusal comes in the middle of it; what was
    // accepted before stays in the buffer and nothing follows.
    EXPECT_EQ(buffer.Taken().size(), 100u);
}

TEST(MapWriter, NumbersOfEveryLengthAndSignInBoxes) {
    // Many different numbers, so that they share the writer's slots for number texts, and the
    // longest ones a 32-bit coordinate can give.
    const test::Box boxes[] = {
        {-2147483648, -2147483648, -2147483648, 2147483647, 2147483647, 2147483647},
        {2000000000, -2000000000, -2147483647, 2000000001, 2, 2147483647},
        {3800, 3800, 0, 3800, 3800, 0},
        {3799, 3801, -1, 3790, 3810, 9}};
    for (const auto& b : boxes) {
        std::ostringstream out;
        MapWriter writer(out);
        writer.WriteBoxBrush(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, "t");
        EXPECT_EQ(out.str(), test::BoxText(b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, "t"));
    }
    std::ostringstream out;
    MapWriter writer(out);
    std::string expected;
    // One writer serves all 3000 boxes, so a number text left over from an earlier box would show
    // up in a later one. The shifted x changes sign on the way: it is first positive at i = 1184,
    // where 43808 - 40000 - 3800 = 8.
    for (int32_t i = 0; i < 3000; ++i) {
        const int32_t x = 37 * i - 40000, y = 150 * i, z = -7 * i;
        writer.WriteBoxBrush(x, y, z, x + i, y + 15, z + 1000 * i, "cop1_1");
        expected += test::BoxText(x, y, z, x + i, y + 15, z + 1000 * i, "cop1_1");
    }
    EXPECT_EQ(out.str(), expected);
}

TEST(MapWriter, TextsLongerThanTheWritersBuffer) {
    // A plug-in may name long textures and values; they are written whole.
    const std::string texture(300, 't'), alignment = "1 2 3 " + std::string(200, '4');
    std::ostringstream out;
    MapWriter writer(out);
    writer.WriteAlignedBoxBrush(0, 0, 0, 150, 150, 15, texture, alignment);
    EXPECT_EQ(out.str(), test::BoxText(0, 0, 0, 150, 150, 15, texture, alignment));

    // The closing quote and the CR LF must still follow the 200000 characters, through both
    // WriteKeyValue and WriteLine.
    const std::string value(200000, 'v');
    std::ostringstream longOut;
    MapWriter longWriter(longOut);
    longWriter.WriteKeyValue("message", value);
    longWriter.WriteLine(value);
    EXPECT_EQ(longOut.str(), "\"message\" \"" + value + "\"\r\n" + value + "\r\n");
}

// The same calls through a writer that holds its text and through one that does not.
void WriteSample(MapWriter& writer, int count) {
    // The origin and the brush's x change with i, so a lost, repeated or misplaced piece alters
    // the text.
    for (int i = 0; i < count; ++i) {
        writer.WriteLine("{");
        writer.WriteKeyValue("classname", "light");
        writer.WriteOrigin(i, -i, 120, OriginEnd::TrailingBlank);
        writer.WriteKeyValue("light", 150L);
        writer.WriteBoxBrush(150 * i, 0, 0, 150 * i + 150, 150, 15, "cop1_1");
        writer.WriteLine("}");
    }
}

TEST(MapWriter, HeldTextGoesOutInLargePiecesAndWholeOnRelease) {
    std::ostringstream direct;
    MapWriter directWriter(direct);
    WriteSample(directWriter, 15000);  // about twice the writer's buffer

    std::ostringstream held;
    MapWriter writer(held);
    MapWriter::Hold hold(writer);
    WriteSample(writer, 15000);
    // The count must give more text than the buffer holds, or nothing would have gone out yet; a
    // larger buffer needs a larger count here and in the next test. The second check shows that
    // the tail is still held back.
    EXPECT_GT(held.str().size(), 0u);  // full buffers went out on the way
    EXPECT_LT(held.str().size(), direct.str().size());
    hold.Release();
    EXPECT_EQ(held.str(), direct.str());
    writer.WriteLine("after");  // no longer held
    EXPECT_EQ(held.str(), direct.str() + "after\r\n");
}

TEST(MapWriter, RefusedHeldWriteThrowsOnReleaseOrWhenTheBufferFills) {
    for (const int count : {1, 15000}) {  // on release; when the buffer fills
        test::FullDiskBuffer buffer(100);
        std::ostream out(&buffer);
        MapWriter writer(out);
        // Declared last, the Hold is destroyed first, while the writer and stream still exist. It
        // outlives the expected exception, so its destructor runs on a stream that has already
        // failed and must not throw: that would end the program.
        MapWriter::Hold hold(writer);
        // One sample stays in the buffer and fails in Release; 15000 samples fail inside
        // WriteSample, before Release is reached. The block covers both.
        EXPECT_THROW(
            {
                WriteSample(writer, count);
                hold.Release();
            },
            MapWriteError)
            << count;
        EXPECT_EQ(buffer.Taken().size(), 100u);
        EXPECT_TRUE(out.bad());
    }
}

TEST(MapWriter, HoldLeftByAnExceptionHandsOnWhatWasWritten) {
    // A plug-in failure ends the map early; the text before it still reaches the stream.
    std::ostringstream out;
    MapWriter writer(out);
    // The Hold is destroyed while the exception unwinds the block, and that alone passes on the
    // held brace, as Release is never called. The writer stays usable and writes straight through
    // afterwards.
    EXPECT_THROW(
        {
            MapWriter::Hold hold(writer);
            writer.WriteLine("{");
            throw std::runtime_error("plug-in failed");
        },
        std::runtime_error);
    EXPECT_EQ(out.str(), "{\r\n");
    writer.WriteLine("}");
    EXPECT_EQ(out.str(), "{\r\n}\r\n");
}

}  // namespace
}  // namespace tavrok
