// Text placement, the fit of the editor's texts in the regions its screen gives them, and the
// pixels of the text against those of its strokes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PixelTable.h"
#include "TestFont.h"
#include "platform/Graphics.h"

namespace tavrok {
namespace {

class GraphicsTextTest : public ::testing::Test {
  protected:
    Framebuffer fb;
    Graphics g{fb, test::EditorFont()};
    void SetUp() override { g.SetColour(15); }

    test::InkBox InkOfText(int x, int y, std::string_view text) {
        fb = Framebuffer{};
        g.OutTextXY(x, y, text);
        return test::InkOf(fb);
    }
};

TEST_F(GraphicsTextTest, InkStaysInsideTheBoxOfWidthAndHeight) {
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    for (int size : {0, 2, 4}) {
        g.SetTextSize(size);
        for (std::string_view text : {"H", "WORLD PROPERTIES", "MW", "0.6"}) {
            const test::InkBox ink = InkOfText(100, 100, text);
            ASSERT_FALSE(ink.Empty()) << text;
            EXPECT_GE(ink.Left, 100) << text << " size " << size;
            EXPECT_LE(ink.Right, 100 + g.TextWidth(text)) << text << " size " << size;
            EXPECT_GT(ink.Top, 100) << "capitals sit below the top line: " << text;
            EXPECT_LE(ink.Bottom, 100 + g.TextHeight(text)) << "capitals end on the baseline";
        }
    }
}

TEST_F(GraphicsTextTest, JustificationShiftsTheTextByItsWidthAndHeight) {
    const std::string_view text = "Map Tools";
    for (int size : {0, 2, 4}) {
        g.SetTextSize(size);
        const int width = g.TextWidth(text);
        const int height = g.TextHeight(text);
        g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
        const test::InkBox leftTop = InkOfText(300, 200, text);
        struct Case {
            HorizontalJustify Horizontal;
            VerticalJustify Vertical;
            int Dx;
            int Dy;
        };
        for (const Case& c :
             {Case{HorizontalJustify::Centre, VerticalJustify::Top, -width / 2, 0},
              Case{HorizontalJustify::Right, VerticalJustify::Top, -width, 0},
              Case{HorizontalJustify::Left, VerticalJustify::Centre, 0, -height / 2},
              Case{HorizontalJustify::Left, VerticalJustify::Bottom, 0, -height},
              Case{HorizontalJustify::Centre, VerticalJustify::Centre, -width / 2, -height / 2}}) {
            g.SetTextJustify(c.Horizontal, c.Vertical);
            const test::InkBox ink = InkOfText(300, 200, text);
            EXPECT_EQ(ink.Left, leftTop.Left + c.Dx) << "size " << size;
            EXPECT_EQ(ink.Right, leftTop.Right + c.Dx) << "size " << size;
            EXPECT_EQ(ink.Top, leftTop.Top + c.Dy) << "size " << size;
            EXPECT_EQ(ink.Bottom, leftTop.Bottom + c.Dy) << "size " << size;
        }
    }
}

TEST_F(GraphicsTextTest, WidthIsTheSumOfTheCharactersAndEmptyTextDrawsNothing) {
    g.SetTextSize(0);
    EXPECT_EQ(g.TextWidth(""), 0);
    EXPECT_EQ(g.TextWidth("Candle"), g.TextWidth("Can") + g.TextWidth("dle"));
    EXPECT_EQ(g.TextWidth("W"), 5) << "the 5 x 8 face steps 5 pixels a character";
    g.SetTextSize(6);  // a size without a face: the stroke glyphs scaled
    EXPECT_NEAR(g.TextWidth("Candle"), g.TextWidth("Can") + g.TextWidth("dle"), 1);
    EXPECT_GT(g.TextWidth("W"), g.TextWidth("i")) << "the stroke font is proportional";
    g.SetTextSize(0);
    EXPECT_TRUE(InkOfText(10, 10, "").Empty());
    EXPECT_TRUE(InkOfText(10, 10, "   ").Empty());
    EXPECT_EQ(g.TextWidth("\x01"), g.TextWidth("?")) << "unprintable characters draw as '?'";
}

TEST_F(GraphicsTextTest, TextUsesTheCurrentColourOnly) {
    g.SetColour(245);
    g.SetTextSize(0);
    g.OutTextXY(50, 50, "Quad Damage");
    for (uint8_t pixel : fb.Pixels) {
        ASSERT_TRUE(pixel == 0 || pixel == 245);
    }
}

TEST_F(GraphicsTextTest, SizeTwoIsSmallerAndSizeFourTallerThanSizeZero) {
    g.SetTextSize(0);
    const int width0 = g.TextWidth("Variant");
    const int height0 = g.TextHeight("Variant");
    g.SetTextSize(2);
    EXPECT_LT(g.TextWidth("Variant"), width0);
    EXPECT_LT(g.TextHeight("Variant"), height0);
    g.SetTextSize(4);
    EXPECT_GT(g.TextHeight("Variant"), height0);
}

// A field of the item panel, (488,160)-(630,170) sunken, with its text at (491,159), left and
// top: the letters of the text stay inside the field, clear of its edges, up to 140 pixels.
TEST_F(GraphicsTextTest, LongestLabelFitsItsFieldAtSizeZero) {
    g.SetTextSize(0);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    const std::string_view label = "Candle Effect (no torch)";
    EXPECT_LT(g.TextWidth(label), 140);
    const test::InkBox ink = InkOfText(491, 159, label);
    EXPECT_GE(ink.Left, 489);
    EXPECT_LE(ink.Right, 629);
    const test::InkBox letters = InkOfText(491, 159, "Candle Effect gjpqy");
    EXPECT_GE(letters.Top, 161);
    EXPECT_LE(letters.Bottom, 169);
}

// "F10" at size 2 centred at (480,125) on the button (475,121)-(485,131).
TEST_F(GraphicsTextTest, SizeTwoLabelFitsItsButton) {
    g.SetTextSize(2);
    g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    const test::InkBox ink = InkOfText(480, 125, "F10");
    EXPECT_GE(ink.Left, 476);
    EXPECT_LE(ink.Right, 484);
    EXPECT_GE(ink.Top, 122);
    EXPECT_LE(ink.Bottom, 130);
}

// One-letter buttons: "N" centred at (480,89) on (475,85)-(485,95); "Ok" at (320,276) on
// (305,272)-(335,281).
TEST_F(GraphicsTextTest, CentredButtonLabelsFitTheirButtons) {
    g.SetTextSize(0);
    g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    const test::InkBox n = InkOfText(480, 89, "N");
    EXPECT_GE(n.Left, 476);
    EXPECT_LE(n.Right, 484);
    EXPECT_GE(n.Top, 86);
    EXPECT_LE(n.Bottom, 94);
    const test::InkBox ok = InkOfText(320, 276, "Ok");
    EXPECT_GE(ok.Top, 273);
    EXPECT_LE(ok.Bottom, 280);
}

// The widest texts of the status bar (text at x 45, bar to 415), the message box (centred at
// 320, face 193..447) and the notice panel (centred at 552, face 476..629), all at size 0.
TEST_F(GraphicsTextTest, EditorTextsFitTheirPanels) {
    g.SetTextSize(0);
    struct Region {
        int Width;
        std::vector<std::string_view> Texts;
    };
    const Region regions[] = {
        {369,
         {"Tip:  You can make scripts. To record one, press F6 (start/stop)",
          "Note:  The Style (T) defines the look and ambience of the level.",
          "Tip:  Put secret items into very dark area (Until Secret Doors)",
          "Dont Forget to look the txt files for this beta !!!"}},
        {254,
         {"Please read the Beta.txt and ReadMe.txt", "N = Level Name    1 = Set Next Level",
          "Letters left to items = toggle/change", "Read README.TXT file for more help"}},
        {153,
         {"*Enter a blank to remove*", "Choose a .map file name", "Building level to BSP...",
          "Building Level Done..."}},
    };
    for (const Region& region : regions) {
        for (std::string_view text : region.Texts) {
            EXPECT_LT(g.TextWidth(text), region.Width) << text;
        }
    }
}

// The text entry field at size 4: 23 characters and the cursor "_" from (481,437) stay inside
// the black field (476,431)-(629,465).
TEST_F(GraphicsTextTest, EntryFieldHoldsTwentyThreeCharactersAtSizeFour) {
    g.SetTextSize(4);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    for (std::string_view shown :
         {"/home/user/quake/id1/ma_", "Candle Effect (no torc_", "abcdefghijklmnopqrstuvw_"}) {
        const test::InkBox ink = InkOfText(481, 437, shown);
        EXPECT_LE(ink.Right, 629) << shown;
        EXPECT_LE(ink.Bottom, 465) << shown;
    }
}

// The text as its strokes say, glyph by glyph from (left, top): every point scaled by the text
// size and rounded halves away from zero, consecutive points joined by solid lines of width 1,
// a stroke of one point a single pixel.
void DrawStrokes(Graphics& g, const StrokeFont& font, int left, int top, std::string_view text) {
    const TextScale scale = ScaleOfTextSize(g.TextSize());
    const auto round = [](long long num, int den) {
        return static_cast<int>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
    };
    g.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    int pen = 0;
    for (char c : text) {
        const Glyph& glyph = font.GlyphOf(c);
        const auto at = [&](std::pair<int, int> point) {
            const auto [x, y] = point;
            return std::pair{
                left + round(static_cast<long long>(pen + x - glyph.Left) * scale.XNum, scale.XDen),
                top + round(static_cast<long long>(y - font.Metrics().TopLine) * scale.YNum,
                            scale.YDen)};
        };
        for (const GlyphStroke& stroke : glyph.Strokes) {
            if (stroke.Points.size() == 1) {
                const auto [x, y] = at(stroke.Points[0]);
                g.PutPixel(x, y, g.Colour());
            }
            for (std::size_t i = 1; i < stroke.Points.size(); ++i) {
                const auto [x1, y1] = at(stroke.Points[i - 1]);
                const auto [x2, y2] = at(stroke.Points[i]);
                g.Line(x1, y1, x2, y2);
            }
        }
        pen += glyph.Advance();
    }
}

// The pixels of a line in a bitmap face, glyph by glyph from its rows, stepping the pen as the
// size steps (3 at sizes 1 and 2, the face's own advance at the others).
void DrawFaceGlyphs(Graphics& g, const BitmapFont& face, int step, int left, int top,
                    std::string_view text) {
    for (char c : text) {
        const BitmapGlyph& glyph = face.GlyphOf(c);
        for (std::size_t row = 0; row < glyph.Rows.size(); ++row) {
            for (int column = 0; column < glyph.Width; ++column) {
                if (glyph.Rows[row] & (1u << (31 - column)))
                    g.PutPixel(left + glyph.Left + column,
                               top + 1 + glyph.Top + static_cast<int>(row), g.Colour());
            }
        }
        left += step;
    }
}

// Every glyph in every size and colour the editor writes text in, on lines that start it at
// ever other pens, and on lines cut by each edge of the screen: the kept glyph pixels put on
// exactly the pixels of the bitmap face under a row of leading (the sizes in use, 0, 2 and 4) or
// of the strokes (a size without a face), and the screen counts a change only when one was made.
TEST(GraphicsTextPixels, TextPutsOnExactlyThePixelsOfItsGlyphs) {
    std::string all;
    for (int c = StrokeFont::FirstChar; c < StrokeFont::FirstChar + StrokeFont::GlyphCount; ++c) {
        all += static_cast<char>(c);
    }
    struct Place {
        int Left;
        int Top;
        std::size_t From;  // the line starts this far into the characters, then wraps round
    };
    std::vector<Place> places;
    for (std::size_t line = 0; line < 14; ++line) {
        places.push_back({static_cast<int>(line) - 3, 10 + static_cast<int>(line) * 30, line * 7});
    }
    places.push_back({ScreenWidth - 150, 200, 0});
    places.push_back({100, -6, 30});
    places.push_back({100, ScreenHeight - 4, 60});
    const StrokeFont& font = test::EditorFont();
    // 245 the panels' text, 200 the hot keys, 252 white, 15 the default colour; 0 on a face of
    // 211 writes the background colour over something.
    for (const auto& [colour, background] :
         {std::pair<uint8_t, uint8_t>{245, 0}, {200, 0}, {252, 0}, {15, 0}, {0, 211}}) {
        for (int size : {0, 2, 4, 6}) {
            ASSERT_EQ(font.FaceFor(size) != nullptr, size != 6) << "size 6 has no face";
            Framebuffer drawn;
            Framebuffer expected;
            drawn.Pixels.fill(background);
            expected.Pixels.fill(background);
            Graphics text(drawn, font);
            Graphics strokes(expected, font);
            for (Graphics* g : {&text, &strokes}) {
                g->SetColour(colour);
                g->SetTextSize(size);
                g->SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
            }
            const BitmapFont* face = font.FaceFor(size);
            for (const Place& place : places) {
                const std::string line = all.substr(place.From) + all.substr(0, place.From);
                const uint64_t before = drawn.Generation;
                text.OutTextXY(place.Left, place.Top, line);
                text.OutTextXY(place.Left, place.Top, line);
                if (face) {
                    DrawFaceGlyphs(strokes, *face, size == 2 ? 3 : face->GlyphOf('x').Advance,
                                   place.Left, place.Top, line);
                } else {
                    DrawStrokes(strokes, font, place.Left, place.Top, line);
                }
                EXPECT_GT(drawn.Generation, before) << "the line at " << place.Top << " drew";
            }
            EXPECT_TRUE(drawn.Pixels == expected.Pixels)
                << "colour " << int{colour} << ", size " << size;
            const uint64_t before = drawn.Generation;
            text.OutTextXY(places[0].Left, places[0].Top, all.substr(places[0].From));
            EXPECT_EQ(drawn.Generation, before) << "the same text again changes nothing";
        }
    }
}

}  // namespace
}  // namespace tavrok
