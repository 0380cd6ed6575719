#include "platform/GlyphPixels.h"

#include <algorithm>

#include "platform/LinePixels.h"

namespace tavrok {

namespace {

// Rounds num / den to the nearest whole number, halves away from zero (den > 0).
int RoundDiv(long long num, int den) {
    return static_cast<int>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

// num / den rounded down, and what is left of num: 0 .. den - 1 (den > 0, num negative too).
int FloorDiv(int num, int den) { return num / den - (num % den < 0 ? 1 : 0); }
int FloorMod(int num, int den) { return num - FloorDiv(num, den) * den; }

// The least distance of a point of the glyph right of its left edge; 0 without points.
int LeastUnits(const Glyph& glyph) {
    int least = 0;
    bool any = false;
    for (const GlyphStroke& stroke : glyph.Strokes) {
        for (const auto& point : stroke.Points) {
            const int units = point.first - glyph.Left;
            least = any ? std::min(least, units) : units;
            any = true;
        }
    }
    return least;
}

}  // namespace

int TextScale::XPixels(long long units) const { return RoundDiv(units * XNum, XDen); }

int TextScale::YPixels(long long units) const { return RoundDiv(units * YNum, YDen); }

TextScale ScaleOfTextSize(int size) {
    switch (size) {
        case 0:  // the natural size: capitals 6 pixels high, text cell 8 (a field is 9 inside)
        case 3:
            return {33, 100, 2, 7};
        case 1:
        case 2:  // smaller, for the longer button labels ("F10" fits a 10-pixel button)
            return {1, 6, 3, 14};
        case 4:  // the text entry field: taller and a little narrower, 23 characters fit
            return {3, 10, 2, 5};
        default:
            return {size, 12, size, 12};
    }
}

std::ostream& operator<<(std::ostream& out, const GlyphPixel& pixel) {
    return out << "(" << pixel.X << "," << pixel.Y << ")";
}

std::vector<GlyphPixel> GlyphPixels(const Glyph& glyph, int penUnits, int topLine,
                                    const TextScale& scale) {
    const auto toX = [&](int x) {
        return scale.XPixels(static_cast<long long>(penUnits) + x - glyph.Left);
    };
    const auto toY = [&](int y) { return scale.YPixels(static_cast<long long>(y) - topLine); };
    std::vector<GlyphPixel> pixels;
    for (const GlyphStroke& stroke : glyph.Strokes) {
        if (stroke.Points.size() == 1) {
            pixels.push_back({toX(stroke.Points[0].first), toY(stroke.Points[0].second)});
            continue;
        }
        for (std::size_t i = 1; i < stroke.Points.size(); ++i) {
            const auto& [x1, y1] = stroke.Points[i - 1];
            const auto& [x2, y2] = stroke.Points[i];
            ForEachLinePixel(toX(x1), toY(y1), toX(x2), toY(y2), [&pixels](int, int x, int y) {
                pixels.push_back({x, y});
            });
        }
    }
    // Strokes meet and cross: each pixel is kept once, so that it is put on once.
    const auto rowFirst = [](const GlyphPixel& a, const GlyphPixel& b) {
        return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
    };
    std::sort(pixels.begin(), pixels.end(), rowFirst);
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    return pixels;
}

GlyphPixelCache::GlyphPixelCache(const StrokeFont& font) : font_(font) {
    for (std::size_t i = 0; i < leastUnits_.size(); ++i) {
        leastUnits_[i] = LeastUnits(font.GlyphOf(static_cast<char>(StrokeFont::FirstChar + i)));
    }
}

GlyphPixelCache::PlacedPixels GlyphPixelCache::PixelsOf(char c, int penUnits, int size) {
    const TextScale scale = ScaleOfTextSize(size);
    const Glyph& glyph = font_.GlyphOf(c);
    const int topLine = font_.Metrics().TopLine;
    const std::size_t index = StrokeFont::GlyphIndex(c);
    const int least = leastUnits_[index];
    if (penUnits + least < 0) {
        unkept_ = GlyphPixels(glyph, penUnits, topLine, scale);
        return {unkept_, 0};
    }
    // One division for the pen; the entry keeps where the pen stood when it was stepped.
    const int quotient = FloorDiv(penUnits, scale.XDen);
    const int remainder = penUnits - quotient * scale.XDen;
    std::vector<Entry>& entries = bySize_[size];
    if (entries.empty()) {
        entries.resize(leastUnits_.size() * static_cast<std::size_t>(scale.XDen));
    }
    Entry& entry =
        entries[index * static_cast<std::size_t>(scale.XDen) + static_cast<std::size_t>(remainder)];
    if (!entry.Stepped) {
        // The least pen of this remainder with no point left of the text's start.
        const int basePen = -least + FloorMod(remainder + least, scale.XDen);
        entry.Pixels = GlyphPixels(glyph, basePen, topLine, scale);
        entry.BaseQuotient = FloorDiv(basePen, scale.XDen);
        entry.Stepped = true;
    }
    return {entry.Pixels, (quotient - entry.BaseQuotient) * scale.XNum};
}

}  // namespace tavrok
