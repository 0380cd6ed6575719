/*
 * Drives the history the way an editor does: Begin copies the state, the test changes the level,
 * and End keeps the difference as a labelled step. Undo and Redo then change the level and the
 * WAD2 file in place, and the results are compared with full copies taken along the way. The tests
 * also cover steps without effect, redo steps dropped by a new edit, the memory budget and Clear.
 */
#include "core/EditHistory.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/WallShapes.h"

namespace tavrok {
namespace {

// Clearing and resetting give every test the same start, so that two states made this way compare
// equal.
Level ClearedLevel() {
    Level level(EditorMessageSlots);
    ClearGrid(level);
    ResetMessages(level);
    return level;
}

// The level and the WAD2 file, as the history sees them.
struct State {
    Level level = ClearedLevel();
    WadFileText wadFile = "/home/me/qbsp/tavrok.wad";
    friend bool operator==(const State&, const State&) = default;
};

// One random change of every kind the editor makes: a block field with the shapes
// reclassified, a message added or deleted, a header text, the style, the WAD2 file, the
// whole grid cleared.
void RandomChange(State& state, std::mt19937& random) {
    // Gives 0 to n - 1, so n must be at least 1. The callers add 1 where codes or coordinates
    // start at 1.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int x = 1 + pick(GridSize);
    const int y = 1 + pick(GridSize);
    // Cases 0 and 1 share one body, so walls come up twice as often as the other kinds. Some draws
    // change nothing, which exercises the steps that End refuses to keep.
    switch (pick(8)) {
        case 0:
        case 1:
            SetBlockField(state.level, BlockField::Shape, 1, x, y);
            SetBlockField(state.level, BlockField::Light, 1 + pick(13), x, y);
            ClassifyWallShapes(state.level);
            break;
        case 2:
            SetBlockField(state.level, BlockField::Angle, 1 + pick(4), x, y);
            break;
        case 3:
            AddMessage(state.level, x, y, static_cast<uint8_t>(1 + pick(3)),
                       "message number " + std::to_string(pick(1000)) + " with a longer text");
            break;
        case 4:
            // MessageCount is 1 with no message stored, so slot 1 holds one only when the count is
            // above 1.
            if (state.level.Messages.MessageCount > 1) {
                const MessageEntry& first = state.level.Messages.Slot(1);
                DeleteMessage(state.level, first.Column, first.Row);
            }
            break;
        case 5:
            state.level.LevelName = "Level " + std::to_string(pick(100));
            state.level.NextMap = "e1m" + std::to_string(pick(9));
            break;
        case 6:
            state.level.Style = static_cast<uint8_t>(1 + pick(28));
            state.wadFile = "/wads/" + std::to_string(pick(50)) + ".wad";
            break;
        default:
            // The grid is cleared in about one of 160 steps (1/8 times 1/20). More often would
            // leave too few blocks for the other changes to meet.
            if (pick(20) == 0) ClearGrid(state.level);
            break;
    }
}

// A long stretch of changes undone to the start, level by level, and redone to the end.
TEST(EditHistory, UndoesEveryStepBackToTheStartAndRedoesItToTheEnd) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    State state;
    EditHistory history;
    // seen[0] is the start and seen[i] the state after the i-th kept step, so it holds one entry
    // more than the history has steps.
    std::vector<State> seen{state};
    for (int i = 0; i < 600; ++i) {
        history.Begin(state.level, state.wadFile);
        RandomChange(state, random);
        // End returns false for a step without effect. Nothing is recorded then, and the state
        // must equal the last one kept.
        if (history.End(state.level, state.wadFile, "step " + std::to_string(i))) {
            seen.push_back(state);
        } else {
            EXPECT_EQ(state, seen.back()) << "a step that changed something was not kept";
        }
    }
    ASSERT_EQ(history.StepCount() + 1, seen.size());
    // Undoing step i must give seen[i - 1]. The null result after the loop shows that the start
    // was reached with no step left over.
    for (std::size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_NE(history.Undo(state.level, state.wadFile), nullptr);
        ASSERT_EQ(state, seen[i - 1]) << "after undoing step " << i;
    }
    EXPECT_EQ(history.Undo(state.level, state.wadFile), nullptr);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        ASSERT_NE(history.Redo(state.level, state.wadFile), nullptr);
        ASSERT_EQ(state, seen[i]) << "after redoing step " << i;
    }
    EXPECT_EQ(history.Redo(state.level, state.wadFile), nullptr);
}

TEST(EditHistory, KeepsWhatAStepChangedUnderItsLabel) {
    State state;
    EditHistory history;
    history.Begin(state.level, state.wadFile);
    SetBlockField(state.level, BlockField::Shape, 1, 12, 7);
    // A second Begin inside the step keeps the first copy.
    history.Begin(state.level, state.wadFile);
    SetBlockField(state.level, BlockField::Variant, 2, 12, 7);
    SetBlockField(state.level, BlockField::Shape, 1, 13, 7);
    // The first Shape was set before the second Begin. It is part of the step only because that
    // Begin did not take a new copy.
    ASSERT_TRUE(history.End(state.level, state.wadFile, "drop Normal Block at (12,7)"));
    const EditStep* step = history.Undo(state.level, state.wadFile);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Label, "drop Normal Block at (12,7)");
    // Blocks are numbered from 0, row by row, while coordinates start at 1. With a grid of 50,
    // (12,7) is 6 * 50 + 11 = 311 and its right neighbour 312.
    const int at12 = (7 - 1) * GridSize + 11;
    EXPECT_EQ(step->ChangedBlocks(), (std::vector<int>{at12, at12 + 1}));
    // Changes are stored per field and not per block, so two changed blocks give three entries.
    EXPECT_EQ(step->Blocks.size(), 3u);  // two shapes and a variant
    EXPECT_FALSE(step->ChangesMessages());
    EXPECT_FALSE(step->ChangesStyle());
    EXPECT_FALSE(step->ChangesText(HeaderText::LevelName));
    EXPECT_EQ(state, State{});
}

