/*
 * Switches small pieces of editor state that the main loop depends on and shows each change on
 * screen. Quitting goes through a flag, QuitConfirmed, instead of ending the program here.
 */
#include "editor/commands/LoopCommands.h"

#include "editor/StartUp.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/Screen.h"

namespace tavrok {

void ToggleTipTimer(Editor& editor) {
    editor.tipTimer.On = !editor.tipTimer.On;
    DrawEditorIcon(editor, editor.tipTimer.On ? IconOnFileName : IconOffFileName);
}

void SwitchMouseMode(Editor& editor) {
    // The text names the mode being entered, so it is chosen before the factors change: a factor
    // of 3 announces Win95.
    if (editor.mouse.MouseFactorX == 3) {
        editor.widgets.ShowStatus("Setting Win95 Mouse Mode :(");
    } else if (editor.mouse.MouseFactorX == 8) {
        editor.widgets.ShowStatus("Setting DOS Mouse Mode :/");
    }
    // Each factor flips on its own value, (3, 3) to (8, 10) and back, so the two stay paired only
    // if they start in the same mode.
    editor.mouse.MouseFactorX = editor.mouse.MouseFactorX == 3 ? 8 : 3;
    editor.mouse.MouseFactorY = editor.mouse.MouseFactorY == 3 ? 10 : 3;
}

void SelectVariant(Editor& editor, int variant) {
    editor.panelSelection.CurrentVariant = static_cast<uint8_t>(variant);
    editor.widgets.DrawVariantButtons(variant);
}

void ConfirmQuit(Editor& editor) {
    // Backing out of the save offer skips the quit question.
    if (!OfferToSave(editor) ||
        editor.widgets.DialogBox("Yes", "No", "", "", "Quit Now ?", EnterPicksFirst, 1) != 1) {
        return;
    }
    // The session is finished before the flag is set.
    FinishSession(editor);
    editor.QuitConfirmed = true;
}

void WireLoopCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::ToggleTipTimer, [&editor](int) { ToggleTipTimer(editor); });
    commands.Set(Command::SwitchMouseMode, [&editor](int) { SwitchMouseMode(editor); });
    commands.Set(Command::SelectVariant,
                 [&editor](int variant) { SelectVariant(editor, variant); });
    commands.Set(Command::Quit, [&editor](int) { ConfirmQuit(editor); });
}

}  // namespace tavrok
