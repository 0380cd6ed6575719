/*
 * Closes the changes of a command into one labelled history step, and moves the level back and
 * forth through such steps. The command form of FinishStep builds its label from the state the
 * command left behind and hands it to the string form, which ends the step. UndoStep and RedoStep
 * ask the history first and then share MoveInHistory, which applies the move, redraws through
 * RedrawStep and notes the level as changed. Block indexes here are row by row from 0, while
 * columns and rows count from 1.
 */
#include "editor/commands/UndoCommands.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/BlockEdits.h"
#include "editor/UnsavedChanges.h"
#include "editor/commands/ItemCommands.h"
#include "editor/panels/ItemPanel.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

// Past this many blocks a step is drawn as the whole view (a new map, a first classification).
constexpr std::size_t WholeViewBlocks = 200;

// Indexed by the angle stored in the block. Entry 0 is empty, so a cleared angle is labelled with
// no direction name.
constexpr std::array<std::string_view, 5> AngleNames{"", "North", "East", "South", "West"};

std::string At(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string CursorAt(const Editor& editor) {
    return At(editor.map.CursorColumn, editor.map.CursorRow);
}

// The item SPACE drops: its label, and for plug-ins the file's name.
std::string DroppedItem(const Editor& editor) {
    const int category = editor.panelSelection.CurrentCategory;
    if (category == static_cast<int>(ItemCategory::Plugin)) {
        const int item = editor.panelSelection.SelectionOf(category);
        return "plug-in " + std::string(editor.core.plugins.Name(item));
    }
    return CategoryLabel(editor, category);
}

bool Visible(const Viewport& view, int x, int y) {
    // Both ends are included, so the view covers Span + 1 columns and rows: an origin of 5 with a
    // span of 10 shows 5 to 15.
    return x >= view.OriginColumn && x <= view.OriginColumn + view.Span && y >= view.OriginRow &&
           y <= view.OriginRow + view.Span;
}

// The blocks whose picture the step changed: its own, those whose message it changed, and
// their neighbours (whose walls face them).
std::set<int> BlocksToDraw(const EditStep& step) {
    std::set<int> changed;
    for (const int index : step.ChangedBlocks()) changed.insert(index);
    for (const MessageSlotChange& change : step.Messages) {
        // The entries before and after both count, so a block that lost its message is marked as
        // well as one that gained it. An entry off the grid names no block and is skipped.
        for (const MessageEntry* entry : {&change.Before, &change.After}) {
            if (OnGrid(entry->Column, entry->Row))
                changed.insert((entry->Row - 1) * GridSize + entry->Column - 1);
        }
    }
    // Neighbours go into a second set; added to the one being walked, they could bring in
    // neighbours of their own and spread the redraw.
    std::set<int> drawn;
    for (const int index : changed) {
        // The reverse of the index formula: index GridSize + 2 is column 3 of row 2.
        const int x = index % GridSize + 1;
        const int y = index / GridSize + 1;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
            // Without the grid check a neighbour left of column 1 would wrap: column 0 of row 2
            // gives index GridSize - 1, the last block of row 1.
            if (OnGrid(x + dx, y + dy)) drawn.insert((y + dy - 1) * GridSize + x + dx - 1);
        }
    }
    return drawn;
}

void RedrawProperties(Editor& editor, const EditStep& step) {
    const Level& level = editor.core.level;
    if (step.ChangesText(HeaderText::LevelName))
        DrawProperty(editor.graphics, layout::PropertyLevelName, level.LevelName);
    if (step.ChangesText(HeaderText::NextMap))
        DrawProperty(editor.graphics, layout::PropertyNextMap, level.NextMap);
    if (step.ChangesText(HeaderText::WadFile))
        DrawProperty(editor.graphics, layout::PropertyWadFile, editor.core.settings.WadFile);
    if (step.ChangesStyle()) {
        DrawProperty(editor.graphics, layout::PropertyStyle,
                     editor.core.styles.Slot(level.Style).StyleName);
        // The architecture row names the style's extra piece.
        editor.architectureLabels.RenameStyleExtra(StyleExtraLabel(editor, level.Style));
        DrawItemPanel(editor);
    }
}

// Undo or redo, by the history's function, with the status text of each.
template <typename Move>
void MoveInHistory(Editor& editor, std::string_view verb, Move move) {
    // The WAD file name is passed beside the level because it is kept in the settings, yet a step
    // can change it too.
    const EditStep* step = move(editor.history, editor.core.level, editor.core.settings.WadFile);
    if (step == nullptr) return;
    // The redraw reads the level and settings as they now stand, so it has to follow the move.
    RedrawStep(editor, *step);
    editor.widgets.ShowStatus(std::string(verb) + ": " + step->Label);
    NoteLevelChanged(editor);
}

}  // namespace

