#include "editor/scene/PaletteMatch.h"

#include <array>
#include <limits>

namespace tavrok {

PaletteMatch::PaletteMatch(const Palette& palette) : table_(1 << 15) {
    std::array<std::array<int, 3>, 256> colours{};
    for (std::size_t i = 0; i < palette.size() && i < colours.size(); ++i)
        colours[i] = {DacTo8Bit(palette[i].Red), DacTo8Bit(palette[i].Green),
                      DacTo8Bit(palette[i].Blue)};
    for (int key = 0; key < (1 << 15); ++key) {
        // The middle of the 8 x 8 x 8 cell of RGB colours the key stands for.
        const int r = (key >> 10 & 31) * 8 + 4, g = (key >> 5 & 31) * 8 + 4, b = (key & 31) * 8 + 4;
        int best = 0, bestDistance = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const int dr = r - colours[i][0], dg = g - colours[i][1], db = b - colours[i][2];
            // Green weighs most and blue least, as the eye sees them.
            const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (distance < bestDistance) bestDistance = distance, best = static_cast<int>(i);
        }
        table_[static_cast<std::size_t>(key)] = static_cast<uint8_t>(best);
    }
}

}  // namespace tavrok
