#pragma once
// A stroked vector font: each glyph is a list of strokes on a small design grid, scaled by the
// text size and drawn with lines. The glyphs come from a Hershey font file (.jhf).
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/BitmapFont.h"

namespace tavrok {

struct GlyphStroke {
    std::vector<std::pair<int, int>> Points;  // design units, x right, y downwards
    friend bool operator==(const GlyphStroke&, const GlyphStroke&) = default;
};
struct Glyph {
    int Left = 0;   // design units
    int Right = 0;  // advance = Right - Left
    std::vector<GlyphStroke> Strokes;
    int Advance() const { return Right - Left; }
    friend bool operator==(const Glyph&, const Glyph&) = default;
};
std::ostream& operator<<(std::ostream& out, const Glyph& glyph);

// Lines of the design grid that text layout needs, in design units (y downwards).
struct FontMetrics {
    int TopLine = 0;   // top of the text cell: cap top plus a little leading
    int CapTop = 0;    // top of the capitals
    int Baseline = 0;  // foot of the capitals
    int Bottom = 0;    // lowest descender
    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};
std::ostream& operator<<(std::ostream& out, const FontMetrics& metrics);

class StrokeFont {
  public:
    static constexpr int FirstChar = 32;   // a .jhf text font holds glyphs from space on
    static constexpr int GlyphCount = 95;  // space .. '~'

    // Reads the text of a Hershey font file; nullopt (and a reason in *error) when it is not
    // a usable font: fewer than 95 glyphs, a bad vertex count or coordinate, a cut record.
    static std::optional<StrokeFont> ParseHershey(std::string_view text,
                                                  std::string* error = nullptr);
    // Loads a Hershey font file; nullopt when it cannot be read or parsed.
    static std::optional<StrokeFont> LoadHershey(const std::string& path,
                                                 std::string* error = nullptr);

    const Glyph& GlyphOf(char c) const;  // printable ASCII; others draw as '?'
    // Where the glyph of c stands among the GlyphCount glyphs (0 for space).
    static std::size_t GlyphIndex(char c);
    const FontMetrics& Metrics() const { return metrics_; }
    int CapHeight() const { return metrics_.Baseline - metrics_.CapTop; }

    // The bitmap face that draws text of a size pixel for pixel (size 0, every panel's; sizes 1
    // and 2, the small button label's; size 4, the text entry field's), or null where the
    // stroke glyphs are scaled.
    const BitmapFont* FaceFor(int size) const;
    void SetFace(int size, BitmapFont face);
    static constexpr int FacedSizes = 5;  // sizes 0 .. 4 may have a face

  private:
    std::array<Glyph, GlyphCount> glyphs_{};
    FontMetrics metrics_{};
    std::array<std::optional<BitmapFont>, FacedSizes> faces_;
};

// The bitmap faces, looked up like the editor's other data files: the X11 misc-fixed fonts
// 5x8 (size 0), 4x6 (sizes 1 and 2) and 6x13 (size 4).
inline constexpr std::string_view NormalFaceFile = "5x8.pcf";
inline constexpr std::string_view SmallFaceFile = "4x6.pcf";
inline constexpr std::string_view EntryFaceFile = "6x13.pcf";

// The editor's font file name, looked up like its other data files.
inline constexpr std::string_view DefaultFontFile = "futural.jhf";

// Finds and loads the editor's font: the data-file lookup first, then the directory where
// Debian's hershey-fonts-data installs it; and its two bitmap faces, from the data files.
// nullopt (and a reason) when one of them cannot be used.
std::optional<StrokeFont> LoadDefaultFont(std::string* error = nullptr);

}  // namespace tavrok
