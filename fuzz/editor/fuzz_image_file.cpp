// The icon and pointer files: any bytes drawn at any position (the first two bytes choose it,
// reaching past every edge of the screen) touch only the 20 x 20 square of the image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "editor/panels/ImageFile.h"
#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static const tavrok::StrokeFont font{};
    static const auto framebuffer = std::make_unique<tavrok::Framebuffer>();
    static tavrok::Graphics graphics(*framebuffer, font);
    const int x = static_cast<int>(data[0]) * 3 - 40;  // -40 .. 725
    const int y = static_cast<int>(data[1]) * 2 - 30;  // -30 .. 480
    tavrok::DrawImageBytes(graphics, std::span<const uint8_t>(data + 2, size - 2), x, y);
    // Nothing lands on the ring of pixels around the square; then the square is cleared for
    // the next input.
    constexpr int side = tavrok::ImageSide;
    for (int i = -1; i <= side; ++i) {
        if (framebuffer->At(x + i, y - 1) != 0 || framebuffer->At(x + i, y + side) != 0 ||
            framebuffer->At(x - 1, y + i) != 0 || framebuffer->At(x + side, y + i) != 0) {
            std::abort();
        }
    }
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            framebuffer->Set(x + column, y + row, 0);
        }
    }
    return 0;
}
