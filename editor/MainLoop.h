#pragma once
// The editor's one polling loop: each pass polls the mouse, runs the tip and autosave clocks,
// reads at most one key without waiting and runs the key's command from the key table (or the
// history keys); a cursor command runs before the cursor is followed (clamped, scrolled,
// redrawn), every other one after. It ends when ESC is answered "Yes".
#include "editor/Editor.h"

namespace tavrok {

// Runs passes until a confirmed quit; FinishSession has run when it returns.
void RunMainLoop(Editor& editor);

// One pass with the given key code (0: no key). False when the user confirmed the quit.
bool RunPass(Editor& editor, KeyCode key);

// True while the tip timer runs: the assistant is switched on and no target is being chosen.
bool TipsRun(const Editor& editor);

}  // namespace tavrok
