#include "editor/MainLoop.h"

#include "editor/Autosave.h"
#include "editor/commands/CursorCommands.h"
#include "editor/commands/KeyTable.h"
#include "editor/commands/RunCommand.h"

namespace tavrok {

namespace {

// The clock is read on about one pass in 24, and no tip comes sooner than nine seconds after
// the last one. Seconds since midnight are 16-bit, hence the test for a clock that wrapped.
void RunTipTimer(Editor& editor) {
    TipTimer& timer = editor.tipTimer;
    if (!TipsRun(editor)) {
        return;
    }
    if (editor.random.Next(24) == 3) {
        timer.CurrentTime = SecondsSinceMidnight(editor.platform.Now());
    }
    if (timer.CurrentTime < timer.LastTipTime) {
        timer.CurrentTime = timer.LastTipTime = SecondsSinceMidnight(editor.platform.Now());
    }
    if (timer.LastTipTime + 8 < timer.CurrentTime) {
        RunHook(editor.hooks.ShowNextTip);
        timer.LastTipTime = SecondsSinceMidnight(editor.platform.Now());
    }
}

}  // namespace

bool TipsRun(const Editor& editor) { return editor.tipTimer.On && !editor.targeting.On; }

bool RunPass(Editor& editor, KeyCode key) {
    const KeyBinding* binding = FindKeyBinding(key);
    const bool cursorCommand = binding != nullptr && MovesCursor(binding->Id);
    if (cursorCommand) {
        RunCommand(editor, binding->Id, binding->Argument);
    }
    if (FollowCursor(editor.map, editor.graphics, editor.core.level)) {
        RunHook(editor.hooks.ShowBlockInfo, editor.map.CursorColumn, editor.map.CursorRow);
    }
    if (binding != nullptr && !cursorCommand) {
        RunCommand(editor, binding->Id, binding->Argument);
    }
    return !editor.QuitConfirmed;
}

void RunMainLoop(Editor& editor) {
    for (;;) {
        RunHook(editor.hooks.HandleMouse);
        RunTipTimer(editor);
        RunAutosaveClock(editor);
        const KeyCode key = editor.platform.PollKey();
        if (!RunPass(editor, key)) {
            return;
        }
        if (key == keys::None) {
            RunHook(editor.hooks.OnIdle);
        }
    }
}

}  // namespace tavrok
