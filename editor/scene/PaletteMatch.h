#pragma once
// The nearest colour of a 256-colour palette for each RGB colour, looked up in a table of every
// 15-bit colour made once per palette.
#include <cstdint>
#include <vector>

#include "platform/Framebuffer.h"

namespace tavrok {

class PaletteMatch {
  public:
    explicit PaletteMatch(const Palette& palette);
    // The palette index nearest to 0xRRGGBB.
    uint8_t Nearest(uint32_t rgb) const {
        return table_[(rgb >> 9 & 0x7C00) | (rgb >> 6 & 0x03E0) | (rgb >> 3 & 0x001F)];
    }

  private:
    std::vector<uint8_t> table_;
};

}  // namespace tavrok
