// The icon and pointer files: any bytes drawn at any position (the first two bytes choose it,
// reaching past every edge of the screen) touch only the 20 x 20 square of the image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "editor/ImageFile.h"
#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static const tavrok::StrokeFont font{};
    auto framebuffer = std::make_unique<tavrok::Framebuffer>();
    tavrok::Graphics graphics(*framebuffer, font);
    const int x = static_cast<int>(data[0]) * 3 - 40;  // -40 .. 725
    const int y = static_cast<int>(data[1]) * 2 - 30;  // -30 .. 480
    const std::span<const uint8_t> bytes(data + 2, size - 2);
    tavrok::DrawImageBytes(graphics, bytes, x, y);
    for (int py = 0; py < tavrok::ScreenHeight; ++py) {
        for (int px = 0; px < tavrok::ScreenWidth; ++px) {
            const bool inside = px >= x && px < x + tavrok::ImageSide && py >= y &&
                                py < y + tavrok::ImageSide;
            if (!inside && framebuffer->At(px, py) != 0) {
                std::abort();
            }
        }
    }
    return 0;
}
