/*
 * Draws lines, bars and images into a Framebuffer with a current colour, line style and fill
 * style, which stay in force until set again. Coordinates may lie off the screen: single pixels go
 * through the framebuffer's own bounds check, and spans are clipped here. Outlines use the line
 * state and bars the fill state. Apart from ClearScreen, drawing raises Generation only when a
 * pixel or palette entry really changes, which spares a presenter needless frames.
 */
#include "platform/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/LinePixels.h"

namespace tavrok {

namespace {

// The classic library's line patterns: bit 15 is the first pixel of a line.
constexpr uint16_t SolidLinePattern = 0xFFFF;
// In bits 1100 repeated: two pixels on, two off.
constexpr uint16_t DottedLinePattern = 0xCCCC;

// Standard fill pattern 9 (interleave): two on, two off, shifted by two on every other row.
constexpr FillPattern InterleavePattern{0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};

}  // namespace

Graphics::Graphics(Framebuffer& framebuffer, const StrokeFont& font)
    : framebuffer_(framebuffer), font_(font) {}

void Graphics::SetColour(uint8_t colour) { colour_ = colour; }

void Graphics::SetLineStyle(LineStyle style, LineWidth width) {
    lineStyle_ = style;
    lineWidth_ = width;
}

void Graphics::SetFillStyle(FillStyle style, uint8_t colour) {
    fillStyle_ = style;
    fillColour_ = colour;
}

// Storing a pattern also selects it. The pattern outlasts a change of style, so SetFillStyle with
// User brings the last one back.
void Graphics::SetFillPattern(const FillPattern& pattern, uint8_t colour) {
    userPattern_ = pattern;
    fillStyle_ = FillStyle::User;
    fillColour_ = colour;
}

void Graphics::SetPaletteEntry(uint8_t index, DacColour colour) {
    // The DAC keeps six bits per channel.
    const DacColour stored{static_cast<uint8_t>(colour.Red & 63),
                           static_cast<uint8_t>(colour.Green & 63),
                           static_cast<uint8_t>(colour.Blue & 63)};
    // Compares the masked value, the one that would be stored: a channel of 64 becomes 0, so
    // setting it over 0 counts as no change.
    if (!(framebuffer_.Colours[index] == stored)) {
        framebuffer_.Colours[index] = stored;
        ++framebuffer_.Generation;
    }
}

void Graphics::SetPalette(const Palette& palette) {
    for (std::size_t i = 0; i < palette.size(); ++i) {
        SetPaletteEntry(static_cast<uint8_t>(i), palette[i]);
    }
}

// Sets every pixel to index 0 and leaves the palette alone. Generation grows even if the screen
// was clear already.
void Graphics::ClearScreen() {
    framebuffer_.Pixels.fill(0);
    ++framebuffer_.Generation;
}

void Graphics::PutPixel(int x, int y, uint8_t colour) { framebuffer_.Set(x, y, colour); }

uint8_t Graphics::GetPixel(int x, int y) const { return framebuffer_.At(x, y); }

void Graphics::Line(int x1, int y1, int x2, int y2) {
    DrawLine(x1, y1, x2, y2, lineStyle_ == LineStyle::Dotted ? DottedLinePattern : SolidLinePattern,
             lineWidth_ == LineWidth::Thick);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2, uint16_t pattern, bool thick) {
    // A solid row looks the same from either end, so the end points may be put in order and
    // painted as one span. A dotted line may not, as its pattern starts at the first point.
    if (y1 == y2 && pattern == SolidLinePattern && !thick) {
        PaintSpan(std::min(x1, x2), std::max(x1, x2), y1, colour_);  // every pixel of the row
        return;
    }
    // The pattern runs from the first point.
    const bool xMajor = IsXMajorLine(x1, y1, x2, y2);
    ForEachLinePixel(x1, y1, x2, y2, [&](int i, int x, int y) {
        // The pattern repeats every 16 steps. With 0xCCCC, step 2 tests 0x2000, which is clear,
        // and the pixel is skipped; step 4 tests 0x0800, which is set. Skipped pixels keep their
        // old colour.
        if ((pattern & (0x8000u >> (i & 15))) == 0) {
            return;
        }
        framebuffer_.Set(x, y, colour_);
        // Reached only for pixels the pattern draws, so the gaps of a thick dotted line are open
        // across its whole width. For a mostly horizontal line, (10, 20) also sets (10, 19) and
        // (10, 21).
        if (thick) {
            // A thick line is three pixels wide across its major direction.
            framebuffer_.Set(xMajor ? x : x - 1, xMajor ? y - 1 : y, colour_);
            framebuffer_.Set(xMajor ? x : x + 1, xMajor ? y + 1 : y, colour_);
        }
    });
}

// Ordering the corners makes each side run from its left or top end, so a dotted outline looks the
// same whichever corners are given.
void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, y2);
    Line(x1, y2, x2, y2);
    Line(x1, y1, x1, y2);
}

