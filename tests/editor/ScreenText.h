#pragma once
// Checks that a screen region shows exactly the given texts: the region with its text colour
// wiped to the face colour and the texts drawn again by the editor's font must be the screen.
// A wrong, moved, cut or missing label differs; so does any stray text pixel in the region.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ScreenPixels.h"
#include "TestFont.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/widgets/Widgets.h"
#include "platform/Graphics.h"

namespace tavrok::test {

struct ExpectedText {
    ScreenPoint At;
    std::string Text;
    int Size = 0;
    HorizontalJustify Horizontal = HorizontalJustify::Left;
    VerticalJustify Vertical = VerticalJustify::Top;
};

// Left and top justified at size 0, as most panel texts are.
inline ExpectedText TextAt(ScreenPoint at, std::string text) { return {at, std::move(text)}; }
// Centred both ways, as the button letters are.
inline ExpectedText LetterAt(ScreenPoint at, std::string text, int size = 0) {
    return {at, std::move(text), size, HorizontalJustify::Centre, VerticalJustify::Centre};
}

// The first pixel of the region where the screen differs from the expected texts; empty when
// it shows exactly them.
inline std::string TextDifference(const Framebuffer& screen, const ScreenRect& region,
                                  const std::vector<ExpectedText>& texts,
                                  uint8_t colour = WidgetColour::Text,
                                  uint8_t background = WidgetColour::Face) {
    auto expected = std::make_unique<Framebuffer>(screen);
    for (int y = region.Y1; y <= region.Y2; ++y) {
        for (int x = region.X1; x <= region.X2; ++x) {
            if (expected->At(x, y) == colour) expected->Set(x, y, background);
        }
    }
    Graphics graphics(*expected, EditorFont());
    graphics.SetColour(colour);
    for (const ExpectedText& text : texts) {
        graphics.SetTextSize(text.Size);
        graphics.SetTextJustify(text.Horizontal, text.Vertical);
        graphics.OutTextXY(text.At.X, text.At.Y, text.Text);
    }
    return FirstDifference(screen, *expected, region.X1, region.Y1, region.X2, region.Y2);
}

}  // namespace tavrok::test
