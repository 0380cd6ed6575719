#include "editor/Autosave.h"

#include <cstdio>
#include <vector>

#include "core/FileError.h"
#include "core/RecoveryStore.h"
#include "core/Text.h"
#include "editor/UnsavedChanges.h"
#include "editor/commands/UndoCommands.h"
#include "editor/panels/ItemPanel.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

// Takes the present change count as settled and stops the wait, so the next change starts a full
// interval.
void Written(Editor& editor) {
    editor.autosave.ChangesWritten = editor.levelFile.Changes;
    editor.autosave.Waiting = false;
}

void RedrawLevel(Editor& editor) {
    RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
    ShowLevelHeader(editor);
    DrawItemPanel(editor);
}

// The recovered work on top of its level file, which is opened first when the editor started
// without it, so that undo goes back to what the file holds. The level belongs to the file the
// recovery is kept for; to no file when there is none or its recorded path was refused.
void Restore(Editor& editor, const FoundRecovery& found, bool fileOpened) {
    if (!fileOpened && !found.LevelFile.empty()) {
        editor.core.settings.LastFile = found.LevelFile;
        editor.levelFile.Path = found.LevelFile;
        editor.levelEdit.OpenLevelFile(editor.core.plugins, found.LevelFile);
    }
    editor.levelEdit.Replace(found.recovery.level);
    FinishStep(editor, "restore unsaved work");
    editor.autosave.WrittenPath = AdoptRecovery(editor.autosave.Directory, found);
    Written(editor);
    RedrawLevel(editor);
    UpdateWindowTitle(editor);
    if (!fileOpened && !found.Refused.empty()) {
        editor.widgets.InfoBox(
            "Unsaved work restored", "", EscapeControlCharacters(found.recovery.LevelPath),
            "was not taken as its file:", found.Refused, "F2 saves it under a name.");
    }
}

// The level file a recovery is shown with: its own, or what it records, or none.
std::string ShownLevelName(const FoundRecovery& found) {
    const std::string& path = found.LevelFile.empty() ? found.recovery.LevelPath : found.LevelFile;
    return path.empty() ? std::string("a level of no file")
                        : EscapeControlCharacters(FileNameOf(path, true));
}

}  // namespace

void StartAutosave(Editor& editor) { editor.autosave.Directory = StateDirectory(); }

void RunAutosaveClock(Editor& editor) {
    AutosaveState& autosave = editor.autosave;
    if (editor.levelFile.Changes == autosave.ChangesWritten) return;
    const uint64_t now_ms = editor.platform.TicksMs();
    // The first pass that sees a change only starts the clock, and later changes do not push it
    // back: seen at 5000 ms, it is due from 65000 ms on.
    if (!autosave.Waiting) {
        autosave.Waiting = true;
        autosave.DirtySince_ms = now_ms;
        return;
    }
    if (now_ms - autosave.DirtySince_ms >= AutosaveInterval_ms && !AutosaveNow(editor)) {
        autosave.DirtySince_ms = now_ms;  // tried again after another interval
    }
}

bool AutosaveNow(Editor& editor) {
    AutosaveState& autosave = editor.autosave;
    if (autosave.Directory.empty() || editor.levelFile.Changes == autosave.ChangesWritten) {
        return true;
    }
    // A level that is what its file holds needs no recovery.
    if (!HasUnsavedChanges(editor)) {
        Written(editor);
        return true;
    }
    const std::string& levelPath = editor.levelFile.Path;
    const std::string path = OwnRecoveryPathOf(autosave.Directory, levelPath);
    std::string failedAt = autosave.Directory;
    int error = MakeStateDirectory(autosave.Directory);
    if (error == 0) error = autosave.Lock.Hold(autosave.Directory);
    if (error == 0) {
        failedAt = path;
        const SafeWriteResult result = WriteRecoveryFile(path, AbsoluteLevelPath(levelPath),
                                                         editor.core.level, editor.core.plugins);
        if (!result.Ok()) error = result.Error;
    }
    if (error != 0) {
        editor.widgets.ShowStatus("Autosave failed: " + FileReasonLine(failedAt, error));
        return false;
    }
    // The level got another file since the last autosave: the work is in the new one only.
    if (!autosave.WrittenPath.empty() && autosave.WrittenPath != path)
        std::remove(autosave.WrittenPath.c_str());
    autosave.WrittenPath = path;
    Written(editor);
    return true;
}

void RemoveAutosave(Editor& editor) {
    AutosaveState& autosave = editor.autosave;
    if (!autosave.WrittenPath.empty()) std::remove(autosave.WrittenPath.c_str());
    autosave.WrittenPath.clear();
    Written(editor);
}

void EndAutosave(Editor& editor) { editor.autosave.Lock.Release(); }

void OfferRecovery(Editor& editor, const std::optional<std::string>& levelPath) {
    const std::string& dir = editor.autosave.Directory;
    if (dir.empty()) return;
    RemoveStaleLocks(dir);
    const Level blank(EditorMessageSlots);
    Widgets& widgets = editor.widgets;
    const std::vector<FoundRecovery> found =
        FindRecoveries(dir, editor.core.plugins, blank, levelPath);
    // Another editor's work is left alone; the status bar says whose.
    for (const FoundRecovery& recovery : found) {
        if (recovery.InUse) {
            widgets.ShowStatus("Unsaved work of " + ShownLevelName(recovery) +
                               " is in use by another Tavrok");
            break;
        }
    }
    for (const FoundRecovery& recovery : found) {
        if (recovery.InUse) continue;
        widgets.ShowNotice("An autosave kept the", "unsaved work of", ShownLevelName(recovery));
        const uint8_t answer =
            widgets.DialogBox("Yes", "No", "", "", RestoreTitle, EnterPicksFirst, 1);
        widgets.ShowNotice("", "", "");
        if (answer == 1) {
            Restore(editor, recovery, levelPath.has_value());
            return;
        }
        DeclineRecovery(recovery);
    }
}

}  // namespace tavrok
