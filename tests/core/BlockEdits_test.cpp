/*
 * Runs the block edits through a LevelEdit on a freshly cleared level and compares whole blocks
 * afterwards, so a write to a wrong field shows as well as a missing one. Two parameterized suites
 * carry most of the rules: one drops an item of each category on a prepared block, the other
 * removes the topmost filled layer. The single tests cover what a table can't show: the order of
 * writes as an observer sees it, repeated deletes, messages, and links between two blocks. Blocks
 * are prepared directly in the level, and only the edit under test goes through the LevelEdit.
 */
#include "core/BlockEdits.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/BlockTypes.h"

namespace tavrok {
namespace {

// The level is declared before the edit because members are initialized in that order and the edit
// is built from *level. Both exist before the constructor body clears the grid and the messages.
struct EditedLevel {
    EditedLevel() {
        ClearGrid(*level);
        ResetMessages(*level);
    }
    // Coordinates start at 1 and must be on the grid, since the pointer is dereferenced unchecked.
    // A write through here bypasses the edit, so its observer is not told.
    Block& At(int x, int y) { return *MutableBlockAt(*level, x, y); }
    std::unique_ptr<Level> level = std::make_unique<Level>(EditorMessageSlots);
    LevelEdit edit{*level};
};

// A block holding something in every layer and a door.
Block FullBlock() {
    // The fields set here are all nonzero, so one that is cleared by mistake shows in the
    // comparison. Shape 2 with Object 26 is the pair that the DoorNS drop writes.
    Block b;
    b.Shape = 2;
    b.Light = 3;
    b.Sound = 4;
    b.Object = 26;
    b.Entity = 5;
    b.Architecture = 6;
    b.Baddie = 1;
    b.Angle = 3;
    b.TargetX = 9;
    b.TargetY = 8;
    b.Plugin = 2;
    b.Variant = 2;
    b.IsTarget = 1;
    return b;
}

// After is the complete block expected, including the fields that the drop must leave alone.
struct DropCase {
    const char* Name;
    Block Before;
    ItemCategory Category;
    int Item;
    Block After;  // with variant 3 current
};
// GoogleTest prints a parameter with this operator, so a failure shows the case by its name.
std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.Name; }

// Takes the block by value, so the caller's block stays as it was. The member pointer lets a table
// row name the one field that differs.
Block With(Block b, uint8_t Block::*field, uint8_t value) {
    b.*field = value;
    return b;
}
// Shape 7 differs from the shapes 1, 2 and 3 that block-type drops write, so a row shows whether
// the drop replaced the shape or kept it.
Block Room(uint8_t object = 0, uint8_t entity = 0) {
    Block b;
    b.Shape = 7;
    b.Object = object;
    b.Entity = entity;
    return b;
}
// Variant 3 is the variation that the Drop test passes to DropItem. A row for another category
// expects its old Variant instead.
Block Dropped(uint8_t shape, uint8_t object, uint8_t entity) {
    Block b;
    b.Shape = shape;
    b.Object = object;
    b.Entity = entity;
    b.Variant = 3;
    return b;
}

class Drop : public ::testing::TestWithParam<DropCase> {};

// The item is dropped with variation 3, which the expected blocks rely on. Changing it here means
// changing Dropped and the rows that set Variant.
TEST_P(Drop, WritesTheFieldsOfItsCategory) {
    const DropCase& c = GetParam();
    EditedLevel e;
    e.At(20, 20) = c.Before;
    DropItem(e.edit, c.Category, c.Item, 3, 20, 20);
    EXPECT_EQ(e.At(20, 20), c.After);
}

const Block Empty;

// Codes 2 to 12 write Object = code + 23: code 2 gives 25 and code 12 gives 35. Doors, codes 2 to
// 7, take Shape 3 for EW and 2 for NS, the rest Shape 1. Code 13 writes Entity 16 and no Object of
// its own. A special Object already there, such as 26 or 33, is cleared, while items such as 12 or
// 17 survive codes 1 and 13. Codes 0 and 14 write just the Variant.
INSTANTIATE_TEST_SUITE_P(
    BlockTypes, Drop,
    ::testing::Values(
        // "No Block" stores only the variation.
        DropCase{"NoBlock", Room(31, 4), ItemCategory::BlockType, 0,
                 With(Room(31, 4), &Block::Variant, 3)},
        DropCase{"NormalBlockOnEmpty", Empty, ItemCategory::BlockType, 1, Dropped(1, 0, 0)},
        DropCase{"NormalBlockClearsADoor", Dropped(2, 26, 0), ItemCategory::BlockType, 1,
                 Dropped(1, 0, 0)},
        DropCase{"NormalBlockKeepsAnItemAndAMonster", Room(17, 3), ItemCategory::BlockType, 1,
                 Dropped(1, 17, 3)},
        DropCase{"DoorEW", Empty, ItemCategory::BlockType, 2, Dropped(3, 25, 0)},
        DropCase{"DoorNS", Empty, ItemCategory::BlockType, 3, Dropped(2, 26, 0)},
        DropCase{"GoldDoorEW", Empty, ItemCategory::BlockType, 4, Dropped(3, 27, 0)},
        DropCase{"GoldDoorNS", Empty, ItemCategory::BlockType, 5, Dropped(2, 28, 0)},
        DropCase{"SilverDoorEW", Empty, ItemCategory::BlockType, 6, Dropped(3, 29, 0)},
        DropCase{"SilverDoorNSOverAnItem", Room(5), ItemCategory::BlockType, 7, Dropped(2, 30, 0)},
        DropCase{"TeleporterEW", Empty, ItemCategory::BlockType, 8, Dropped(1, 31, 0)},
        DropCase{"TeleporterNSOverADoor", Dropped(3, 25, 0), ItemCategory::BlockType, 9,
                 Dropped(1, 32, 0)},
        DropCase{"ShortTimeButton", Room(0, 2), ItemCategory::BlockType, 10, Dropped(1, 33, 2)},
        DropCase{"LongTimeButtonOverATeleporter", Room(31), ItemCategory::BlockType, 11,
                 Dropped(1, 34, 0)},
        DropCase{"Switch", Empty, ItemCategory::BlockType, 12, Dropped(1, 35, 0)},
        // The end-of-level mark takes the Entity: a monster there gives way.
        DropCase{"EndLevelOverAMonsterAndAButton", Room(33, 9), ItemCategory::BlockType, 13,
                 Dropped(1, 0, 16)},
        DropCase{"EndLevelKeepsAnItem", Room(12), ItemCategory::BlockType, 13, Dropped(1, 12, 16)},
        DropCase{"UnknownBlockTypeOnlyTheVariation", Room(), ItemCategory::BlockType, 14,
                 With(Room(), &Block::Variant, 3)}));

// These categories write their own field and nothing else, so Shape and Variant stay as they were.
// An Object dropped on a door replaces Object 26 but leaves Shape 2, and a Light on an empty cell
// leaves Shape 0.
INSTANTIATE_TEST_SUITE_P(
    OtherCategories, Drop,
    ::testing::Values(
        DropCase{"Light", FullBlock(), ItemCategory::Light, 13,
                 With(FullBlock(), &Block::Light, 13)},
        DropCase{"Sound", FullBlock(), ItemCategory::Sound, 8, With(FullBlock(), &Block::Sound, 8)},
        DropCase{"ObjectOverATeleporter", Room(32), ItemCategory::Object, 24, Room(24)},
        DropCase{"ObjectOverADoorKeepsItsShape", FullBlock(), ItemCategory::Object, 1,
                 With(FullBlock(), &Block::Object, 1)},
        DropCase{"EntityOverTheEndOfLevel", Room(0, 16), ItemCategory::Entity, 14, Room(0, 14)},
        DropCase{"Architecture", FullBlock(), ItemCategory::Architecture, 10,
                 With(FullBlock(), &Block::Architecture, 10)},
        DropCase{"Baddie", FullBlock(), ItemCategory::Baddie, 2,
                 With(FullBlock(), &Block::Baddie, 2)},
        DropCase{"Plugin", FullBlock(), ItemCategory::Plugin, 64,
                 With(FullBlock(), &Block::Plugin, 64)},
        DropCase{"OnAnEmptyCellStaysNoBlock", Empty, ItemCategory::Light, 1,
                 With(Empty, &Block::Light, 1)}));

// The writes of a block-type drop come in the order Variant, Shape, special cleared, Object,
// Entity: an observer sees each one.
TEST(BlockTypeDrop, WritesInItsOrder) {
    EditedLevel e;
    // The start values make each of the four writes a real change: a write that changes nothing is
    // not announced, and the count below would then be smaller.
    e.At(5, 5) = Room(33, 4);
    std::vector<Block> seen;
    // The observer runs before each write, so seen[n] holds the block as the first n writes left
    // it. It keeps copies because the level goes on changing.
    e.edit.SetObserver([&](const Level& before) { seen.push_back(BlockAt(before, 5, 5)); });
    DropItem(e.edit, ItemCategory::BlockType, EndLevelBlockType, 2, 5, 5);
    // There are four writes and not five because the end-of-level mark has no Object to store
    // after the special one is cleared.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].Variant, 2);  // then the Shape
    EXPECT_EQ(seen[1].Shape, 7);
    EXPECT_EQ(seen[2].Shape, 1);  // then the button cleared
    EXPECT_EQ(seen[2].Object, 33);
    EXPECT_EQ(seen[3].Object, 0);  // then the Entity
    EXPECT_EQ(seen[3].Entity, 4);
    // The last write has no later announcement to show it, so it is read from the level itself.
    EXPECT_EQ(e.At(5, 5).Entity, 16);
}

// Here b follows the level as the expected block: after each press just the layer named by the
// return value is taken out of it. The order is Plugin, Contents, Surroundings, Shape.
TEST(ProgressiveDelete, TakesOneLayerPerPressUntilTheBlockIsEmpty) {
    EditedLevel e;
    Block b;
    b.Shape = 5;
    b.Plugin = 3;
    b.Entity = 7;
    b.Light = 2;
    b.Angle = 4;
    b.Variant = 2;
    e.At(10, 11) = b;

    EXPECT_EQ(ProgressiveDelete(e.edit, 10, 11), BlockLayer::Plugin);
    b.Plugin = 0;
    EXPECT_EQ(e.At(10, 11), b);
    EXPECT_EQ(ProgressiveDelete(e.edit, 10, 11), BlockLayer::Contents);
    b.Entity = 0;
    EXPECT_EQ(e.At(10, 11), b);
    EXPECT_EQ(ProgressiveDelete(e.edit, 10, 11), BlockLayer::Surroundings);
    b.Light = 0;
    EXPECT_EQ(e.At(10, 11), b);
    EXPECT_EQ(ProgressiveDelete(e.edit, 10, 11), BlockLayer::Shape);
    b.Shape = 0;
    EXPECT_EQ(e.At(10, 11), b);  // Angle and Variant stay
    // One more press on the emptied block still answers Shape, so the return value alone doesn't
    // tell that something was removed. The whole level is compared to show that nothing changed.
    const Level emptied = *e.level;
    EXPECT_EQ(ProgressiveDelete(e.edit, 10, 11), BlockLayer::Shape);
    EXPECT_EQ(*e.level, emptied);
}

// Removed is the layer that one press must report, and After is the whole block it must leave.
struct LayerCase {
    const char* Name;
    Block Before;
    BlockLayer Removed;
    Block After;
};
std::ostream& operator<<(std::ostream& os, const LayerCase& c) { return os << c.Name; }

class DeleteLayer : public ::testing::TestWithParam<LayerCase> {};

// Each case presses once, on row 50, the last row of the grid.
TEST_P(DeleteLayer, RemovesTheWholeLayer) {
    const LayerCase& c = GetParam();
    EditedLevel e;
    e.At(1, 50) = c.Before;
    EXPECT_EQ(ProgressiveDelete(e.edit, 1, 50), c.Removed);
    EXPECT_EQ(e.At(1, 50), c.After);
}

// Fields that are not listed keep their default values, so a row shows just what matters to it.
Block Fields(std::initializer_list<std::pair<uint8_t Block::*, uint8_t>> fields) {
    Block b;
    for (const auto& [field, value] : fields) b.*field = value;
    return b;
}

// Contents is Object and Entity together, and Surroundings is Sound, Architecture, Light and
// Baddie together. A layer goes as a whole even if just one of its fields is set. Targets, Variant
// and IsTarget belong to no layer: they neither hold back the next layer nor get deleted.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteLayer,
    ::testing::Values(
        LayerCase{"PluginAlone", FullBlock(), BlockLayer::Plugin,
                  With(FullBlock(), &Block::Plugin, 0)},
        LayerCase{"ObjectWithoutEntity", Fields({{&Block::Shape, 1}, {&Block::Object, 31}}),
                  BlockLayer::Contents, Fields({{&Block::Shape, 1}})},
        LayerCase{"EntityAndObjectTogether",
                  Fields({{&Block::Shape, 1},
                          {&Block::Object, 3},
                          {&Block::Entity, 16},
                          {&Block::Sound, 2}}),
                  BlockLayer::Contents, Fields({{&Block::Shape, 1}, {&Block::Sound, 2}})},
        LayerCase{"SoundArchitectureLightAndTrapTogether",
                  Fields({{&Block::Shape, 9},
                          {&Block::Sound, 1},
                          {&Block::Architecture, 7},
                          {&Block::Light, 4},
                          {&Block::Baddie, 2},
                          {&Block::TargetX, 3}}),
                  BlockLayer::Surroundings, Fields({{&Block::Shape, 9}, {&Block::TargetX, 3}})},
        LayerCase{"OnlyATrap", Fields({{&Block::Shape, 1}, {&Block::Baddie, 1}}),
                  BlockLayer::Surroundings, Fields({{&Block::Shape, 1}})},
        LayerCase{"OnlyTheShapeKeepsTargetsAndVariant",
                  Fields({{&Block::Shape, 3}, {&Block::Variant, 3}, {&Block::IsTarget, 1}}),
                  BlockLayer::Shape, Fields({{&Block::Variant, 3}, {&Block::IsTarget, 1}})}));

