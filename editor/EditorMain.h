#pragma once
// The whole editor run on a given platform and screen: start-up, the main loop until a
// confirmed quit, shutdown. TavrokMain (the program) and the tests both come through here.
#include <ostream>
#include <string>
#include <vector>

#include "editor/Editor.h"

namespace tavrok {

struct TavrokOptions {
    // When set, the screen is written there as a PPM picture whenever the loop is idle after
    // the screen changed, and once more at the quit (TAVROK_DUMP_FRAMEBUFFER; for checking the
    // window against the framebuffer).
    std::string DumpFramebufferPath;
};

// Wires the commands and hooks of the editor's parts into editor.hooks. Each part has its own
// Wire...Commands; a new command goes into the part that owns it and is wired from here.
void WireEditor(Editor& editor, const TavrokOptions& options = {});

// Runs the editor over an existing Editor; the exit code: 0 after a confirmed quit, 1 after
// a fatal error, whose message goes to err once graphics mode has been left, 128 + the signal
// after a stop signal (the unsaved work then kept in a recovery file).
int RunEditor(Editor& editor, const std::vector<std::string>& args, std::ostream& err,
              const TavrokOptions& options = {});

// args: the arguments after the program name.
int RunTavrok(const std::vector<std::string>& args, Platform& platform, Graphics& graphics,
              std::ostream& err, const TavrokOptions& options = {});

}  // namespace tavrok
