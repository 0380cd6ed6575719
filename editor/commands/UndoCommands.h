#pragma once
// Undo and redo. Every change a command makes goes through the editor's LevelEdit, which
// begins a step of the history at the first change; when the command has run (RunCommand),
// FinishStep ends the step under a label that says what the command did. So every command of
// the editor is one step, however many fields it wrote, and none can forget to record itself.
// CTRL-Z undoes the last step, CTRL-Y and CTRL-SHIFT-Z redo it; opening a level is a boundary
// that undo never crosses.
#include <string>

#include "editor/Editor.h"

namespace tavrok {

// What the command just run did, for the status bar: "drop Normal Block at (12,7)".
std::string StepLabel(const Editor& editor, Command command, int argument);

// Ends the step the command began (if it changed anything) under its label.
void FinishStep(Editor& editor, Command command, int argument);
// Ends a step begun outside any command (work brought back from an autosave).
void FinishStep(Editor& editor, std::string label);

// CTRL-Z and CTRL-Y / CTRL-SHIFT-Z: the step undone or redone, what it changed redrawn, and the
// status bar saying which ("Undo: drop Normal Block at (12,7)"), or why there is none.
void UndoStep(Editor& editor);
void RedoStep(Editor& editor);

// Redraws what the step changed: its blocks and their neighbours inside the view (the whole
// view when it changed most of the grid), the World Properties fields it changed, and the
// Current Block Info panel when the cursor block was among its blocks.
void RedrawStep(Editor& editor, const EditStep& step);

// The status texts when there is nothing to undo or redo.
inline constexpr std::string_view NothingToUndoText = "Undo: nothing to undo";
inline constexpr std::string_view UndoAtOpenText = "Undo: nothing before the level was opened";
inline constexpr std::string_view UndoForgottenText = "Undo: older steps are forgotten";
inline constexpr std::string_view NothingToRedoText = "Redo: nothing to redo";

// Undo and Redo.
void WireUndoCommands(Editor& editor);

}  // namespace tavrok
