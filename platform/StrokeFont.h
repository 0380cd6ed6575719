#pragma once
// A stroked vector font: each glyph is a list of strokes on a small design grid, scaled by the
// text size and drawn with lines.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavrok {

struct GlyphStroke {
    std::vector<std::pair<int, int>> Points;  // design units, y downwards from the top line
};
struct Glyph {
    int Left = 0;   // design units
    int Right = 0;  // advance = Right - Left
    std::vector<GlyphStroke> Strokes;
};

class StrokeFont {
public:
    // Loads a Hershey font file; nullopt when it cannot be read.
    static std::optional<StrokeFont> LoadHershey(const std::string& path);
    const Glyph& GlyphOf(char c) const;  // printable ASCII; others draw as '?'
    int CapHeight() const { return capHeight_; }

private:
    std::array<Glyph, 96> glyphs_{};
    int capHeight_ = 0;
};

}  // namespace tavrok
