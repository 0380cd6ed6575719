#pragma once
// Drawing the setup program's screen: the title bar, the backdrop, the menu box and the
// directory box.
#include <string_view>

#include "platform/TextScreen.h"

namespace tavrok::setup {

// Writes the text on the cursor's row from column 40 - (length div 2), centred on column 40.
void CenterText(TextScreen& screen, std::u32string_view text);

// A double-lined box `insideWidth` + 2 columns wide, centred, from row `top` to row `bottom`,
// in the screen's current colours.
void DrawCentredBox(TextScreen& screen, int insideWidth, int top, int bottom);

// The whole menu screen: cleared, title bar, backdrop, menu box with its three items, the
// cursor where the menu waits.
void DrawMenuScreen(TextScreen& screen);

// A text longer than `width` is shown as "..." and its last characters, so that it stays
// inside its box.
std::u32string FitText(std::u32string_view text, std::size_t width);

}  // namespace tavrok::setup
