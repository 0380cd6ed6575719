#include "editor/commands/RunCommand.h"

namespace tavrok {

bool RunCommand(Editor& editor, Command command, int argument) {
    const CommandAction& action = editor.hooks.commands.Action(command);
    if (!action) {
        return false;
    }
    RunHook(editor.hooks.OnCommand, command, argument);
    action(argument);
    return true;
}

}  // namespace tavrok
