#pragma once
// A bitmap font made for small sizes, read from an X11 PCF file (the misc-fixed fonts of
// Debian's xfonts-base): each glyph drawn pixel for pixel, as the font's designer set it, where
// the stroke font scaled down to a few pixels would blur "e" into "a" and "," into ".".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrok {

struct BitmapGlyph {
    int Advance = 0;             // pixels the pen moves on
    int Left = 0;                // first column of the bitmap, from the pen
    int Top = 0;                 // first row of the bitmap, from the top of the font's cell
    int Width = 0;               // columns of the bitmap
    std::vector<uint32_t> Rows;  // one mask per row, bit (31 - x) for column x
};

class BitmapFont {
  public:
    static constexpr int FirstChar = 32;  // space .. '~', what a text of the suite holds
    static constexpr int CharCount = 95;

    // The glyphs of the PCF file's bytes; nullopt (and a reason) when they are not a PCF font
    // with metrics, bitmaps and encodings for every printable ASCII character.
    static std::optional<BitmapFont> FromPcf(std::span<const uint8_t> bytes,
                                             std::string* error = nullptr);

    // Printable ASCII; other characters draw as '?'.
    const BitmapGlyph& GlyphOf(char c) const;
    // Rows above the baseline and below it.
    int Ascent() const { return ascent_; }
    int Descent() const { return descent_; }

  private:
    std::vector<BitmapGlyph> glyphs_;
    int ascent_ = 0;
    int descent_ = 0;
};

}  // namespace tavrok
