/*
 * Chooses a block's textures by pairing a fixed group number, 1 to 5 by surface, with the block's
 * Variant, so one Variant governs all five surfaces.
 */
#include "BlockTextures.h"

namespace tavrok {
namespace {

// The Variant is looked up per block, so neighbouring blocks can differ in texture.
const TextureName& GroupTexture(const Conversion& run, int group, int x, int y) {
    return run.style.Texture(group, BlockAt(run.level, x, y).Variant);
}

}  // namespace

const TextureName& FloorTexture(const Conversion& run, int x, int y) {
    return GroupTexture(run, 1, x, y);
}
const TextureName& CeilingTexture(const Conversion& run, int x, int y) {
    return GroupTexture(run, 2, x, y);
}
const TextureName& WallTexture(const Conversion& run, int x, int y) {
    return GroupTexture(run, 3, x, y);
}
const TextureName& SecondWallTexture(const Conversion& run, int x, int y) {
    return GroupTexture(run, 4, x, y);
}
const TextureName& DoorTexture(const Conversion& run, int x, int y) {
    return GroupTexture(run, 5, x, y);
}

}  // namespace tavrok
