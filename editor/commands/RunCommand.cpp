/*
 * Looks up the action wired to a command, runs it between the session hook and the end of its undo
 * step, and returns early when no action is wired.
 */
#include "editor/commands/RunCommand.h"

#include "editor/UnsavedChanges.h"
#include "editor/commands/UndoCommands.h"

namespace tavrok {

bool RunCommand(Editor& editor, Command command, int argument) {
    const CommandAction& action = editor.hooks.commands.Action(command);
    if (!action) {
        return false;
    }
    RunHook(editor.hooks.OnCommand, command, argument);
    action(argument);
    FinishStep(editor, command, argument);
    UpdateWindowTitle(editor);
    return true;
}

}  // namespace tavrok
