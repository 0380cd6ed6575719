// The level generator's text reader: any text gives a level or a LevelTextError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LevelPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        tavrok::LevelFromText(std::string_view(reinterpret_cast<const char*>(data), size),
                              tavrok::EditorMessageSlots);
    } catch (const tavrok::LevelTextError&) {
    }
    return 0;
}
