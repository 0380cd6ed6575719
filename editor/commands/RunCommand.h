#pragma once
// The one way a command runs, whether a key, a click or another command starts it: every
// change the user makes passes here, so this is where a journal of the session sees it.
#include "editor/Editor.h"

namespace tavrok {

// Runs the command with its argument when it is wired; false when it is not.
bool RunCommand(Editor& editor, Command command, int argument = 0);

}  // namespace tavrok
