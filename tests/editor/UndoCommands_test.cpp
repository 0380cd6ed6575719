// Undo and redo through the real wiring: every command of the key table undone gives back the
// whole level (and WAD2 file) it found, and redone the level it left; the status bar says what
// was undone; an undo redraws what it changed and nothing else; a long stretch of editing goes
// back to its start and forward to its end; opening a level is a boundary.
#include "editor/commands/UndoCommands.h"

#include <gtest/gtest.h>

#include <memory>

#include "ChainTestSupport.h"
#include "EditorTestSession.h"
#include "KeyTableCases.h"
#include "core/BlockEdits.h"
#include "core/LevelFile.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/UnsavedChanges.h"
#include "editor/commands/KeyTable.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

bool StatusShows(const EditorSession& session, std::string_view text) {
    return session.StatusBarDifference(text).empty();
}

struct UndoSession : EditorSession {
    UndoSession() {
        editor.core.settings.LastFile = "mymap.lev";
        editor.levelFile.Path = "mymap.lev";
        WireEditor(editor);
        SetupScreen(editor, true);
        MarkLevelSaved(editor);
    }
    void Press(KeyCode key) { ASSERT_TRUE(RunPass(editor, key)); }
    void Place(int x, int y) {
        editor.map.CursorColumn = x;
        editor.map.CursorRow = y;
        Press(keys::None);
    }
    Level& level() { return editor.core.level; }
};

std::string LabelOfLastUndo(UndoSession& session) {
    const EditStep* step =
        session.editor.history.Redo(session.level(), session.editor.core.settings.WadFile);
    if (!step) return "";
    session.editor.history.Undo(session.level(), session.editor.core.settings.WadFile);
    return step->Label;
}

class UndoEveryCommand : public ::testing::TestWithParam<KeyBinding> {};

TEST_P(UndoEveryCommand, GivesBackTheLevelBeforeAndRedoTheLevelAfter) {
    const KeyBinding& binding = GetParam();
    UndoSession session;
    Editor& editor = session.editor;
    editor.core.plugins.Entries[0] = "PILLAR.PLG";
    editor.core.plugins.PluginCount = 1;
    FillAroundTheCursor(session.level());
    MarkLevelSaved(editor);
    session.Place(20, 20);
    // "Yes" to a question, a text typed and ended, and a digit for a later choice.
    session.platform.QueueKeys({CharKey('Y'), CharKey('1'), keys::Enter});
    session.platform.QueueKey(CharKey('2'), session.platform.TicksMs() + 60000);
    const auto before = std::make_unique<Level>(session.level());
    const std::string wadBefore = editor.core.settings.WadFile.str();

    try {
        RunPass(editor, binding.Key);
    } catch (const ScriptExhausted&) {
        // A command that asks for more than the script holds stops there; what it changed
        // until then is its step.
        FinishStep(editor, binding.Id, binding.Argument);
    }
    const auto after = std::make_unique<Level>(session.level());
    const std::string wadAfter = editor.core.settings.WadFile.str();
    const bool changed = *after != *before || wadAfter != wadBefore;
    ASSERT_EQ(editor.history.UndoableSteps(), changed ? 1u : 0u) << "one step per command";
    if (!changed) return;
    editor.QuitConfirmed = false;  // ESC answered "Yes" ends the loop, not the history

    RunPass(editor, keys::CtrlZ);
    EXPECT_EQ(session.level(), *before);
    EXPECT_EQ(editor.core.settings.WadFile, wadBefore);
    // A save made the level after it the saved one; undone, everything else is as saved.
    const bool saves = binding.Id == Command::SaveLevelAs || binding.Id == Command::QuickSave;
    EXPECT_EQ(HasUnsavedChanges(editor), saves);

    RunPass(editor, binding.Id == Command::NewMap ? keys::CtrlShiftZ : keys::CtrlY);
    EXPECT_EQ(session.level(), *after);
    EXPECT_EQ(editor.core.settings.WadFile, wadAfter);
}

