#pragma once
// The mouse pointers arrow.cur and hand.cur: black outline, white fill, 0 transparent, the
// hot spot at the top-left pixel, where the arrow's tip and the pointing finger are.
#include <cstdint>

#include "tools/datagen/TextPicture.h"

namespace tavrok::datagen {

inline constexpr uint8_t PointerTransparent = 0;
inline constexpr uint8_t PointerOutline = 16;  // black, the first step of the grey ramp
inline constexpr uint8_t PointerFill = 15;     // white
inline constexpr uint8_t PointerCrease = 24;   // mid grey: the knuckles

Picture ArrowPointer();
Picture HandPointer();

}  // namespace tavrok::datagen
