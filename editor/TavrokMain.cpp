#include "editor/TavrokMain.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "core/CommandOptions.h"
#include "core/Version.h"
#include "editor/EditorMain.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/SdlPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {

namespace {

constexpr std::string_view HelpText =
    "Usage: tavrok [OPTION]... [LEVEL]\n"
    "Edit the Tavrok level LEVEL (a .lev file, loaded as named) in a 640 x 480 window.\n"
    "styles.inf and SETTINGS.INF are read from the current directory; the editor writes\n"
    "SETTINGS.INF back when it quits. H in the editor shows the keys, ESC then Y quits.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Exit status: 0 after a confirmed quit; 1 a fatal error or no display; 2 a bad option.\n";

// tavrok [level file]
//   One argument names a .lev file to load at start-up; with two or more nothing is loaded.
//   Options come first of all, so that no option is ever taken for a level name.
// TAVROK_DUMP_FRAMEBUFFER=path
//   Writes the screen as a PPM picture to path whenever the editor is idle after a change and
//   at the quit, so that a test can compare the window with what was drawn.
TavrokOptions OptionsFromEnvironment() {
    TavrokOptions options;
    if (const char* dump = std::getenv("TAVROK_DUMP_FRAMEBUFFER"); dump != nullptr) {
        options.DumpFramebufferPath = dump;
    }
    return options;
}

}  // namespace

int TavrokMain(const std::vector<std::string>& args) {
    const CommandOptions options = ParseCommandOptions(args, {});
    if (options.Help) {
        std::cout << HelpText << std::flush;
        return 0;
    }
    if (options.Version) {
        std::cout << "tavrok (Tavrok) " << TavrokVersion << std::endl;
        return 0;
    }
    if (!options.Error.empty()) {
        std::cerr << UsageErrorLine("tavrok", options.Error) << std::endl;
        return UsageErrorStatus;
    }
    auto framebuffer = std::make_unique<Framebuffer>();
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(*framebuffer, &error);
    if (!platform) {
        std::cerr << "tavrok: " << error << '\n';
        return 1;
    }
    const std::optional<StrokeFont> font = LoadDefaultFont(&error);
    if (!font) {
        std::cerr << "tavrok: cannot load the editor's font: " << error << '\n';
        return 1;
    }
    Graphics graphics(*framebuffer, *font);
    return RunTavrok(options.Operands, *platform, graphics, std::cerr, OptionsFromEnvironment());
}

}  // namespace tavrok
