/*
 * Checks the reading of Hershey font text into glyphs made of strokes. Most tests build a font in
 * memory from one plain record, put a special record in the place of 'H', and look at the parsed
 * glyphs and metrics. The last two go through files instead, by a given path and by the search for
 * the default font.
 */
#include "platform/StrokeFont.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CurrentDirectory.h"
#include "TempDir.h"
#include "TestFont.h"

namespace tavrok {
namespace {

// A font of 95 records, each glyph a vertical bar (margins -4..4) except the ones given.
std::string FontText(const std::string& special = "", int records = StrokeFont::GlyphCount) {
    std::string text;
    for (int i = 0; i < records; ++i) {
        // Records follow ASCII from the space, so 'H' is number 72 - 32 = 40.
        if (i == 'H' - 32 && !special.empty()) {
            text += special;
        } else {
            // After five characters of number come three for the count of pairs, the margins
            // included. Coordinates are distances from 'R': N and V are -4 and 4, and RL to RX is
            // a bar from (0,-6) to (0,6).
            text += "12345  3NVRLRX\n";
        }
    }
    return text;
}

TEST(StrokeFont, ReadsMarginsStrokesAndPenUps) {
    // 'H' of futural: three strokes.
    const std::string h = "12345  9G]KFK[ RYFY[ RKPYP\n";
    std::string error;
    const std::optional<StrokeFont> font = StrokeFont::ParseHershey(FontText(h), &error);
    ASSERT_TRUE(font) << error;
    const Glyph& glyph = font->GlyphOf('H');
    EXPECT_EQ(glyph.Left, -11);
    EXPECT_EQ(glyph.Right, 11);
    EXPECT_EQ(glyph.Advance(), 22);
    ASSERT_EQ(glyph.Strokes.size(), 3u);
    // K is 7 before R, F is 12 before it and [ is 9 after it. The pair " R" lifts the pen and adds
    // no point.
    EXPECT_EQ(glyph.Strokes[0].Points, (std::vector<std::pair<int, int>>{{-7, -12}, {-7, 9}}));
    EXPECT_EQ(glyph.Strokes[2].Points, (std::vector<std::pair<int, int>>{{-7, -2}, {7, -2}}));
    EXPECT_EQ(font->Metrics(), (FontMetrics{-19, -12, 9, 9}));
    // The height of 'H', from -12 to 9.
    EXPECT_EQ(font->CapHeight(), 21);
}

TEST(StrokeFont, RecordsMayContinueOnTheNextLineAndUseCrLf) {
    const std::string h = "12345  9G]KFK[ R\r\nYFY[ RKPYP\r\n";
    std::string text = FontText(h);
    const std::optional<StrokeFont> font = StrokeFont::ParseHershey(text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->GlyphOf('H').Strokes.size(), 3u);
    // Had the line break been counted as a coordinate, 'I' would start in the wrong place.
    EXPECT_EQ(font->GlyphOf('I').Strokes.size(), 1u) << "the next record is read whole";
}

TEST(StrokeFont, SpaceHasMarginsButNoStrokes) {
    // The first record is the space. Its count of 1 covers just the margins, J and Z, which are -8
    // and 8.
    std::string text = "12345  1JZ\n" + FontText().substr(std::string("12345  3NVRLRX\n").size());
    const std::optional<StrokeFont> font = StrokeFont::ParseHershey(text);
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->GlyphOf(' ').Strokes.empty());
    EXPECT_EQ(font->GlyphOf(' ').Advance(), 16);
}

TEST(StrokeFont, CharactersOutsidePrintableAsciiDrawAsQuestionMark) {
    const StrokeFont& font = test::EditorFont();
    EXPECT_EQ(font.GlyphOf('\x7F'), font.GlyphOf('?'));
    // This char is negative where char is signed, so it must be ruled out before it serves as an
    // index.
    EXPECT_EQ(font.GlyphOf('\xFA'), font.GlyphOf('?'));
    EXPECT_EQ(font.GlyphOf('\n'), font.GlyphOf('?'));
    EXPECT_NE(font.GlyphOf('A'), font.GlyphOf('?'));
}

TEST(StrokeFont, RejectsBrokenFiles) {
    struct Case {
        std::string Name;
        std::string Text;
    };
    // In the last case both points of 'H' have y -6, which leaves a capital height of 0.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"too few glyphs", FontText("", 94)},
        {"count not a number", FontText("12345  xNVRLRX\n")},
        {"count zero", FontText("12345  0\n")},
        {"record cut at end", FontText("", 94) + "12345  9G]KFK[ R"},
        {"control character in a coordinate", FontText("12345  3NVRL\x01X\n")},
        {"header too short", FontText("12\n")},
        {"H without height", FontText("12345  3NVRLTL\n")},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from an earlier case cannot pass for this one.
        std::string error;
        EXPECT_FALSE(StrokeFont::ParseHershey(c.Text, &error)) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
    }
}

TEST(StrokeFont, LoadsTheDebianFontAndReportsAMissingFile) {
    std::string error;
    const std::optional<StrokeFont> font = StrokeFont::LoadHershey(TAVROK_HERSHEY_FONT, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->Metrics(), (FontMetrics{-19, -12, 9, 16}));
    EXPECT_FALSE(StrokeFont::LoadHershey("/nonexistent/futural.jhf", &error));
    EXPECT_NE(error.find("/nonexistent/futural.jhf"), std::string::npos);
}

TEST(StrokeFont, DefaultFontIsFoundInTheCurrentDirectoryFirst) {
    const test::TempDir dir;
    std::ofstream(dir.Path() / DefaultFontFile) << FontText("12345  3NVRFR[\n");
    std::string error;
    std::optional<StrokeFont> font;
    {
        const test::CurrentDirectory here(dir.Path());
        font = LoadDefaultFont(&error);
    }
    ASSERT_TRUE(font) << error;
    // 'A' is a plain bar with margins -4 and 4, and this width of 8 identifies the test's own
    // font.
    EXPECT_EQ(font->GlyphOf('A').Advance(), 8)
        << "the font of the current directory, not the installed one";
}

}  // namespace
}  // namespace tavrok
