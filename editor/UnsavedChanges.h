#pragma once
// Whether the level differs from its file: the level as the last open or save left it is kept,
// and the level has unsaved changes while it holds something else (so undoing back to the
// saved level counts as unchanged). The window title names the level file and carries a mark
// while there are unsaved changes; the questions that would lose them ask first.
#include <string>

#include "editor/Editor.h"

namespace tavrok {

// The window title: "Tavrok - " and the name of the file the level belongs to (just "Tavrok"
// for a level of no file), then " *" while the level has unsaved changes.
inline constexpr std::string_view TitleName = "Tavrok";
inline constexpr std::string_view UnsavedMark = " *";
std::string WindowTitle(const Editor& editor);

// True when the two levels would be written as different .lev files: header, blocks and the
// messages in use (slots past the count are not part of a level).
bool SameLevelFile(const Level& a, const Level& b);
bool HasUnsavedChanges(const Editor& editor);

// The level as it is now is what its file holds: after a save, and as the start's empty level.
void MarkLevelSaved(Editor& editor);
// A level file was read in whole: a boundary of the history, and what the file holds.
void MarkLevelOpened(Editor& editor);
// The level changed (a step, an undo, a redo): counted for the autosave, and the title.
void NoteLevelChanged(Editor& editor);
// Sets the window title when it differs from the one shown.
void UpdateWindowTitle(Editor& editor);

// Before a question that would lose unsaved changes (quit, clear the map, open): with unsaved
// changes, a box says so and offers CTRL-F2's save (which asks for a name when the level
// belongs to no file), going on without saving, or cancelling.
// True when the command may go on: no unsaved changes, "Don't Save", or a save that worked.
inline constexpr std::string_view UnsavedChangesTitle = "Level has unsaved changes";
bool OfferToSave(Editor& editor);

}  // namespace tavrok
