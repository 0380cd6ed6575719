// Text in the stroked font: glyph strokes scaled by the text size and drawn as solid lines of
// width 1 in the current colour, placed by the current justification.
#include <string_view>

#include "platform/Graphics.h"

namespace tavrok {

namespace {

// Rounds num / den to the nearest whole number, halves away from zero (den > 0).
int RoundDiv(long long num, int den) {
    return static_cast<int>(num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
}

constexpr uint16_t SolidPattern = 0xFFFF;

}  // namespace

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

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void Graphics::SetTextSize(int size) { textSize_ = size < 0 ? 0 : size; }

int Graphics::TextWidth(std::string_view text) const {
    long long units = 0;
    for (char c : text) {
        units += font_.GlyphOf(c).Advance();
    }
    const TextScale scale = ScaleOfTextSize(textSize_);
    return RoundDiv(units * scale.XNum, scale.XDen);
}

int Graphics::TextHeight(std::string_view /*text*/) const {
    // As in the classic library the height is the font's, whatever the text: from the top of
    // the text cell to the baseline; descenders hang below it.
    const FontMetrics& metrics = font_.Metrics();
    const TextScale scale = ScaleOfTextSize(textSize_);
    return RoundDiv(static_cast<long long>(metrics.Baseline - metrics.TopLine) * scale.YNum,
                    scale.YDen);
}

void Graphics::OutTextXY(int x, int y, std::string_view text) {
    const int width = TextWidth(text);
    const int height = TextHeight(text);
    int left = x;
    if (horizontal_ == HorizontalJustify::Centre) {
        left = x - width / 2;
    } else if (horizontal_ == HorizontalJustify::Right) {
        left = x - width;
    }
    int top = y;
    if (vertical_ == VerticalJustify::Centre) {
        top = y - height / 2;
    } else if (vertical_ == VerticalJustify::Bottom) {
        top = y - height;
    }
    const TextScale scale = ScaleOfTextSize(textSize_);
    int pen = 0;
    for (char c : text) {
        const Glyph& glyph = font_.GlyphOf(c);
        DrawGlyph(glyph, pen, left, top, scale);
        pen += glyph.Advance();
    }
}

void Graphics::DrawGlyph(const Glyph& glyph, int penX_units, int originX, int originY,
                         const TextScale& scale) {
    const int topLine = font_.Metrics().TopLine;
    auto toX = [&](int x) {
        return originX + RoundDiv(static_cast<long long>(penX_units + x - glyph.Left) * scale.XNum,
                                  scale.XDen);
    };
    auto toY = [&](int y) {
        return originY + RoundDiv(static_cast<long long>(y - topLine) * scale.YNum, scale.YDen);
    };
    for (const GlyphStroke& stroke : glyph.Strokes) {
        if (stroke.Points.size() == 1) {
            framebuffer_.Set(toX(stroke.Points[0].first), toY(stroke.Points[0].second), colour_);
            continue;
        }
        for (std::size_t i = 1; i < stroke.Points.size(); ++i) {
            const auto& [x1, y1] = stroke.Points[i - 1];
            const auto& [x2, y2] = stroke.Points[i];
            DrawLine(toX(x1), toY(y1), toX(x2), toY(y2), SolidPattern, false);
        }
    }
}

}  // namespace tavrok
