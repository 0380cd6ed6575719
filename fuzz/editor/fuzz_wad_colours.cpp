// WAD2 texture files: any bytes give colours or a reason, never a read outside the bytes; each
// colour found is a texture of the file in lower case.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "editor/scene/WadColours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const tavrok::WadColours colours = tavrok::WadColoursFromBytes(std::span(data, size));
    if (!colours.ByName.empty() && !colours.Problem.empty()) std::abort();
    for (const auto& [name, colour] : colours.ByName) {
        if (name.size() > 16 || name != tavrok::TextureKey(name)) std::abort();
    }
    return 0;
}