TEST(ClearBlock, EmptiesTheBlockButItsAngleAndKeepsWhoTargetsIt) {
    EditedLevel e;
    e.At(12, 7) = FullBlock();
    e.At(2, 2).Shape = 1;
    // The link comes from another block, so the test can tell the cleared block's own fields from
    // the coordinates stored at the source.
    LinkTarget(e.edit, 2, 2, 12, 7);
    AddMessage(*e.level, 1, 1, 1, "elsewhere");
    AddMessage(*e.level, 12, 7, 2, "mine");

    ClearBlock(e.edit, 12, 7);

    // IsTarget is back to its default here, although the block at (2,2) still points to this one.
    EXPECT_EQ(e.At(12, 7), With(Block{}, &Block::Angle, 3));
    EXPECT_EQ(FindMessage(*e.level, 12, 7), "");
    // The count is 1 when there are no messages: two added make 3, and removing the one at (12,7)
    // leaves 2.
    EXPECT_EQ(e.level->Messages.MessageCount, 2);
    EXPECT_EQ(FindMessage(*e.level, 1, 1), "elsewhere");
    EXPECT_EQ(e.At(2, 2).TargetX, 12);
    EXPECT_EQ(e.At(2, 2).TargetY, 7);
}

// The empty message entry must survive as well, since the whole level is compared, and no
// announcement may be made for a clear that has nothing to do.
TEST(ClearBlock, OfAnEmptyBlockChangesNothing) {
    EditedLevel e;
    AddMessage(*e.level, 4, 4, 1, "");  // an empty text counts as no message
    const Level before = *e.level;
    int announced = 0;
    e.edit.SetObserver([&](const Level&) { ++announced; });
    ClearBlock(e.edit, 4, 4);
    EXPECT_EQ(*e.level, before);
    EXPECT_EQ(announced, 0);
}

