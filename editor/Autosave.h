#pragma once
// The autosave: while the level has unsaved changes, it is written to this editor's own
// recovery file in the user's state directory (core/RecoveryStore.h) 60 seconds after the first
// change since the last autosave, and before every outside program the build chain starts. The
// recovery file goes through the same safe write as a save, so a kill during an autosave leaves the
// previous one whole; it never takes the place of the level file. At the next start, a recovery
// file newer than its level is offered back; a save or a clean quit removes it.
#include <optional>
#include <string>

#include "editor/Editor.h"

namespace tavrok {

constexpr uint64_t AutosaveInterval_ms = 60000;

// The state directory from the environment; without one there is no autosave.
void StartAutosave(Editor& editor);

// Called every pass of the main loop: writes the recovery file once the interval has passed
// since the first change after the last write.
void RunAutosaveClock(Editor& editor);

// Writes the recovery file now when the level changed since the last write and differs from
// its file. False when a write was due and failed (the status bar says why).
bool AutosaveNow(Editor& editor);

// This editor's recovery file removed: after a save that worked, and at a clean quit.
void RemoveAutosave(Editor& editor);

// The editor ends: it lets go of the lock that keeps its recovery files from other editors.
void EndAutosave(Editor& editor);

// At start-up, after the command-line level: each recovery file newer than its level (those of
// levelPath when given, else of any level), newest first, is offered back in a box, until one
// is taken; one whose editor still runs is left alone, and the status bar says so. "Yes"
// brings the work back as one undo step on top of its level file; "No" keeps the file for one
// more start.
inline constexpr std::string_view RestoreTitle = "Restore unsaved work ?";
void OfferRecovery(Editor& editor, const std::optional<std::string>& levelPath);

}  // namespace tavrok
