// Draws the editor's screen with three lines in its notice panel, as the editor's own
// ShowNotice draws them, and writes it as a PPM picture: the reference against which an
// end-to-end test compares the notice panel of the real window.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "editor/Editor.h"
#include "editor/FramebufferDump.h"
#include "editor/panels/Screen.h"
#include "platform/Graphics.h"
#include "platform/HeadlessPlatform.h"
#include "platform/StrokeFont.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: e2e_notice_picture LINE1 LINE2 LINE3 OUT.ppm\n";
        return 2;
    }
    std::string error;
    const std::optional<tavrok::StrokeFont> font = tavrok::LoadDefaultFont(&error);
    if (!font) {
        std::cerr << "e2e_notice_picture: " << error << '\n';
        return 1;
    }
    auto framebuffer = std::make_unique<tavrok::Framebuffer>();
    tavrok::Graphics graphics(*framebuffer, *font);
    tavrok::HeadlessPlatform platform;
    tavrok::Editor editor(platform, graphics);
    tavrok::SetupScreen(editor, true);
    editor.widgets.ShowNotice(argv[1], argv[2], argv[3]);
    if (!tavrok::WriteFramebufferPpm(graphics.Screen(), argv[4])) {
        std::cerr << "e2e_notice_picture: cannot write " << argv[4] << '\n';
        return 1;
    }
    return 0;
}
