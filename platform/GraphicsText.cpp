// Text in the stroked font: glyph strokes scaled by the text size and drawn as solid lines of
// width 1 in the current colour, placed by the current justification. The pixels of each glyph
// are stepped once and kept (GlyphPixels.h): a text puts them on as they are.
#include <string_view>

#include "platform/Graphics.h"

namespace tavrok {

namespace {

// The small face steps 3 pixels a character, its glyphs' ink width, so that the small button
// label "F10" fits its 10-pixel button; the other faces step as their designer set them.
constexpr int SmallFaceStep = 3;
// A row of leading above a bitmap face's cell keeps text written at the top of a field clear of
// the field's edge, as the stroke font's leading does.
constexpr int FaceLeading = 1;

}  // namespace

int Graphics::FaceAdvance(const BitmapFont& face, char c) const {
    return textSize_ == 1 || textSize_ == 2 ? SmallFaceStep : face.GlyphOf(c).Advance;
}

void Graphics::SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

void Graphics::SetTextSize(int size) { textSize_ = size < 0 ? 0 : size; }

int Graphics::TextWidth(std::string_view text) const {
    if (const BitmapFont* face = font_.FaceFor(textSize_)) {
        int pixels = 0;
        for (char c : text) pixels += FaceAdvance(*face, c);
        return pixels;
    }
    long long units = 0;
    for (char c : text) {
        units += font_.GlyphOf(c).Advance();
    }
    return ScaleOfTextSize(textSize_).XPixels(units);
}

int Graphics::TextHeight(std::string_view /*text*/) const {
    // As in the classic library the height is the font's, whatever the text: from the top of
    // the text cell to the baseline; descenders hang below it.
    if (const BitmapFont* face = font_.FaceFor(textSize_)) return FaceLeading + face->Ascent();
    const FontMetrics& metrics = font_.Metrics();
    return ScaleOfTextSize(textSize_).YPixels(metrics.Baseline - metrics.TopLine);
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
    if (const BitmapFont* face = font_.FaceFor(textSize_)) {
        for (char c : text) {
            const BitmapGlyph& glyph = face->GlyphOf(c);
            for (std::size_t row = 0; row < glyph.Rows.size(); ++row) {
                for (int column = 0; column < glyph.Width; ++column) {
                    if ((glyph.Rows[row] >> (31 - column) & 1u) == 0) continue;
                    framebuffer_.Set(left + glyph.Left + column,
                                     top + FaceLeading + glyph.Top + static_cast<int>(row),
                                     colour_);
                }
            }
            left += FaceAdvance(*face, c);
        }
        return;
    }
    int pen = 0;
    for (char c : text) {
        const GlyphPixelCache::PlacedPixels placed = glyphPixels_.PixelsOf(c, pen, textSize_);
        for (const GlyphPixel& pixel : placed.Pixels) {
            framebuffer_.Set(left + placed.ShiftX + pixel.X, top + pixel.Y, colour_);
        }
        pen += font_.GlyphOf(c).Advance();
    }
}

}  // namespace tavrok
