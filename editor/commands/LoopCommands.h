#pragma once
// The main loop's own commands: the tip assistant, the mouse mode, the style variant and the
// quit. The keys F9, CTRL-M, 1..3 and ESC run them; clicks on the assistant icon and the
// variant buttons run the first and the third.
#include "editor/Editor.h"

namespace tavrok {

// The tip timer's flag switched, with the assistant icon in its new form.
void ToggleTipTimer(Editor& editor);

// Between the DOS mouse factors (3, 3) and the Win95 ones (8, 10), with its status text.
void SwitchMouseMode(Editor& editor);

// Variant 1..3 becomes current and the variant buttons show it.
void SelectVariant(Editor& editor, int variant);

// Asks "Quit Now ?"; on "Yes" finishes the session and sets QuitConfirmed.
void ConfirmQuit(Editor& editor);

// ToggleTipTimer, SwitchMouseMode, SelectVariant, Quit.
void WireLoopCommands(Editor& editor);

}  // namespace tavrok
