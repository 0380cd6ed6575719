// The bitmap faces of the small text sizes: the PCF reader on the real misc-fixed faces and on
// damaged copies, and text in every size in use telling apart the characters small text blurs.
#include "platform/BitmapFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "TestFont.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"

namespace tavrok {
namespace {

std::vector<uint8_t> FaceBytes(std::string_view name) {
    std::ifstream in(std::filesystem::path(TAVROK_BUILD_DATA_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BitmapFont, ReadsTheMiscFixedFaces) {
    struct Case {
        std::string_view File;
        int Ascent, Descent, Advance;
    };
    for (const Case& c : {Case{NormalFaceFile, 7, 1, 5}, Case{SmallFaceFile, 5, 1, 4},
                          Case{EntryFaceFile, 11, 2, 6}}) {
        SCOPED_TRACE(c.File);
        const std::vector<uint8_t> bytes = FaceBytes(c.File);
        ASSERT_FALSE(bytes.empty());
        std::string error;
        const std::optional<BitmapFont> face = BitmapFont::FromPcf(bytes, &error);
        ASSERT_TRUE(face) << error;
        EXPECT_EQ(face->Ascent(), c.Ascent);
        EXPECT_EQ(face->Descent(), c.Descent);
        for (char ch = ' '; ch <= '~'; ++ch) EXPECT_EQ(face->GlyphOf(ch).Advance, c.Advance) << ch;
        EXPECT_TRUE(face->GlyphOf(' ').Rows.empty() ||
                    std::all_of(face->GlyphOf(' ').Rows.begin(), face->GlyphOf(' ').Rows.end(),
                                [](uint32_t row) { return row == 0; }));
        EXPECT_EQ(&face->GlyphOf('\x01'), &face->GlyphOf('?'));
    }
}

bool SameGlyphs(const BitmapFont& a, const BitmapFont& b) {
    for (char c = ' '; c <= '~'; ++c) {
        const BitmapGlyph& x = a.GlyphOf(c);
        const BitmapGlyph& y = b.GlyphOf(c);
        if (x.Advance != y.Advance || x.Left != y.Left || x.Top != y.Top || x.Rows != y.Rows)
            return false;
    }
    return true;
}

// A damaged file is refused with a reason, never read outside its bytes (AddressSanitizer
// watches): a cut file either lost only tables the face does not need and reads as the whole,
// or is refused; so are a wrong magic and a table that points outside the file.
TEST(BitmapFont, RefusesDamagedFiles) {
    const std::vector<uint8_t> bytes = FaceBytes(NormalFaceFile);
    ASSERT_GT(bytes.size(), 100u);
    const std::optional<BitmapFont> whole = BitmapFont::FromPcf(bytes);
    ASSERT_TRUE(whole);
    int refused = 0;
    for (std::size_t length = 0; length < bytes.size(); length += 37) {
        std::string error;
        const std::optional<BitmapFont> cut =
            BitmapFont::FromPcf(std::span(bytes).first(length), &error);
        if (cut) {
            EXPECT_TRUE(SameGlyphs(*cut, *whole)) << length;
        } else {
            EXPECT_FALSE(error.empty()) << length;
            ++refused;
        }
    }
    EXPECT_GT(refused, 10);
    std::vector<uint8_t> magic = bytes;
    magic[1] = 'x';
    EXPECT_FALSE(BitmapFont::FromPcf(magic));
    // The table of contents: a count, then type, format, size and offset of each table; the
    // bitmaps table (type 8) moved past the end of the file.
    std::vector<uint8_t> outside = bytes;
    const auto word = [&](std::size_t at) {
        return static_cast<uint32_t>(outside[at] | outside[at + 1] << 8 | outside[at + 2] << 16 |
                                     outside[at + 3] << 24);
    };
    bool moved = false;
    for (std::size_t entry = 8; entry + 16 <= 8 + 16 * word(4); entry += 16) {
        if (word(entry) != 8) continue;
        for (std::size_t i = 12; i < 16; ++i) outside[entry + i] = 0xFF;
        moved = true;
    }
    ASSERT_TRUE(moved);
    EXPECT_FALSE(BitmapFont::FromPcf(outside));
}

// The pixels one character puts on at a size, as a set.
std::set<std::pair<int, int>> Ink(const StrokeFont& font, int size, char c) {
    Framebuffer framebuffer;
    Graphics g(framebuffer, font);
    g.SetColour(1);
    g.SetTextSize(size);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    g.OutTextXY(10, 10, std::string(1, c));
    std::set<std::pair<int, int>> ink;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (framebuffer.At(x, y) != 0) ink.insert({x, y});
    return ink;
}

const std::vector<std::string_view> Confusables = {"aesoc", ",.", "!l1i", "8&:=", "0O"};

// The pairs of a group of characters that do not differ in a clear share of their pixels at
// the size: at least two (a stroke's gap, not a stray dot), and a tenth of those either sets.
std::vector<std::string> Alike(const StrokeFont& font, int size, std::string_view group) {
    std::vector<std::string> alike;
    for (std::size_t i = 0; i < group.size(); ++i) {
        for (std::size_t j = i + 1; j < group.size(); ++j) {
            const auto a = Ink(font, size, group[i]);
            const auto b = Ink(font, size, group[j]);
            std::vector<std::pair<int, int>> either, differ;
            std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(either));
            std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                          std::back_inserter(differ));
            if (differ.size() < 2 || 10 * differ.size() < either.size()) {
                alike.push_back("size " + std::to_string(size) + ": '" + group[i] + "' and '" +
                                group[j] + "' differ in " + std::to_string(differ.size()) + " of " +
                                std::to_string(either.size()) + " pixels");
            }
        }
    }
    return alike;
}

// The characters small text was read wrong by differ pair by pair at every size text is
// written in: 0 (every panel) and 4 (the text entry field) for all of them; 2, which writes only
// the button label "F10", for its "1" and "0" against what they were taken for. The stroke font
// scaled to size 0 does not: the faces are what tells them apart.
TEST(BitmapFont, ConfusableCharactersDifferAtEverySizeInUse) {
    const std::vector<std::string_view> label = {"1li", "0o"};
    for (int size : {0, 2, 4}) {
        for (std::string_view group : size == 2 ? label : Confusables) {
            for (const std::string& pair : Alike(test::EditorFont(), size, group))
                ADD_FAILURE() << pair;
        }
    }
    const std::optional<StrokeFont> strokes = StrokeFont::LoadHershey(TAVROK_HERSHEY_FONT);
    ASSERT_TRUE(strokes);
    ASSERT_EQ(strokes->FaceFor(0), nullptr);
    std::size_t alike = 0;
    for (std::string_view group : Confusables) alike += Alike(*strokes, 0, group).size();
    EXPECT_GT(alike, 0u);
}

}  // namespace
}  // namespace tavrok
