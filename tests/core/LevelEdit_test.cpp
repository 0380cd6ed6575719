/*
 * Checks that a LevelEdit calls its observer before each change and stays silent when a call would
 * change nothing. A table runs one call per case on a small recorded level and compares the level
 * before, the level announced and the level after. The remaining tests cover several changes in a
 * row and texts that are cut to their maximum length.
 */
#include "core/LevelEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tavrok {
namespace {

// A level with a few blocks and a message, and an edit whose observer keeps every level it
// was shown.
struct Recorded {
    // The level is filled directly and the observer set last, so the preparation leaves nothing in
    // seen. The observer captures this, so a Recorded must not be copied or moved.
    Recorded() {
        ClearGrid(*level);
        ResetMessages(*level);
        // Two neighbouring blocks give ClassifyWallShapes something to change in its case below.
        MutableBlockAt(*level, 3, 3)->Shape = 1;
        MutableBlockAt(*level, 4, 3)->Shape = 1;
        AddMessage(*level, 3, 3, 2, "hello");
        edit.SetObserver([this](const Level& before) { seen.push_back(before); });
    }
    std::unique_ptr<Level> level = std::make_unique<Level>(EditorMessageSlots);
    LevelEdit edit{*level};
    std::vector<Level> seen;
};

// Change makes one call on the edit. Changes says whether that call has an effect, and so whether
// an announcement is due.
struct EditCase {
    const char* Name;
    std::function<void(LevelEdit&)> Change;
    bool Changes;  // whether the level differs afterwards
};
std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.Name; }

class LevelEditAnnounces : public ::testing::TestWithParam<EditCase> {};

// The promise an undo history builds on: whatever changes the level was announced first, with
// the level exactly as it was; what changes nothing is not announced.
TEST_P(LevelEditAnnounces, EveryChangeBeforeItIsMade) {
    const EditCase& c = GetParam();
    Recorded r;
    // This copy is compared twice: with the level afterwards, to check the table's own claim, and
    // with the announced level, which must not show the change yet.
    const Level original = *r.level;
    c.Change(r.edit);
    EXPECT_EQ(*r.level != original, c.Changes);
    if (c.Changes) {
        // Exactly one announcement is expected, even for calls that touch many blocks, such as
        // ClearGrid.
        ASSERT_EQ(r.seen.size(), 1u);
        EXPECT_EQ(r.seen[0], original);
    } else {
        EXPECT_TRUE(r.seen.empty());
    }
}

// Values are compared after being cut to their low byte: 0x105 stores 5, while 0x101 is 1, which
// Shape already holds, so it is no change. An unassigned field code and column 51, one past the
// grid, are ignored without an announcement. Setting the name the level already has is no change
// either.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelEditAnnounces,
    ::testing::Values(
        EditCase{"Field", [](LevelEdit& e) { e.SetBlockField(BlockField::Light, 4, 3, 3); }, true},
        EditCase{"FieldLowByte",
                 [](LevelEdit& e) { e.SetBlockField(BlockField::Sound, 0x105, 3, 3); }, true},
        EditCase{"SameValue", [](LevelEdit& e) { e.SetBlockField(BlockField::Shape, 1, 3, 3); },
                 false},
        EditCase{"SameLowByte",
                 [](LevelEdit& e) { e.SetBlockField(BlockField::Shape, 0x101, 3, 3); }, false},
        EditCase{"UnassignedCode",
                 [](LevelEdit& e) { e.SetBlockField(static_cast<BlockField>(8), 5, 3, 3); }, false},
        EditCase{"OffTheGrid", [](LevelEdit& e) { e.SetBlockField(BlockField::Shape, 1, 51, 3); },
                 false},
        EditCase{"AddMessage", [](LevelEdit& e) { e.AddMessage(4, 3, 1, "more"); }, true},
        EditCase{"DeleteMessage", [](LevelEdit& e) { e.DeleteMessage(3, 3); }, true},
        EditCase{"DeleteNoMessage", [](LevelEdit& e) { e.DeleteMessage(4, 3); }, false},
        EditCase{"LevelName", [](LevelEdit& e) { e.SetLevelName("Keep"); }, true},
        EditCase{"SameLevelName", [](LevelEdit& e) { e.SetLevelName("No Name Level"); }, false},
        EditCase{"NextMap", [](LevelEdit& e) { e.SetNextMap("e1m2"); }, true},
        EditCase{"Style", [](LevelEdit& e) { e.SetStyle(3); }, true},
        EditCase{"ClearGrid", [](LevelEdit& e) { e.ClearGrid(); }, true},
        EditCase{"ResetMessages", [](LevelEdit& e) { e.ResetMessages(); }, true},
        EditCase{"ClassifyWallShapes", [](LevelEdit& e) { e.ClassifyWallShapes(); }, true}));

// Each announcement shows the result of the change before it: Light 0, then 2. The final 5 is
// found only in the level.
TEST(LevelEdit, EachOfSeveralChangesSeesTheLevelOfTheOneBefore) {
    Recorded r;
    r.edit.SetBlockField(BlockField::Light, 2, 3, 3);
    r.edit.SetBlockField(BlockField::Light, 5, 3, 3);
    ASSERT_EQ(r.seen.size(), 2u);
    EXPECT_EQ(BlockAt(r.seen[0], 3, 3).Light, 0);
    EXPECT_EQ(BlockAt(r.seen[1], 3, 3).Light, 2);
    EXPECT_EQ(BlockAt(*r.level, 3, 3).Light, 5);
}

TEST(LevelEdit, HeaderTextsKeepTheirMaximumLength) {
    Recorded r;
    r.edit.SetNextMap("a_very_long_map_name");
    EXPECT_EQ(r.level->NextMap, "a_very_lon");
    // The text is cut before it is compared. Comparing the full text would announce a change that
    // leaves the level the same.
    r.edit.SetNextMap("a_very_lon_and_more");  // the same ten characters: no change
    EXPECT_EQ(r.seen.size(), 1u);
}

}  // namespace
}  // namespace tavrok