TEST(ClearLevel, EmptiesGridAndMessagesAndKeepsTheStyle) {
    EditedLevel e;
    e.level->Style = 4;
    e.level->LevelName = "Castle";
    e.level->NextMap = "e1m3";
    e.At(3, 3) = FullBlock();
    AddMessage(*e.level, 3, 3, 1, "hi");

    ClearLevel(e.edit);

    // The expected level is built from a new one, so a field that ClearLevel forgets to reset
    // shows as a difference. The two header texts are set by hand because ClearLevel writes its
    // own, such as "NoName !" where a started level has "No Name Level".
    Level expected(EditorMessageSlots);
    ClearGrid(expected);
    ResetMessages(expected);
    expected.LevelName = "NoName !";
    expected.NextMap = "Start";
    expected.Style = 4;
    EXPECT_EQ(*e.level, expected);
}

// The coordinates are stored at the source and the flag at the target. The source must not be
// flagged.
TEST(LinkTarget, RecordsBothEnds) {
    EditedLevel e;
    LinkTarget(e.edit, 1, 2, 12, 7);
    EXPECT_EQ(e.At(1, 2).TargetX, 12);
    EXPECT_EQ(e.At(1, 2).TargetY, 7);
    EXPECT_EQ(e.At(1, 2).IsTarget, 0);
    EXPECT_EQ(e.At(12, 7).IsTarget, 1);
}

