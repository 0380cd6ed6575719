// glyphtable: the picture of every printable character at every text size the editor writes
// in, in the editor's panel colours, for the README.
//   glyphtable OUT.png
#include <iostream>
#include <string>
#include <vector>

#include "core/SafeFileWrite.h"
#include "platform/Framebuffer.h"
#include "platform/Graphics.h"
#include "platform/PngImage.h"
#include "platform/StrokeFont.h"

int main(int argc, char** argv) {
    using namespace tavrok;
    if (argc != 2) {
        std::cerr << "usage: glyphtable OUT.png\n";
        return 2;
    }
    std::string error;
    const std::optional<StrokeFont> font = LoadDefaultFont(&error);
    if (!font) {
        std::cerr << "glyphtable: " << error << '\n';
        return 1;
    }
    Framebuffer framebuffer;
    framebuffer.Colours[0] = {6, 6, 6};     // the panel face
    framebuffer.Colours[1] = {30, 30, 40};  // the panel text
    framebuffer.Colours[2] = {63, 63, 63};  // the captions
    Graphics g(framebuffer, *font);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    int y = 4;
    struct Size {
        int Number;
        const char* Use;
        std::size_t PerLine;
    };
    for (const Size& size :
         {Size{0, "size 0: every panel (5 x 8)", 96},
          Size{2, "size 2: the F10 button (4 x 6, 3 a step)", 96},
          Size{4, "size 4: the text entry field, the tool screen (6 x 13)", 48}}) {
        g.SetTextSize(0);
        g.SetColour(2);
        g.OutTextXY(4, y, size.Use);
        y += 12;
        g.SetTextSize(size.Number);
        g.SetColour(1);
        for (std::size_t from = 0; from < all.size(); from += size.PerLine) {
            g.OutTextXY(4, y, all.substr(from, size.PerLine));
            y += g.TextHeight(all) + 6;
        }
        y += 6;
    }
    // Only the rows drawn: the picture is as high as the table.
    const std::vector<uint8_t> rows(
        framebuffer.Pixels.begin(),
        framebuffer.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * ScreenWidth);
    const std::string png = EncodePalettePng(rows, ScreenWidth, y, framebuffer.Colours);
    const SafeWriteResult written = SafeWriteFile(argv[1], png);
    if (!written.Ok()) {
        std::cerr << "glyphtable: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << "Wrote " << argv[1] << " (" << y << " rows drawn)\n";
    return 0;
}
