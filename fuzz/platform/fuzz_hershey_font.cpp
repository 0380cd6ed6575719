// The Hershey font reader on arbitrary bytes; a font it accepts is also drawn at every size
// the editor uses, so that any glyph it lets through is safe to render.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<tavrok::StrokeFont> font = tavrok::StrokeFont::ParseHershey(text);
    if (!font) {
        return 0;
    }
    static tavrok::Framebuffer framebuffer;
    tavrok::Graphics graphics(framebuffer, *font);
    for (int textSize : {0, 2, 4}) {
        graphics.SetTextSize(textSize);
        graphics.SetTextJustify(tavrok::HorizontalJustify::Centre, tavrok::VerticalJustify::Centre);
        graphics.OutTextXY(320, 240,
                           " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        graphics.OutTextXY(5, 470, "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");
        (void)graphics.TextWidth("Candle Effect (no torch)");
    }
    return 0;
}
