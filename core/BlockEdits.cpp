/*
 * Turns each editing command into a series of single field writes on a LevelEdit, reading the
 * level back through Current() where a write depends on what the block holds. Dropping a block
 * type follows the table in core/BlockTypes.cpp, while the other categories write one field.
 * Messages are kept apart from the block's fields, so clearing a block or replacing its message
 * handles them separately.
 */
#include "core/BlockEdits.h"

#include "core/BlockCodes.h"
#include "core/BlockTypes.h"

namespace tavrok {

void DropBlockType(LevelEdit& edit, int blockType, int variant, int x, int y) {
    edit.SetBlockField(BlockField::Variant, variant, x, y);
    const BlockTypeWrites writes = WritesOfBlockType(blockType);
    if (writes.Shape != 0) edit.SetBlockField(BlockField::Shape, writes.Shape, x, y);
    // Only doors, teleporters, buttons and the switch are cleared, so a Normal Block dropped on a
    // gold door (27) leaves Object 0, but on an item such as 5 it leaves the item. This has to run
    // before the Object write below, or it would wipe a button just placed.
    if (writes.ClearsSpecial &&
        IsBlockSpecial(GetBlockField(edit.Current(), BlockField::Object, x, y))) {
        edit.SetBlockField(BlockField::Object, 0, x, y);
    }
    if (writes.Object != 0) edit.SetBlockField(BlockField::Object, writes.Object, x, y);
    if (writes.Entity != 0) edit.SetBlockField(BlockField::Entity, writes.Entity, x, y);
}

void DropItem(LevelEdit& edit, ItemCategory category, int item, int variant, int x, int y) {
    // The item number goes into the field unchanged; variant counts only for block types.
    const auto set = [&](BlockField field) { edit.SetBlockField(field, item, x, y); };
    switch (category) {
        case ItemCategory::BlockType:
            DropBlockType(edit, item, variant, x, y);
            return;
        case ItemCategory::Light:
            return set(BlockField::Light);
        case ItemCategory::Sound:
            return set(BlockField::Sound);
        case ItemCategory::Object:
            return set(BlockField::Object);
        case ItemCategory::Entity:
            return set(BlockField::Entity);
        case ItemCategory::Architecture:
            return set(BlockField::Architecture);
        case ItemCategory::Baddie:
            return set(BlockField::Baddie);
        case ItemCategory::Plugin:
            return set(BlockField::Plugin);
    }
}

// Each branch returns at once, so one call takes one layer. A block with Plugin 3, Object 5 and
// Shape 1 needs three calls: the plug-in goes first, then the object, then the shape.
BlockLayer ProgressiveDelete(LevelEdit& edit, int x, int y) {
    const Block& block = BlockAt(edit.Current(), x, y);
    const auto clear = [&](BlockField field) { edit.SetBlockField(field, 0, x, y); };
    if (block.Plugin != 0) {
        clear(BlockField::Plugin);
        return BlockLayer::Plugin;
    }
    if (block.Entity != 0 || block.Object != 0) {
        clear(BlockField::Entity);
        clear(BlockField::Object);
        return BlockLayer::Contents;
    }
    if (block.Sound != 0 || block.Light != 0 || block.Architecture != 0 || block.Baddie != 0) {
        clear(BlockField::Baddie);
        clear(BlockField::Architecture);
        clear(BlockField::Sound);
        clear(BlockField::Light);
        return BlockLayer::Surroundings;
    }
    clear(BlockField::Shape);
    return BlockLayer::Shape;
}

void ClearBlock(LevelEdit& edit, int x, int y) {
    for (BlockField field :
         {BlockField::Shape, BlockField::Light, BlockField::Sound, BlockField::Object,
          BlockField::Entity, BlockField::Architecture, BlockField::Baddie, BlockField::Plugin}) {
        edit.SetBlockField(field, 0, x, y);
    }
    // An empty block has Variant 1, not 0, which is why this field is not in the loop above.
    edit.SetBlockField(BlockField::Variant, 1, x, y);
    edit.SetBlockField(BlockField::TargetX, 0, x, y);
    edit.SetBlockField(BlockField::TargetY, 0, x, y);
    edit.SetBlockField(BlockField::IsTarget, 0, x, y);
    if (!FindMessage(edit.Current(), x, y).empty()) edit.DeleteMessage(x, y);
}

void ClearLevel(LevelEdit& edit) {
    edit.SetLevelName("NoName !");
    edit.SetNextMap("Start");
    edit.ClearGrid();
    edit.ResetMessages();
    // Runs last because the shapes have to be worked out from the emptied grid.
    edit.ClassifyWallShapes();
}

// Linking (2, 3) to (5, 7) writes TargetX 5 and TargetY 7 on block (2, 3) and IsTarget 1 on block
// (5, 7).
void LinkTarget(LevelEdit& edit, int fromX, int fromY, int toX, int toY) {
    edit.SetBlockField(BlockField::TargetX, toX, fromX, fromY);
    edit.SetBlockField(BlockField::TargetY, toY, fromX, fromY);
    edit.SetBlockField(BlockField::IsTarget, 1, toX, toY);
}

void ReplaceBlockMessage(LevelEdit& edit, int x, int y, uint8_t messageStyle,
                         std::string_view text) {
    // The delete names only the block, so it has to come before the add, or it could not tell the
    // new message from the old.
    edit.DeleteMessage(x, y);
    edit.AddMessage(x, y, messageStyle, text);
}

}  // namespace tavrok