TEST(EditHistory, AStepThatChangesNothingIsNotKept) {
    State state;
    EditHistory history;
    // End without a Begin is allowed and keeps nothing.
    EXPECT_FALSE(history.End(state.level, state.wadFile, "no step begun"));
    history.Begin(state.level, state.wadFile);
    SetBlockField(state.level, BlockField::Light, 3, 5, 5);
    // The value is back at 0 when the step ends. What counts is the difference between its start
    // and its end, not the writes in between.
    SetBlockField(state.level, BlockField::Light, 0, 5, 5);
    EXPECT_FALSE(history.End(state.level, state.wadFile, "set and taken back"));
    // The step is closed even though it was not kept, so the next Begin takes a new copy.
    EXPECT_FALSE(history.InStep());
    EXPECT_FALSE(history.CanUndo());
}

TEST(EditHistory, ANewStepAfterAnUndoForgetsTheStepsUndone) {
    State state;
    EditHistory history;
    for (int x = 1; x <= 3; ++x) {
        history.Begin(state.level, state.wadFile);
        SetBlockField(state.level, BlockField::Shape, 1, x, 1);
        history.End(state.level, state.wadFile, "drop");
    }
    // Two of three steps are undone. The new step replaces them, which leaves 1 + 1 = 2 steps and
    // nothing to redo.
    history.Undo(state.level, state.wadFile);
    history.Undo(state.level, state.wadFile);
    history.Begin(state.level, state.wadFile);
    SetBlockField(state.level, BlockField::Light, 4, 9, 9);
    history.End(state.level, state.wadFile, "light");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.StepCount(), 2u);
    EXPECT_EQ(history.UndoableSteps(), 2u);
}

// Ten thousand drops with their reclassified neighbours fit the default budget and all undo;
// a small budget forgets the oldest steps first and still undoes the newest ones.
TEST(EditHistory, KeepsTenThousandStepsInItsBudgetAndForgetsTheOldestFirst) {
    State state;
    EditHistory history;
    // Both histories record the same steps, this one within 65,536 bytes.
    EditHistory small(64 * 1024);
    std::vector<State> seen{state};
    for (int i = 0; i < 10000; ++i) {
        history.Begin(state.level, state.wadFile);
        small.Begin(state.level, state.wadFile);
        // Walks the grid row by row: i = 49 gives (50,1), i = 50 gives (1,2), and i = 2500 is back
        // at (1,1).
        const int x = 1 + i % GridSize;
        const int y = 1 + (i / GridSize) % GridSize;
        SetBlockField(state.level, BlockField::Shape, 1, x, y);
        // The light must differ on each pass over the grid, or End would find no change and fail
        // the test. As 2500 % 13 is 4, block (1,1) gets light 1 on the first pass and 5 on the
        // second.
        SetBlockField(state.level, BlockField::Light, 1 + i % 13, x, y);
        ClassifyWallShapes(state.level);
        const std::string label =
            "drop Light at (" + std::to_string(x) + "," + std::to_string(y) + ")";
        ASSERT_TRUE(history.End(state.level, state.wadFile, label)) << i;
        ASSERT_TRUE(small.End(state.level, state.wadFile, label)) << i;
        seen.push_back(state);
    }
    EXPECT_EQ(history.UndoableSteps(), 10000u);
    EXPECT_LE(history.UsedBytes(), history.Budget_bytes());
    EXPECT_LE(small.UsedBytes(), small.Budget_bytes());
    EXPECT_LT(small.UndoableSteps(), 10000u);
    EXPECT_GT(small.UndoableSteps(), 100u);

    // The small history undoes a copy, because the large one still needs the final state for its
    // own undo.
    State undone = state;
    const std::size_t kept = small.UndoableSteps();
    for (std::size_t i = 1; i <= kept; ++i) {
        ASSERT_NE(small.Undo(undone.level, undone.wadFile), nullptr);
        // The i-th undo must give the state i steps before the end. This holds only if the steps
        // forgotten were the oldest ones.
        ASSERT_EQ(undone, seen[seen.size() - 1 - i]);
    }
    EXPECT_FALSE(small.CanUndo());
    while (history.CanUndo()) history.Undo(state.level, state.wadFile);
    EXPECT_EQ(state, seen.front());
}

TEST(EditHistory, ClearIsABoundaryThatUndoNeverCrosses) {
    State state;
    EditHistory history;
    history.Begin(state.level, state.wadFile);
    SetBlockField(state.level, BlockField::Shape, 1, 1, 1);
    history.End(state.level, state.wadFile, "drop");
    history.Begin(state.level, state.wadFile);
    // Clear comes while a step is open, and drops that step along with the finished one.
    history.Clear();
    EXPECT_FALSE(history.InStep());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UsedBytes(), 0u);
    EXPECT_EQ(history.Undo(state.level, state.wadFile), nullptr);
    // Clear forgets the steps but leaves the level as edited.
    EXPECT_EQ(BlockAt(state.level, 1, 1).Shape, 1);
}

}  // namespace
}  // namespace tavrok