INSTANTIATE_TEST_SUITE_P(KeyTable, UndoEveryCommand, ::testing::ValuesIn(KeyTable),
                         [](const auto& param_info) {
                             return std::string(CommandName(param_info.param.Id)) + "_" +
                                    std::to_string(param_info.index);
                         });

TEST(UndoCommands, TheHistoryKeysStandBesideTheKeyTable) {
    for (const KeyBinding& binding : HistoryKeyTable) {
        for (const KeyBinding& table : KeyTable) EXPECT_NE(binding.Key, table.Key);
    }
    EXPECT_EQ(FindKeyBinding(keys::CtrlZ)->Id, Command::Undo);
    EXPECT_EQ(FindKeyBinding(keys::CtrlY)->Id, Command::Redo);
    EXPECT_EQ(FindKeyBinding(keys::CtrlShiftZ)->Id, Command::Redo);
}

TEST(UndoCommands, TheStatusBarSaysWhatWasUndoneAndRedone) {
    UndoSession session;
    session.Place(12, 7);
    session.Press(keys::Space);
    ASSERT_NE(GetBlockField(session.level(), BlockField::Shape, 12, 7), 0);
    session.Press(keys::CtrlZ);
    EXPECT_EQ(LabelOfLastUndo(session), "drop Normal Block at (12,7)");
    EXPECT_TRUE(StatusShows(session, "Undo: drop Normal Block at (12,7)"));
    EXPECT_EQ(GetBlockField(session.level(), BlockField::Shape, 12, 7), 0);
    session.Press(keys::CtrlZ);
    EXPECT_TRUE(StatusShows(session, NothingToUndoText));
    session.Press(keys::CtrlY);
    EXPECT_TRUE(StatusShows(session, "Redo: drop Normal Block at (12,7)"));
    session.Press(keys::CtrlY);
    EXPECT_TRUE(StatusShows(session, NothingToRedoText));

    // A target links two blocks in one step.
    session.platform.QueueKey(CharKey('x'));  // the "Set Target" box
    session.Press(CharKey('r'));
    session.Place(12, 8);
    session.Press(keys::Enter);
    session.Press(keys::CtrlZ);
    EXPECT_TRUE(StatusShows(session, "Undo: target of (12,7) set to (12,8)"));
    EXPECT_EQ(GetBlockField(session.level(), BlockField::IsTarget, 12, 8), 0);
    EXPECT_EQ(GetBlockField(session.level(), BlockField::TargetX, 12, 7), 0);
}