// RunCommand asks for the label after the action has run, so the cursor, the panel selection and
// the level are read as the command left them.
std::string StepLabel(const Editor& editor, Command command, int argument) {
    const Level& level = editor.core.level;
    const int x = editor.map.CursorColumn;
    const int y = editor.map.CursorRow;
    switch (command) {
        case Command::DropItem:
            return "drop " + DroppedItem(editor) + " at " + CursorAt(editor);
        case Command::DeleteLayer:
            return "delete layer at " + CursorAt(editor);
        case Command::ClearBlock:
            return "clear block at " + CursorAt(editor);
        case Command::NewMap:
            return argument != 0 ? "new map (F1)" : "new map (CTRL-F1)";
        case Command::SetTarget:
            return "target of " + At(editor.targeting.Column, editor.targeting.Row) + " set to " +
                   CursorAt(editor);
        case Command::EditMessage:
            // The level already holds the result of the edit: no message at the cursor now means
            // that the step removed it.
            return HasMessage(level, x, y) ? "message at " + CursorAt(editor)
                                           : "remove message at " + CursorAt(editor);
        case Command::ChooseAngle: {
            const uint8_t angle = GetBlockField(level, BlockField::Angle, x, y);
            // The stored byte can be larger than the table allows; an angle of 5 or more gets an
            // empty name instead of a read past the end.
            const std::string_view name = angle < AngleNames.size() ? AngleNames[angle] : "";
            return "angle " + std::string(name) + " at " + CursorAt(editor);
        }
        case Command::EditLevelName:
            return "level name";
        case Command::NextStyle:
            return "style";
        case Command::EditWadFile:
            return "WAD2 file";
        case Command::EditNextMap:
            return "next map";
        default:
            // Saves, opens and builds first bring the wall shapes up to date.
            return "wall shapes";
    }
}

void FinishStep(Editor& editor, Command command, int argument) {
    // Without an open step there is nothing to end, so no label is built and the level is not
    // noted as changed.
    if (!editor.history.InStep()) return;
    FinishStep(editor, StepLabel(editor, command, argument));
}

void FinishStep(Editor& editor, std::string label) {
    if (editor.history.End(editor.core.level, editor.core.settings.WadFile.view(),
                           std::move(label))) {
        NoteLevelChanged(editor);
    }
}

void RedrawStep(Editor& editor, const EditStep& step) {
    const Viewport& view = editor.map.viewport;
    const Level& level = editor.core.level;
    const int cx = editor.map.CursorColumn;
    const int cy = editor.map.CursorRow;
    const std::set<int> blocks = BlocksToDraw(step);
    // The count includes neighbours: 40 scattered blocks make at most 200 and are drawn singly,
    // while 41 can make 205 and redraw the view.
    if (blocks.size() > WholeViewBlocks) {
        RedrawView(editor.graphics, level, view);
        DrawCursor(editor.graphics, level, view, cx, cy);
    } else {
        for (const int index : blocks) {
            const int x = index % GridSize + 1;
            const int y = index / GridSize + 1;
            if (!Visible(view, x, y)) continue;
            // The cursor's block goes through DrawCursor, as a plain DrawBlock would leave it
            // without its cursor.
            if (x == cx && y == cy) {
                DrawCursor(editor.graphics, level, view, x, y);
            } else {
                DrawBlock(editor.graphics, level, view, x, y);
            }
        }
    }
    RedrawProperties(editor, step);
    const auto changed = step.ChangedBlocks();
    // The binary search relies on ChangedBlocks being in ascending order. It looks at the step's
    // own blocks, not the widened set, so a cursor block redrawn only as a neighbour does not
    // refresh the panel.
    if (std::binary_search(changed.begin(), changed.end(), (cy - 1) * GridSize + cx - 1)) {
        RunHook(editor.hooks.ShowBlockInfo, cx, cy);
    }
}

void UndoStep(Editor& editor) {
    if (!editor.history.CanUndo()) {
        // The order of the tests matters: once steps have been forgotten, that is the reason
        // shown, even for a level that was opened from a file.
        editor.widgets.ShowStatus(editor.history.Forgot()   ? UndoForgottenText
                                  : editor.levelFile.Opened ? UndoAtOpenText
                                                            : NothingToUndoText);
        return;
    }
    MoveInHistory(editor, "Undo", [](EditHistory& history, Level& level, WadFileText& wad) {
        return history.Undo(level, wad);
    });
}

void RedoStep(Editor& editor) {
    if (!editor.history.CanRedo()) {
        editor.widgets.ShowStatus(NothingToRedoText);
        return;
    }
    MoveInHistory(editor, "Redo", [](EditHistory& history, Level& level, WadFileText& wad) {
        return history.Redo(level, wad);
    });
}

void WireUndoCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    // The actions hold a reference to the editor whose own table stores them, so the editor must
    // stay at the same address while they are wired.
    commands.Set(Command::Undo, [&editor](int) { UndoStep(editor); });
    commands.Set(Command::Redo, [&editor](int) { RedoStep(editor); });
}

}  // namespace tavrok