// Both ends fall on the same block here, so storing one end must not overwrite the other.
TEST(LinkTarget, ABlockCanTargetItself) {
    EditedLevel e;
    LinkTarget(e.edit, 30, 40, 30, 40);
    EXPECT_EQ(e.At(30, 40).TargetX, 30);
    EXPECT_EQ(e.At(30, 40).TargetY, 40);
    EXPECT_EQ(e.At(30, 40).IsTarget, 1);
}

TEST(ReplaceBlockMessage, LeavesOneMessageForTheBlock) {
    EditedLevel e;
    AddMessage(*e.level, 1, 1, 1, "first");
    AddMessage(*e.level, 6, 6, 1, "old");
    AddMessage(*e.level, 2, 2, 1, "last");

    ReplaceBlockMessage(e.edit, 6, 6, 3, "new");

    // Three messages make the count 4, and it stays 4 because one is deleted and one added. The
    // deletion moves "last" from slot 3 to slot 2, which frees slot 3 for "new".
    EXPECT_EQ(e.level->Messages.MessageCount, 4);
    EXPECT_EQ(FindMessage(*e.level, 6, 6), "new");
    EXPECT_EQ(FindMessageStyle(*e.level, 6, 6), 3);
    EXPECT_EQ(e.level->Messages.Slot(3).Text, "new");  // added at the end
    EXPECT_EQ(e.level->Messages.Slot(2).Text, "last");
}

}  // namespace
}  // namespace tavrok
