#pragma once
// The editor's one polling loop: each pass polls the mouse, runs the tip clock, reads at most
// one key without waiting, moves, clamps and scrolls the cursor, offers the key to the
// command handlers and then tests the loop's own keys. It ends when ESC is answered "Yes".
#include "editor/Editor.h"
#include "editor/EditorHooks.h"

namespace tavrok {

// Runs passes until a confirmed quit; FinishSession has run when it returns.
void RunMainLoop(Editor& editor, const EditorHooks& hooks);

// One pass with the given key code (0: no key). False when the user confirmed the quit.
bool RunPass(Editor& editor, const EditorHooks& hooks, KeyCode key);

// The cursor and view steps of a pass: the cursor keys, zoom, the clamp to 1..50, the scroll
// and the redraw of the old and new cursor blocks.
void MoveCursor(Editor& editor, const EditorHooks& hooks, KeyCode key);

// Zoom + 1 (1 after 4), with the view's origin moved to the cursor where the grid allows.
void NextZoom(Editor& editor);

// Asks "Quit Now ?"; on "Yes" finishes the session and gives true.
bool ConfirmQuit(Editor& editor, const EditorHooks& hooks);

}  // namespace tavrok