// Tells whether the fill colour goes on at this screen position. Interleave at x 9, y 2 takes row
// 0xCC and mask 0x40, which is set; at x 10 the mask is 0x20, which is clear.
bool Graphics::FillBit(int x, int y) const {
    const uint8_t row = static_cast<uint8_t>(y & 7);
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x & 7));
    switch (fillStyle_) {
        case FillStyle::Empty:
            return false;
        case FillStyle::Solid:
            return true;
        case FillStyle::Interleave:
            return (InterleavePattern[row] & mask) != 0;
        case FillStyle::User:
            return (userPattern_[row] & mask) != 0;
    }
    return true;
}

// Both ends are included and x1 must not exceed x2, or nothing is painted. A span from -5 to 700
// is cut to 0 to 639.
void Graphics::PaintSpan(int x1, int x2, int y, uint8_t colour) {
    const int from = std::max(x1, 0);
    const int to = std::min(x2, ScreenWidth - 1);
    if (y < 0 || y >= ScreenHeight || from > to) {
        return;
    }
    const auto first = framebuffer_.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * ScreenWidth;
    const auto begin = first + from;
    const auto end = first + to + 1;
    // Looking before filling keeps Generation still when the span already has this colour; a
    // changed span counts as one change, however long.
    if (std::any_of(begin, end, [colour](uint8_t pixel) { return pixel != colour; })) {
        std::fill(begin, end, colour);
        ++framebuffer_.Generation;
    }
}

// Empty paints colour 0 over what was there; it does not leave the area untouched.
void Graphics::FillSpan(int x1, int x2, int y) {
    if (fillStyle_ == FillStyle::Solid || fillStyle_ == FillStyle::Empty) {
        PaintSpan(x1, x2, y, fillStyle_ == FillStyle::Solid ? fillColour_ : uint8_t{0});
        return;
    }
    // Pattern bits are tied to screen positions; clear bits take the background colour 0.
    for (int x = std::max(x1, 0); x <= std::min(x2, ScreenWidth - 1); ++x) {
        framebuffer_.Set(x, y, FillBit(x, y) ? fillColour_ : uint8_t{0});
    }
}

// Takes its corners in any order, both included, and uses the fill colour; the line state plays no
// part.
void Graphics::Bar(int x1, int y1, int x2, int y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    // Rows are clipped before the loop, so a bar reaching far off the screen costs no more than
    // its visible rows.
    for (int y = std::max(y1, 0); y <= std::min(y2, ScreenHeight - 1); ++y) {
        FillSpan(x1, x2, y);
    }
}

std::size_t Graphics::ImageSize(int x1, int y1, int x2, int y2) const {
    // The saved form carries a four-byte header (width and height) before the pixels.
    const auto width = static_cast<std::size_t>(std::abs(x2 - x1) + 1);
    // Both edges count: corners (0, 0) and (15, 15) give 16 by 16 pixels, so 256 bytes and the
    // header.
    const auto height = static_cast<std::size_t>(std::abs(y2 - y1) + 1);
    return ImageHeaderBytes + width * height;
}

SavedImage Graphics::GetImage(int x1, int y1, int x2, int y2) const {
    SavedImage image;
    GetImageInto(x1, y1, x2, y2, image);
    return image;
}

// Pixels are stored row by row from the top left, the order PutImage reads. Parts off the screen
// are stored as 0, so the image keeps its full size.
void Graphics::GetImageInto(int x1, int y1, int x2, int y2, SavedImage& image) const {
    if (x1 > x2) {
        std::swap(x1, x2);
    }
    if (y1 > y2) {
        std::swap(y1, y2);
    }
    image.Width = x2 - x1 + 1;
    image.Height = y2 - y1 + 1;
    image.Pixels.clear();  // keeps its storage, so a reused image allocates nothing
    image.Pixels.reserve(static_cast<std::size_t>(image.Width) *
                         static_cast<std::size_t>(image.Height));
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            image.Pixels.push_back(framebuffer_.At(x, y));
        }
    }
}

void Graphics::PutImage(int x, int y, const SavedImage& image) {
    // An image with no area, or with fewer pixels than its size calls for, is not drawn at all;
    // this keeps the index below within Pixels.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() <
            static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height)) {
        return;
    }
    std::size_t i = 0;
    for (int row = 0; row < image.Height; ++row) {
        for (int column = 0; column < image.Width; ++column) {
            // The index advances for off-screen pixels too, so an image cut by the screen's edge
            // keeps its rows aligned. Every pixel is copied, with 0 drawn like any other colour.
            framebuffer_.Set(x + column, y + row, image.Pixels[i++]);
        }
    }
}

}  // namespace tavrok