// An undo draws the blocks it changed and their neighbours, the cursor and the panels it
// touched: the screen is then the one a full redraw of the level gives, and outside those
// places not one pixel changed.
TEST(UndoCommands, RedrawsExactlyWhatItChanged) {
    UndoSession session;
    Editor& editor = session.editor;
    BuildRoom(session.level());
    MarkLevelSaved(editor);
    session.Place(13, 5);  // just east of the room
    RedrawView(editor.graphics, session.level(), editor.map.viewport);
    DrawCursor(editor.graphics, session.level(), editor.map.viewport, 13, 5);
    RunHook(editor.hooks.ShowBlockInfo, 13, 5);
    const auto shown = std::make_unique<Framebuffer>(*session.framebuffer);
    session.Press(keys::Space);
    session.platform.QueueText("Keep");
    session.platform.QueueKey(keys::Enter);
    session.Press(CharKey('n'));
    const auto edited = std::make_unique<Framebuffer>(*session.framebuffer);

    session.Press(keys::CtrlZ);  // the level name
    session.Press(keys::CtrlZ);  // the drop
    const Viewport& view = editor.map.viewport;
    const ScreenRect& bar = layout::StatusBar;
    const ScreenRect name = layout::PropertyField(layout::PropertyLevelName);
    const auto inCell = [&](int x, int y, int column, int row) {
        const CellRect cell = BlockCell(view, column, row);
        return x >= cell.X1 && x <= cell.X2 && y >= cell.Y1 && y <= cell.Y2;
    };
    int outside = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            // The status bar's bevel takes the row under it too.
            const bool inStatus = x >= bar.X1 && x <= bar.X2 && y >= bar.Y1 && y <= bar.Y2 + 1;
            if (!inStatus) {
                ASSERT_EQ(session.Pixel(x, y), shown->At(x, y)) << x << "," << y;
            }
            bool drawn = inStatus;
            // The dropped block, the room's block whose wall it opened, and their neighbours.
            for (const auto& [cx, cy] : {std::pair{13, 5},
                                         {12, 5},
                                         {14, 5},
                                         {13, 4},
                                         {13, 6},
                                         {11, 5},
                                         {12, 4},
                                         {12, 6}}) {
                drawn = drawn || inCell(x, y, cx, cy);
            }
            drawn =
                drawn ||
                (x >= name.X1 - 2 && x <= name.X2 + 2 && y >= name.Y1 - 2 && y <= name.Y2 + 2) ||
                (x >= layout::BlockInfoPanel.X1 && x <= layout::BlockInfoPanel.X2 &&
                 y >= layout::BlockInfoPanel.Y1 && y <= layout::BlockInfoPanel.Y2);
            if (!drawn && session.Pixel(x, y) != edited->At(x, y)) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside what the steps changed";
}

// A long stretch of editing: more than ten thousand steps, undone to the start and redone to
// the end.
TEST(UndoCommands, TenThousandStepsGoBackToTheStartAndForwardToTheEnd) {
    UndoSession session;
    Editor& editor = session.editor;
    const auto start = std::make_unique<Level>(session.level());
    constexpr int Steps = 10200;
    for (int i = 0; i < Steps; ++i) {
        // Blocks dropped and taken away again along a snake over the whole grid.
        const int cell = i % (2 * BlockCount);
        const int k = cell % BlockCount;
        session.Place(k % GridSize + 1, k / GridSize + 1);
        session.Press(cell < BlockCount ? keys::Space : keys::Backspace);
    }
    const auto end = std::make_unique<Level>(session.level());
    ASSERT_EQ(editor.history.UndoableSteps(), static_cast<std::size_t>(Steps));
    EXPECT_FALSE(editor.history.Forgot());
    EXPECT_LE(editor.history.UsedBytes(), EditHistory::DefaultBudget_bytes);
    for (int i = 0; i < Steps; ++i) session.Press(keys::CtrlZ);
    EXPECT_EQ(session.level(), *start);
    EXPECT_FALSE(HasUnsavedChanges(editor));
    for (int i = 0; i < Steps; ++i) session.Press(keys::CtrlY);
    EXPECT_EQ(session.level(), *end);
}

// Opening a level is a boundary: the steps before it are gone, and undo says so.
TEST(UndoCommands, OpeningALevelIsABoundaryUndoDoesNotCross) {
    UndoSession session;
    Editor& editor = session.editor;
    Level other(EditorMessageSlots);
    BuildRoom(other);
    other.LevelName = "Other";
    ASSERT_EQ(SaveLevel(other, editor.core.plugins, session.dir.File("other.lev")), 0);
    session.Place(30, 30);
    session.Press(keys::Space);
    session.platform.QueueKey(CharKey('D'));  // the unsaved-changes box first: don't save
    for (std::size_t i = 0; i < editor.core.settings.LastFile.size(); ++i)
        session.platform.QueueKey(keys::Backspace);
    session.platform.QueueText("other");
    session.platform.QueueKey(keys::Enter);
    session.Press(keys::F3);
    ASSERT_EQ(session.level(), other);
    session.Press(keys::CtrlZ);
    EXPECT_EQ(session.level(), other);
    EXPECT_TRUE(StatusShows(session, UndoAtOpenText));
}

}  // namespace
}  // namespace tavrok::test
