/*
 * Draws the editor's bevelled controls directly on the screen and handles their short delays and
 * key waits. The panels and buttons here all go through DrawBevel, whose face fill also erases
 * what stood there before, so a redraw needs no separate clearing. DrawBevel leaves the drawing
 * colour at that of its second edge; text drawn after it therefore sets its own colour first. The
 * graphics state is shared by all widgets, and the order of bevel, text settings and text matters
 * throughout.
 */
#include "editor/widgets/Widgets.h"

#include <array>

namespace tavrok {

// Mode 1 gives light then dark edges, mode 0 dark then light; any other mode gives light for both.
// The picture reaches down to y2 + 1, so a rectangle saved or cleared around a bevel has to
// include that extra row.
void DrawBevel(Graphics& graphics, int x1, int y1, int x2, int y2, int mode) {
    const uint8_t first = mode != 0 ? WidgetColour::LightEdge : WidgetColour::DarkEdge;
    const uint8_t second = mode == 1 ? WidgetColour::DarkEdge : WidgetColour::LightEdge;
    graphics.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    graphics.SetColour(first);
    graphics.Line(x1, y1, x2, y1);
    graphics.Line(x1, y1, x1, y2);
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    // The fill starts one pixel in, sparing the top and left edges, but covers column x2; the
    // right edge therefore has to be drawn after it.
    graphics.Bar(x1 + 1, y1 + 1, x2, y2);
    // The dark edge sits one row below y2, so a raised bevel seems to stand on the panel.
    graphics.SetColour(second);
    graphics.Line(x2, y1, x2, y2);
    graphics.Line(x1, y2 + 1, x2, y2 + 1);
}

// Adds up character widths and stops at the first character after which one more plus "..." would
// no longer be narrower than width. With 8 pixels a character and width 50, "ABCDEFG" (56) becomes
// "ABC..." (48), since a fourth letter would make 56. A text exactly as wide as width is cut too,
// and the first character is kept however narrow the space.
std::string FittedText(const Graphics& graphics, int width, std::string_view text) {
    if (graphics.TextWidth(text) < width) {
        return std::string(text);
    }
    int sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        sum += graphics.TextWidth(text.substr(i, 1));
        if (i + 1 < text.size()) {
            const std::string next = std::string(1, text[i + 1]) + "...";
            if (sum + graphics.TextWidth(next) >= width) {
                return std::string(text.substr(0, i + 1)) + "...";
            }
        }
    }
    // Only a text of one character, itself too wide, gets here.
    return std::string(text) + "...";
}

void DrawFittedText(Graphics& graphics, int x, int y, int width, std::string_view text) {
    graphics.OutTextXY(x, y, FittedText(graphics, width, text));
}

// A variant outside the button numbers leaves all of them raised. The letters wait for a second
// loop because each bevel changes the drawing colour.
void DrawVariantButtons(Graphics& graphics, int variant) {
    static constexpr std::array<std::string_view, layout::Variants> labels{"1", "2", "3"};
    for (int v = 1; v <= layout::Variants; ++v) {
        DrawBevel(graphics, layout::VariantButton(v).Rect,
                  v == variant ? BevelSunken : BevelRaised);
    }
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(0);
    graphics.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    for (int v = 1; v <= layout::Variants; ++v) {
        const ScreenPoint at = layout::VariantButton(v).Letter;
        graphics.OutTextXY(at.X, at.Y, labels[static_cast<std::size_t>(v - 1)]);
    }
}

void Widgets::ShowNotice(std::string_view line1, std::string_view line2, std::string_view line3,
                         Flash flash) {
    DrawBevel(layout::NoticePanel, BevelSunken);
    AttentionFlash(layout::NoticePanel.Inner(), flash);
    // The second bevel paints over the rectangle the flash left, so the lines start on a plain
    // face.
    DrawBevel(layout::NoticePanel, BevelSunken);
    graphics_.SetTextSize(0);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    const std::array<std::string_view, 3> lines{line1, line2, line3};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        graphics_.OutTextXY(layout::NoticeTextX, layout::NoticeLineY[i],
                            FittedText(graphics_, layout::NoticeTextWidth, lines[i]));
    }
}

// With Attention the three rectangles take 200 ms in all. Quiet skips only the waits and still
// draws each rectangle, so both end with the same pixels and a solid line style.
void Widgets::AttentionFlash(const ScreenRect& inside, Flash flash) {
    const auto [x1, y1, x2, y2] = inside;
    const auto wait = [&](uint32_t ms) {
        if (flash == Flash::Attention) platform_.DelayMs(ms);
    };
    graphics_.SetLineStyle(LineStyle::Dotted, LineWidth::Normal);
    graphics_.SetColour(WidgetColour::FlashFirst);
    graphics_.Rectangle(x1, y1, x2, y2);
    wait(50);
    graphics_.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
    graphics_.SetColour(WidgetColour::FlashMiddle);
    graphics_.Rectangle(x1, y1, x2, y2);
    wait(100);
    graphics_.SetLineStyle(LineStyle::Dotted, LineWidth::Normal);
    graphics_.SetColour(WidgetColour::FlashLast);
    graphics_.Rectangle(x1, y1, x2, y2);
    wait(50);
    graphics_.SetLineStyle(LineStyle::Solid, LineWidth::Normal);
}

void Widgets::ClearInputPanel() { DrawBevel(layout::InputPanel, BevelSunken); }

// An empty text just clears the bar, which is how the temporary views remove their message.
void Widgets::ShowStatus(std::string_view text) {
    DrawBevel(layout::StatusBar, BevelSunken);
    graphics_.SetTextSize(0);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
    graphics_.OutTextXY(layout::StatusText.X, layout::StatusText.Y, text);
}

void Widgets::PressButton(std::string_view label, int x, int y) {
    // A letter is pushed one pixel right and down while the button is in; "F10" is too wide
    // for the button at the normal size and stays put.
    const bool single = label.size() == 1;
    const int push = single ? 1 : 0;
    graphics_.SetTextSize(single ? 0 : 2);
    graphics_.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    DrawBevel(x, y, x + 10, y + 10, BevelSunken);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.OutTextXY(x + 5 + push, y + 4 + push, label);
    platform_.DelayMs(275);
    // Filling the face again removes the pushed letter before it is drawn in its resting place;
    // the colour has to be set anew after the bevel.
    DrawBevel(x, y, x + 10, y + 10, BevelRaised);
    graphics_.SetColour(WidgetColour::Text);
    graphics_.OutTextXY(x + 5, y + 4, label);
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void Widgets::WaitKey(uint32_t limit_polls) {
    // The DOS loop counted BIOS keyboard polls, so its longest wait depended on the machine;
    // the same count is turned into a time here. A limit of one is a single poll.
    if (limit_polls == 0) {
        return;
    }
    // One million polls give 10000 ms. Fewer than 100 round down to 0 ms, and the do-while still
    // polls once. The 64-bit product keeps limits above 429496729 from wrapping.
    const uint64_t limit_ms =
        static_cast<uint64_t>(limit_polls) * WaitKeyMicrosecondsPerPoll / 1000;
    const uint64_t start_ms = platform_.TicksMs();
    do {
        if (platform_.PollKey() != 0) {
            return;
        }
    } while (platform_.TicksMs() - start_ms < limit_ms);
}

// Sets both sizes to 0, so a box opened afterwards allocates its buffer again.
void Widgets::FreeBuffers() {
    infoBoxBuffer_.Free();
    dialogBoxBuffer_.Free();
}

}  // namespace tavrok
