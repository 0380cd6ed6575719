/*
 * Connects quick help and the screen shot to their commands and the tip to its hook, all through
 * lambdas that refer back to the editor.
 */
#include "editor/help/HelpCommands.h"

#include "editor/help/QuickHelp.h"
#include "editor/help/ScreenShot.h"
#include "editor/help/Tips.h"

namespace tavrok {

namespace {
constexpr std::size_t ScreenShotNameShown = 23;
}  // namespace

void TakeScreenShot(Editor& editor) {
    // An empty answer is passed on as it is; ScreenShot turns it into an error box.
    const std::string name = editor.widgets.EditText("", MaxTextLength, ScreenShotNameShown);
    ScreenShot(editor.graphics, editor.widgets, editor.platform, name);
}

void WireHelpCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::QuickHelp, [&editor](int) { QuickHelp(editor.widgets); });
    commands.Set(Command::ScreenShot, [&editor](int) { TakeScreenShot(editor); });
    editor.hooks.ShowNextTip = [&editor] { ShowTip(editor.widgets, editor.random); };
}

}  // namespace tavrok
