#include "editor/panels/PaletteFile.h"

#include <fstream>
#include <vector>

namespace tavrok {

std::optional<Palette> PaletteFromBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() < PaletteFileBytes) {
        return std::nullopt;
    }
    Palette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        palette[i] = {static_cast<uint8_t>(bytes[3 * i] >> 2),
                      static_cast<uint8_t>(bytes[3 * i + 1] >> 2),
                      static_cast<uint8_t>(bytes[3 * i + 2] >> 2)};
    }
    return palette;
}

bool LoadPalette(Graphics& graphics, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::vector<uint8_t> bytes(PaletteFileBytes);
    file.read(reinterpret_cast<char*>(bytes.data()),
              static_cast<std::streamsize>(PaletteFileBytes));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    const auto palette = PaletteFromBytes(bytes);
    if (!palette) {
        return false;
    }
    graphics.SetPalette(*palette);
    return true;
}

}  // namespace tavrok
