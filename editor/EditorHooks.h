#pragma once
// What the start-up, the main loop and the shutdown hand work to: the table of the editor's
// named commands, and the few steps that are not commands (the mouse, the block info, the
// tips). Each is wired by the part of the editor that owns it (WireEditor, EditorMain.h); a
// command or hook that is not set does nothing, so the loop runs with any of them missing.
#include <array>
#include <functional>
#include <utility>

#include "editor/commands/Command.h"

namespace tavrok {

using CommandAction = std::function<void(int argument)>;

// The action of every named command, set once when the editor is wired.
class CommandTable {
  public:
    void Set(Command command, CommandAction action) {
        actions_[static_cast<std::size_t>(command)] = std::move(action);
    }
    bool Has(Command command) const { return static_cast<bool>(Action(command)); }
    const CommandAction& Action(Command command) const {
        return actions_[static_cast<std::size_t>(command)];
    }

  private:
    std::array<CommandAction, CommandCount> actions_;
};

struct EditorHooks {
    CommandTable commands;
    // Told of every command that runs, just before it runs (RunCommand).
    std::function<void(Command command, int argument)> OnCommand;

    std::function<void()> StartMouse;   // after the command-line level is loaded
    std::function<void()> HandleMouse;  // first thing of every pass
    std::function<void()> StopMouse;    // when the session ends
    std::function<void(int column, int row)> ShowBlockInfo;  // after every cursor move
    std::function<void()> ShowNextTip;
    // Called at the end of every pass in which no key was pressed.
    std::function<void()> OnIdle;
};

// Runs a hook when it is set.
template <typename Hook, typename... Args>
void RunHook(const Hook& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

}  // namespace tavrok
