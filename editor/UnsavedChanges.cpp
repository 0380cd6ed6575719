/*
 * Decides whether the level has unsaved changes by comparing it with a kept copy, and keeps the
 * window title in step. Opening and saving replace the copy; counters of changes and saves tell
 * UpdateWindowTitle when that comparison must be made again.
 */
#include "editor/UnsavedChanges.h"

#include "core/Text.h"
#include "editor/commands/RunCommand.h"

namespace tavrok {

std::string WindowTitle(const Editor& editor) {
    std::string title(TitleName);
    const std::string name = FileNameOf(editor.levelFile.Path, true);
    if (!name.empty()) title += " - " + name;
    if (HasUnsavedChanges(editor)) title += UnsavedMark;
    return title;
}

bool SameLevelFile(const Level& a, const Level& b) {
    if (a.LevelName != b.LevelName || a.NextMap != b.NextMap || a.Style != b.Style ||
        a.Grid != b.Grid || a.Messages.MessageCount != b.Messages.MessageCount) {
        return false;
    }
    // Slots count from 1 and MessageCount is one past the last in use: a count of 3 compares slots
    // 1 and 2. Both levels have the same count here, and the capacities bound the loop if it is
    // too large.
    const int inUse = std::min<int>(a.Messages.MessageCount - 1, a.Messages.Capacity());
    for (int i = 1; i <= inUse && i <= b.Messages.Capacity(); ++i) {
        if (!(a.Messages.Slot(i) == b.Messages.Slot(i))) return false;
    }
    return true;
}

bool HasUnsavedChanges(const Editor& editor) {
    return !SameLevelFile(editor.core.level, editor.levelFile.Saved);
}

void MarkLevelSaved(Editor& editor) {
    editor.levelFile.Saved = editor.core.level;
    // Without this step UpdateWindowTitle would return early and leave the unsaved mark standing.
    ++editor.levelFile.Saves;
    UpdateWindowTitle(editor);
}

void MarkLevelOpened(Editor& editor) {
    editor.history.Clear();
    editor.levelFile.Opened = true;
    // The copy must be taken before NoteLevelChanged, which compares against it for the title.
    editor.levelFile.Saved = editor.core.level;
    ++editor.levelFile.Saves;
    NoteLevelChanged(editor);
}

void NoteLevelChanged(Editor& editor) {
    ++editor.levelFile.Changes;
    UpdateWindowTitle(editor);
}

void UpdateWindowTitle(Editor& editor) {
    LevelFileState& file = editor.levelFile;
    // Every command ends here, a cursor move too: the level is compared with its file only
    // when it changed, was saved or was given another file name since the title was made.
    const std::string_view name = editor.levelFile.Path;
    if (file.TitleSet && file.TitleChanges == file.Changes && file.TitleSaves == file.Saves &&
        file.TitleFile == name) {
        return;
    }
    // Recorded even if the title turns out the same, so the next call can return early.
    file.TitleSet = true;
    file.TitleChanges = file.Changes;
    file.TitleSaves = file.Saves;
    file.TitleFile = name;
    std::string title = WindowTitle(editor);
    if (title == file.Title) return;
    editor.platform.SetTitle(title);
    file.Title = std::move(title);
}

bool OfferToSave(Editor& editor) {
    if (!HasUnsavedChanges(editor)) return true;
    const uint8_t choice = editor.widgets.DialogBox("Save", "Don't Save", "Cancel", "",
                                                    UnsavedChangesTitle, EnterPicksFirst, 1);
    if (choice == 2) return true;
    // Any answer other than the first two counts as cancelling.
    if (choice != 1) return false;
    RunCommand(editor, Command::QuickSave);
    // The save's success is judged by the level now matching its copy; a failed or abandoned save
    // leaves them different and holds the command back.
    return !HasUnsavedChanges(editor);
}

}  // namespace tavrok
