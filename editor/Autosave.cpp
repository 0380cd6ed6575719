/*
 * Keeps a recovery copy of a level that differs from its file and offers it back at start-up.
 * Comparing levelFile.Changes with autosave.ChangesWritten tells whether there is anything new;
 * Waiting and DirtySince_ms time the interval. RunAutosaveClock leaves the writing to AutosaveNow,
 * which can also be called directly. StartAutosave sets the directory, and while that is empty
 * AutosaveNow, RemoveAutosave and OfferRecovery do nothing.
 */
#include "editor/Autosave.h"

#include <cstdio>
#include <cstring>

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
// without it, so that undo goes back to what the file holds.
void Restore(Editor& editor, const FoundRecovery& found, bool fileOpened) {
    if (!fileOpened) {
        // The recovery path is later built from LastFile, so it has to name the recovered level.
        editor.core.settings.LastFile = found.recovery.LevelPath;
        editor.levelEdit.OpenLevelFile(editor.core.plugins, found.recovery.LevelPath);
    }
    editor.levelEdit.Replace(found.recovery.level);
    FinishStep(editor, "restore unsaved work");
    // Remembered so that RemoveAutosave deletes this very file, even if LastFile has changed by
    // then.
    editor.autosave.WrittenPath = found.Path;
    // Comes after Replace and FinishStep, so that changes they count do not start a new autosave
    // of the same work.
    Written(editor);
    RedrawLevel(editor);
    UpdateWindowTitle(editor);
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
    // True also stands for "nothing to do", so callers can take false as a failed write.
    if (autosave.Directory.empty() || editor.levelFile.Changes == autosave.ChangesWritten) {
        return true;
    }
    // A level that is what its file holds needs no recovery.
    if (!HasUnsavedChanges(editor)) {
        // Settling the count here spares the comparison until the next change.
        Written(editor);
        return true;
    }
    const std::string levelPath = editor.core.settings.LastFile.str();
    const std::string path = RecoveryPathOf(autosave.Directory, levelPath);
    // Stays as it is when the directory cannot be made; the Error of 0 then reads as "no access"
    // in the status line.
    SafeWriteResult result{SafeWriteStage::Create, 0};
    if (MakeStateDirectory(autosave.Directory)) {
        result = WriteRecoveryFile(path, AbsoluteLevelPath(levelPath), editor.core.level,
                                   editor.core.plugins);
    }
    if (!result.Ok()) {
        editor.widgets.ShowStatus("Autosave failed: " + autosave.Directory + ": " +
                                  (result.Error != 0 ? std::strerror(result.Error) : "no access"));
        // Written is not called, so the changes still count as new and the next call tries again.
        return false;
    }
    autosave.WrittenPath = path;
    Written(editor);
    return true;
}

void RemoveAutosave(Editor& editor) {
    AutosaveState& autosave = editor.autosave;
    if (autosave.Directory.empty()) return;
    RemoveRecovery(autosave.Directory, editor.core.settings.LastFile.str());
    // The last written file can belong to another path than LastFile, as when the level was
    // autosaved under one name and saved under a second. If both are the same file it is already
    // gone, and the result of remove is ignored.
    if (!autosave.WrittenPath.empty()) std::remove(autosave.WrittenPath.c_str());
    autosave.WrittenPath.clear();
    Written(editor);
}

void OfferRecovery(Editor& editor, const std::optional<std::string>& levelPath) {
    if (editor.autosave.Directory.empty()) return;
    const Level blank(EditorMessageSlots);
    const std::optional<FoundRecovery> found =
        FindRecovery(editor.autosave.Directory, editor.core.plugins, blank, levelPath);
    if (!found) return;
    Widgets& widgets = editor.widgets;
    widgets.ShowNotice("An autosave kept the", "unsaved work of",
                       FileNameOf(found->recovery.LevelPath, true));
    const uint8_t answer = widgets.DialogBox("Yes", "No", "", "", RestoreTitle, EnterPicksFirst, 1);
    widgets.ShowNotice("", "", "");
    // Only the first button restores; any other answer declines.
    if (answer == 1) {
        // Given a levelPath, the level is already open, so Restore must not open it again.
        Restore(editor, *found, levelPath.has_value());
    } else {
        DeclineRecovery(*found);
    }
}

}  // namespace tavrok
