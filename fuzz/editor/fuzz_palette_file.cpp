// tavrok.plt: any bytes either give 256 six-bit colours (from the first 768) or no palette.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/panels/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const auto palette = tavrok::PaletteFromBytes(std::span<const uint8_t>(data, size));
    if (palette.has_value() != (size >= tavrok::PaletteFileBytes)) {
        std::abort();
    }
    if (palette) {
        for (const tavrok::DacColour& colour : *palette) {
            if (colour.Red > 63 || colour.Green > 63 || colour.Blue > 63) {
                std::abort();
            }
        }
    }
    return 0;
}
