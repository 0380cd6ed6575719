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

  private:
    std::array<Glyph, GlyphCount> glyphs_{};
    FontMetrics metrics_{};
};

// The editor's font file name, looked up like its other data files.
inline constexpr std::string_view DefaultFontFile = "futural.jhf";

// Finds and loads the editor's font: the data-file lookup first, then the directory where
// Debian's hershey-fonts-data installs it. nullopt (and a reason) when none can be used.
std::optional<StrokeFont> LoadDefaultFont(std::string* error = nullptr);

}  // namespace tavrok
