#pragma once
// The one way a command runs, whether a key, a click or another command starts it: every
// change the user makes passes here, so this is where a journal of the session sees it and
// where what the command changed in the level becomes one step of the undo history.
#include "editor/Editor.h"

namespace tavrok {

// Runs the command with its argument when it is wired, then ends its undo step and brings the
// window title up to date; false when it is not wired.
bool RunCommand(Editor& editor, Command command, int argument = 0);

}  // namespace tavrok
