#pragma once
// The block types of the editor's list (BlockTypeLabels): a block type is no stored field,
// dropping one writes a few fields of the block.
#include <array>
#include <cstdint>

namespace tavrok {

constexpr int BlockTypeCount = 14;
constexpr int EndLevelBlockType = 13;

// The writes of one block type, made in this order: Shape, the special cleared, Object,
// Entity. A 0 leaves the field as it is.
struct BlockTypeWrites {
    uint8_t Shape = 0;
    bool ClearsSpecial = false;  // Object := 0 when it holds a block special
    uint8_t Object = 0;
    uint8_t Entity = 0;
};

// Indexed by block type 0..13; any other type writes nothing.
BlockTypeWrites WritesOfBlockType(int blockType);

}  // namespace tavrok
