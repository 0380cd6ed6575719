// The PCF bitmap font reader on arbitrary bytes; a face it accepts is also drawn at the sizes it
// serves, so that any glyph it lets through is safe to render.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/BitmapFont.h"
#include "platform/Graphics.h"
#include "platform/StrokeFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::optional<tavrok::BitmapFont> face = tavrok::BitmapFont::FromPcf({data, size});
    if (!face) return 0;
    static const std::optional<tavrok::StrokeFont> editorFont = tavrok::LoadDefaultFont();
    if (!editorFont) std::abort();  // the build's data directory holds the editor's font
    tavrok::StrokeFont font = *editorFont;
    for (int textSize : {0, 2, 4}) font.SetFace(textSize, *face);
    static tavrok::Framebuffer framebuffer;
    tavrok::Graphics graphics(framebuffer, font);
    for (int textSize : {0, 2, 4}) {
        graphics.SetTextSize(textSize);
        graphics.SetTextJustify(tavrok::HorizontalJustify::Centre, tavrok::VerticalJustify::Centre);
        graphics.OutTextXY(320, 240,
                           " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        graphics.OutTextXY(-3, 478, "[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\x01");
        (void)graphics.TextWidth("Candle Effect (no torch)");
    }
    return 0;
}
