#pragma once
// The pixels of the font's glyphs at a text size: the points of each stroke scaled and rounded
// to the screen and joined by lines of width 1. A glyph is stepped only the first time a text
// places it so; after that its pixels go onto the screen as they were kept.
#include <array>
#include <map>
#include <ostream>
#include <vector>

#include "platform/StrokeFont.h"

namespace tavrok {

// How a text size scales the font's design units to pixels: x * XNum / XDen, y * YNum / YDen,
// rounded to the nearest pixel, halves away from zero.
struct TextScale {
    int XNum = 33;
    int XDen = 100;
    int YNum = 2;
    int YDen = 7;
    int XPixels(long long units) const;
    int YPixels(long long units) const;
    friend bool operator==(const TextScale&, const TextScale&) = default;
};
TextScale ScaleOfTextSize(int size);

// A pixel relative to a text's top left corner.
struct GlyphPixel {
    int X = 0;
    int Y = 0;
    friend bool operator==(const GlyphPixel&, const GlyphPixel&) = default;
};
std::ostream& operator<<(std::ostream& out, const GlyphPixel& pixel);

// The pixels a glyph puts on the screen when its pen stands penUnits design units into its
// text, relative to the text's top left corner (x 0 at the text's start, y 0 on the font's top
// line); each once, row by row from the top, each row from the left. A stroke of one point is
// one pixel.
std::vector<GlyphPixel> GlyphPixels(const Glyph& glyph, int penUnits, int topLine,
                                    const TextScale& scale);

// The pixels of every glyph a text places, stepped once and kept for the texts after it.
//
// A point u units right of a glyph's left edge, with the pen p units into the text, lands on
// pixel XPixels(p + u). While p + u is not negative, a pen XDen units further puts every point
// exactly XNum pixels further right. So the pixels stepped for the least pen p0 of each remainder
// modulo XDen at which no point lies left of the text's start serve every pen beyond it of the
// same remainder, moved right by a whole number of XNum. A pen short of p0 (a glyph reaching
// left of its own margin at the start of a text) is stepped anew every time.
class GlyphPixelCache {
  public:
    explicit GlyphPixelCache(const StrokeFont& font);

    // The pixels of the glyph of c, its pen penUnits into a text of text size `size`, each to
    // be moved ShiftX pixels right. Read them before the next call.
    struct PlacedPixels {
        const std::vector<GlyphPixel>& Pixels;
        int ShiftX = 0;
    };
    PlacedPixels PixelsOf(char c, int penUnits, int size);

  private:
    struct Entry {
        bool Stepped = false;
        int BaseQuotient = 0;  // the pen it was stepped for, divided by XDen
        std::vector<GlyphPixel> Pixels;
    };

    const StrokeFont& font_;
    // Of each glyph, the least distance of a point right of its left edge (0 without points).
    std::array<int, StrokeFont::GlyphCount> leastUnits_{};
    // Per text size, an entry for every glyph and every pen remainder modulo XDen.
    std::map<int, std::vector<Entry>> bySize_;
    std::vector<GlyphPixel> unkept_;
};

}  // namespace tavrok
