#pragma once
// The drawing operations of the classic PC graphics library, pixel-exact on a Framebuffer.
// Rectangles include both corners. Drawing state (colour, line, fill, text) is global to the
// surface, as it was: each caller sets what it needs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Framebuffer.h"
#include "GlyphPixels.h"
#include "StrokeFont.h"

namespace tavrok {

enum class LineStyle { Solid, Dotted };
enum class LineWidth { Normal = 1, Thick = 3 };
enum class FillStyle { Empty, Solid, Interleave, User };  // Interleave is standard pattern 9
enum class HorizontalJustify { Left, Centre, Right };
enum class VerticalJustify { Bottom, Centre, Top };
using FillPattern = std::array<uint8_t, 8>;  // 8 rows of 8 bits, high bit leftmost

// A saved screen rectangle.
struct SavedImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // row by row from the top, left pixel first
    friend bool operator==(const SavedImage&, const SavedImage&) = default;
};

class Graphics {
  public:
    Graphics(Framebuffer& framebuffer, const StrokeFont& font);

    Framebuffer& Screen() { return framebuffer_; }
    const Framebuffer& Screen() const { return framebuffer_; }

    void SetColour(uint8_t colour);
    uint8_t Colour() const { return colour_; }
    void SetLineStyle(LineStyle style, LineWidth width);
    void SetFillStyle(FillStyle style, uint8_t colour);
    void SetFillPattern(const FillPattern& pattern, uint8_t colour);  // selects FillStyle::User
    void SetPaletteEntry(uint8_t index, DacColour colour);
    void SetPalette(const Palette& palette);

    void ClearScreen();  // every pixel 0
    void PutPixel(int x, int y, uint8_t colour);
    uint8_t GetPixel(int x, int y) const;
    void Line(int x1, int y1, int x2, int y2);       // current colour and line style
    void Rectangle(int x1, int y1, int x2, int y2);  // outline, current colour and line style
    void Bar(int x1, int y1, int x2, int y2);        // filled, current fill style, no outline
    void Circle(int cx, int cy, int radius);         // outline, current colour
    // Filled ellipse: outline in the current colour, inside in the current fill.
    void FillEllipse(int cx, int cy, int radiusX, int radiusY);

    // Bytes a saved copy of the rectangle takes (the size the widgets allocate).
    std::size_t ImageSize(int x1, int y1, int x2, int y2) const;
    SavedImage GetImage(int x1, int y1, int x2, int y2) const;
    // The same into an existing image, reusing its storage.
    void GetImageInto(int x1, int y1, int x2, int y2, SavedImage& image) const;
    void PutImage(int x, int y, const SavedImage& image);

    void SetTextJustify(HorizontalJustify horizontal, VerticalJustify vertical);
    void SetTextSize(int size);  // the small stroked font, horizontal; sizes 0, 2, 4 are used
    int TextSize() const { return textSize_; }
    void OutTextXY(int x, int y, std::string_view text);  // current colour and justification
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Bytes of the header a saved image carries before its pixels (ImageSize counts them).
    static constexpr std::size_t ImageHeaderBytes = 4;

  private:
    // How far the pen moves after c in a bitmap face at the current size.
    int FaceAdvance(const BitmapFont& face, char c) const;
    void DrawLine(int x1, int y1, int x2, int y2, uint16_t pattern, bool thick);
    bool FillBit(int x, int y) const;  // true: fill colour, false: background colour 0
    void FillSpan(int x1, int x2, int y);
    // Pixels x1..x2 of row y in one colour, clipped to the screen; the screen's
    // generation moves once when any of them changed, as it does for single pixels.
    void PaintSpan(int x1, int x2, int y, uint8_t colour);

    Framebuffer& framebuffer_;
    const StrokeFont& font_;
    GlyphPixelCache glyphPixels_{font_};
    uint8_t colour_ = 15;
    LineStyle lineStyle_ = LineStyle::Solid;
    LineWidth lineWidth_ = LineWidth::Normal;
    FillStyle fillStyle_ = FillStyle::Solid;
    uint8_t fillColour_ = 15;
    FillPattern userPattern_{};
    HorizontalJustify horizontal_ = HorizontalJustify::Left;
    VerticalJustify vertical_ = VerticalJustify::Top;
    int textSize_ = 0;
};

}  // namespace tavrok
