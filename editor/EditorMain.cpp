/*
 * Wires the editor's parts into one Editor, runs it from start-up to shutdown and turns each way
 * of ending into an exit code. A confirmed quit returns from the loop; the other endings arrive as
 * exceptions thrown anywhere in the run. Each handler leaves graphics mode and frees the widget
 * buffers before it writes to err, so that the text lands on a text screen.
 */
#include "editor/EditorMain.h"

#include "core/FatalError.h"
#include "editor/Autosave.h"
#include "editor/FramebufferDump.h"
#include "editor/HaltSignal.h"
#include "editor/MainLoop.h"
#include "editor/StartUp.h"
#include "editor/chain/BuildChain.h"
#include "editor/commands/CursorCommands.h"
#include "editor/commands/EditCommands.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/ItemCommands.h"
#include "editor/commands/LoopCommands.h"
#include "editor/commands/UndoCommands.h"
#include "editor/help/HelpCommands.h"
#include "editor/mouse/MouseHandler.h"
#include "platform/StopSignals.h"

namespace tavrok {

namespace {

// An exception can come before start-up has entered graphics mode, so the handlers ask first.
void LeaveGraphics(Platform& platform) {
    if (platform.InGraphicsMode()) {
        platform.LeaveGraphicsMode();
    }
}

}  // namespace

void WireEditor(Editor& editor, const TavrokOptions& options) {
    // Starts from an empty table: wiring again leaves nothing of the earlier wiring, and a hook
    // set before RunEditor is lost.
    editor.hooks = EditorHooks{};
    WireCursorCommands(editor);
    WireLoopCommands(editor);
    WireItemCommands(editor);
    WireFileCommands(editor);
    WireBuildCommands(editor);
    WireEditCommands(editor);
    WireHelpCommands(editor);
    WireUndoCommands(editor);
    WireMouse(editor);
    EditorHooks& hooks = editor.hooks;
    if (!options.DumpFramebufferPath.empty()) {
        // Only a screen that changed since the last picture is written again.
        hooks.OnIdle = [&editor, path = options.DumpFramebufferPath, written = uint64_t{0},
                        any = false]() mutable {
            const Framebuffer& screen = editor.graphics.Screen();
            // Without any, a first screen whose Generation is 0 would match the initial written
            // and never be saved.
            if (any && screen.Generation == written) {
                return;
            }
            // A failed write leaves written as it was, so the next idle pass tries again.
            if (WriteFramebufferPpm(screen, path)) {
                written = screen.Generation;
                any = true;
            }
        };
    }
}

int RunEditor(Editor& editor, const std::vector<std::string>& args, std::ostream& err,
              const TavrokOptions& options) {
    try {
        WireEditor(editor, options);
        StartEditor(editor, args);
        RunMainLoop(editor);
        // The pass that confirms the quit returns before OnIdle, so its last drawing is written
        // here, while the screen is still up.
        if (!options.DumpFramebufferPath.empty()) {
            WriteFramebufferPpm(editor.graphics.Screen(), options.DumpFramebufferPath);
        }
        ShutDownEditor(editor);
        return 0;
    } catch (const FatalErrorSignal& error) {
        LeaveGraphics(editor.platform);
        editor.widgets.FreeBuffers();
        return ReportFatalError(error, err);
    } catch (const StopRequested& stop) {
        // Asked to end (logout, a closed terminal, Ctrl-C): the unsaved work goes to the
        // recovery file that the next start offers, then the display is given back.
        const bool kept = AutosaveNow(editor);
        EndAutosave(editor);
        LeaveGraphics(editor.platform);
        editor.widgets.FreeBuffers();
        err << "tavrok: ended by signal " << stop.Signal;
        // When kept is true but no recovery file was written, the line ends after the signal
        // number.
        if (!kept) {
            err << "; the unsaved work could not be kept";
        } else if (!editor.autosave.WrittenPath.empty()) {
            err << "; the unsaved work is kept in " << editor.autosave.WrittenPath;
        }
        err << '\n';
        err.flush();
        // Signal 15 gives 143, the shell's convention.
        return 128 + stop.Signal;
    } catch (const HaltSignal& halt) {
        LeaveGraphics(editor.platform);
        editor.widgets.FreeBuffers();
        err << halt.Line() << '\n';
        err.flush();
        return 1;
    }
}

int RunTavrok(const std::vector<std::string>& args, Platform& platform, Graphics& graphics,
              std::ostream& err, const TavrokOptions& options) {
    Editor editor(platform, graphics);
    return RunEditor(editor, args, err, options);
}

}  // namespace tavrok
