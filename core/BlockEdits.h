#pragma once
// What the editor's editing commands do to the level, apart from the screen: drop an item on
// a block, take a block apart one layer at a time, clear it, empty the whole level, link a
// block to its target and give a block its message. Every change goes through the LevelEdit.
#include <cstdint>
#include <string_view>

#include "LevelEdit.h"

namespace tavrok {

// The item panel's categories, in the order of its rows (B L S O E A X +).
enum class ItemCategory : uint8_t {
    BlockType = 1,
    Light = 2,
    Sound = 3,
    Object = 4,
    Entity = 5,
    Architecture = 6,
    Baddie = 7,
    Plugin = 8,
};

// Variant := variant, then the block type's writes in their order (core/BlockTypes.h).
void DropBlockType(LevelEdit& edit, int blockType, int variant, int x, int y);

// Drops item number item of the category on block (x, y): a block type (with the variant), or
// the field of the category := item. Objects and entities overwrite a block special or an
// end-of-level mark. Any other category changes nothing.
void DropItem(LevelEdit& edit, ItemCategory category, int item, int variant, int x, int y);

// The layers of a block, taken away by ProgressiveDelete in this order.
enum class BlockLayer : uint8_t {
    Plugin = 1,        // Plugin
    Contents = 2,      // Entity and Object
    Surroundings = 3,  // Baddie, Architecture, Sound and Light
    Shape = 4,         // Shape (nothing left once it is 0)
};

// Removes the first layer of block (x, y) that holds something and says which it was; an
// empty block gets Shape := 0 again, which changes nothing.
BlockLayer ProgressiveDelete(LevelEdit& edit, int x, int y);

// Every field of block (x, y) back to an empty block, except Angle, and its message deleted.
// A block that targets this one keeps its TargetX / TargetY.
void ClearBlock(LevelEdit& edit, int x, int y);

// The level of a new map: name "NoName !", next map "Start", every block cleared, no
// messages, shapes classified. The style stays.
void ClearLevel(LevelEdit& edit);

// Block (fromX, fromY) targets block (toX, toY), which is marked as a target.
void LinkTarget(LevelEdit& edit, int fromX, int fromY, int toX, int toY);

// The block's one message: an earlier message of the block is deleted, then text is added
// with its style.
void ReplaceBlockMessage(LevelEdit& edit, int x, int y, uint8_t messageStyle,
                         std::string_view text);

}  // namespace tavrok
