#pragma once
// The editor's own mouse pointer: the 20 x 20 image it draws, the screen pixels under it and
// where it stands.
#include <array>
#include <cstdint>

#include "editor/panels/ImageFile.h"

namespace tavrok {

struct Pointer {
    std::array<uint8_t, ImageBytes> PointerImage{};  // 0 is transparent
    std::array<uint8_t, ImageBytes> PointerBackground{};
    int16_t PointerX = 0;
    int16_t PointerY = 0;
    int16_t PreviousX = 0;
    int16_t PreviousY = 0;
    int8_t PointerVisible = 1;
    bool HandShown = false;
};

// Every entry of the image and of the background becomes 0.
inline void ClearPointerImages(Pointer& pointer) {
    pointer.PointerImage.fill(0);
    pointer.PointerBackground.fill(0);
}

}  // namespace tavrok
