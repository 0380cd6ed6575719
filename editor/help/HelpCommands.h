#pragma once
// Help, tips and the screen shot in the editor: QuickHelp (h, H), ScreenShot (Ctrl-S, which
// asks for the file name first) and the tip the tip timer shows.
#include "editor/Editor.h"

namespace tavrok {

// Reads the file name with EditText (empty at first, up to 255 characters, 23 shown) and
// takes the screen shot to it.
void TakeScreenShot(Editor& editor);

// QuickHelp, ScreenShot and the ShowNextTip hook.
void WireHelpCommands(Editor& editor);

}  // namespace tavrok
