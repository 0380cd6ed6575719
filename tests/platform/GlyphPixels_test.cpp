// The glyph pixels kept for text: wherever a text places a glyph, the kept pixels moved by the
// cache are those of the glyph stepped anew at that pen.
#include "platform/GlyphPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFont.h"

namespace tavrok {
namespace {

std::vector<GlyphPixel> Moved(const GlyphPixelCache::PlacedPixels& placed) {
    std::vector<GlyphPixel> pixels = placed.Pixels;
    for (GlyphPixel& pixel : pixels) {
        pixel.X += placed.ShiftX;
    }
    return pixels;
}

// Asks the cache for every glyph of `chars` at every pen of `pens` in text size `size`, the
// first time and again, and compares with the glyph stepped at that pen.
void ExpectKeptPixelsAsStepped(GlyphPixelCache& cache, const StrokeFont& font,
                               const std::string& chars, const std::vector<int>& pens, int size) {
    const TextScale scale = ScaleOfTextSize(size);
    for (char c : chars) {
        for (int round = 0; round < 2; ++round) {
            for (int pen : pens) {
                const std::vector<GlyphPixel> stepped =
                    GlyphPixels(font.GlyphOf(c), pen, font.Metrics().TopLine, scale);
                ASSERT_EQ(Moved(cache.PixelsOf(c, pen, size)), stepped)
                    << "glyph '" << c << "' (" << static_cast<int>(c) << "), pen " << pen
                    << ", size " << size << (round == 0 ? "" : ", kept");
            }
        }
    }
}

std::string PrintableCharacters() {
    std::string chars;
    for (int c = StrokeFont::FirstChar; c < StrokeFont::FirstChar + StrokeFont::GlyphCount; ++c) {
        chars += static_cast<char>(c);
    }
    return chars + "\x01\xFA";  // drawn as '?'
}

// The editor writes at sizes 0, 2 and 4; 1 and 3 share their scales, 7 stands for the sizes
// scaled by twelfths. Every remainder of the pen is met three times over, then far along a
// long text.
TEST(GlyphPixelCache, KeptPixelsAreThoseOfTheGlyphSteppedAtItsPen) {
    const StrokeFont& font = test::EditorFont();
    GlyphPixelCache cache(font);
    for (int size : {0, 1, 2, 3, 4, 7}) {
        std::vector<int> pens;
        const int period = ScaleOfTextSize(size).XDen;
        for (int pen = 0; pen < 3 * period; ++pen) {
            pens.push_back(pen);
        }
        pens.insert(pens.end(), {1000, 1001, 12345});
        ExpectKeptPixelsAsStepped(cache, font, PrintableCharacters(), pens, size);
    }
}

// A glyph whose stroke begins left of its own margin, and one that moves the pen backwards, so
// that pens before the text's start and points left of it are met.
TEST(GlyphPixelCache, GlyphsLeftOfTheirMarginAndPensGoingBackKeepTheirPixels) {
    std::string text;
    for (int i = 0; i < StrokeFont::GlyphCount; ++i) {
        const char c = static_cast<char>(StrokeFont::FirstChar + i);
        if (c == 'A') {
            text += "12345  3RVLRRL\n";  // margins 0..4, a stroke from (-6,0) to (0,-6)
        } else if (c == 'B') {
            text += "12345  3VNRLRX\n";  // margins 4..-4: the pen goes 8 units back
        } else {
            text += "12345  3NVRLRX\n";  // margins -4..4, a bar from (0,-6) to (0,6)
        }
    }
    std::string error;
    const std::optional<StrokeFont> font = StrokeFont::ParseHershey(text, &error);
    ASSERT_TRUE(font) << error;
    ASSERT_EQ(font->GlyphOf('B').Advance(), -8);
    GlyphPixelCache cache(*font);
    std::vector<int> pens;
    for (int pen = -130; pen <= 130; ++pen) {
        pens.push_back(pen);
    }
    for (int size : {0, 2, 4, 7}) {
        ExpectKeptPixelsAsStepped(cache, *font, "ABH", pens, size);
    }
}

}  // namespace
}  // namespace tavrok
