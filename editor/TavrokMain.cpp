#include "editor/TavrokMain.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "editor/EditorMain.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/SdlPlatform.h"
#include "platform/StrokeFont.h"

namespace tavrok {

namespace {

// tavrok [level file]
//   One argument names a .lev file to load at start-up; with two or more nothing is loaded.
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
    return RunTavrok(args, *platform, graphics, std::cerr, OptionsFromEnvironment());
}

}  // namespace tavrok
