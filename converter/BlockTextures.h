#pragma once
// The style's texture names for one block: the entry of the block's own Variant in each group.
#include "../core/Styles.h"
#include "Conversion.h"

namespace tavrok {

const TextureName& FloorTexture(const Conversion& run, int x, int y);
const TextureName& CeilingTexture(const Conversion& run, int x, int y);
const TextureName& WallTexture(const Conversion& run, int x, int y);
const TextureName& SecondWallTexture(const Conversion& run, int x, int y);
const TextureName& DoorTexture(const Conversion& run, int x, int y);

}  // namespace tavrok
