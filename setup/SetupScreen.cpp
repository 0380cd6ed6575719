/*
 * Draws the setup program's fixed picture and offers the centring, box and text-fitting helpers
 * that the directory box uses too. Rows are passed through the screen's cursor: callers set one
 * with MoveCursor, and CenterText keeps it and replaces the column. Drawing order matters, as the
 * menu box overwrites the backdrop and the texts overwrite the box.
 */
#include "setup/SetupScreen.h"

#include <string>

#include "setup/SetupLayout.h"

namespace tavrok::setup {

// Halving rounds down, so an odd text has its middle on column 40: 25 characters start at 40 - 12
// = 28 and end at 52. A text too long to centre starts at column 1.
void CenterText(TextScreen& screen, std::u32string_view text) {
    const int column = CentreColumn - static_cast<int>(text.size() / 2);
    screen.MoveCursor(column < 1 ? 1 : column, screen.CursorRow());
    screen.Write(text);
}

// The side columns follow from insideWidth alone: 27 inside makes 29 cells, starting at 40 - 14 =
// 26. A change to the columns of MenuBox or AskBox therefore needs a matching inside width.
void DrawCentredBox(TextScreen& screen, int insideWidth, int top, int bottom) {
    const std::u32string line(static_cast<std::size_t>(insideWidth), BoxHorizontal);
    const std::u32string blank(static_cast<std::size_t>(insideWidth), U' ');
    for (int row = top; row <= bottom; ++row) {
        screen.MoveCursor(1, row);
        if (row == top) {
            CenterText(screen, BoxTopLeft + line + BoxTopRight);
        } else if (row == bottom) {
            CenterText(screen, BoxBottomLeft + line + BoxBottomRight);
        } else {
            CenterText(screen, BoxVertical + blank + BoxVertical);
        }
    }
}

namespace {

void WriteAt(TextScreen& screen, int column, int row, std::u32string_view text) {
    screen.MoveCursor(column, row);
    screen.Write(text);
}

}  // namespace

void DrawMenuScreen(TextScreen& screen) {
    screen.SetForeground(TextColour::LightGrey);
    screen.SetBackground(TextColour::Black);
    screen.Clear();

    screen.SetForeground(TextColour::LightCyan);
    screen.SetBackground(TextColour::Blue);
    WriteAt(screen, 1, TitleRow, std::u32string(BackdropWidth, U' '));
    // Takes its row from the cursor, which the bar just written has left on the title row.
    CenterText(screen, TitleText);

    // The backdrop asks for background 8, which the text screen shows as black.
    screen.SetForeground(TextColour::LightGrey);
    screen.SetBackground(TextColour::DarkGrey);
    for (int row = BackdropFirstRow; row <= BackdropLastRow; ++row) {
        WriteAt(screen, 1, row, std::u32string(BackdropWidth, Shade));
    }

    screen.SetForeground(TextColour::LightBlue);
    screen.SetBackground(TextColour::Blue);
    DrawCentredBox(screen, MenuInsideWidth, MenuBox.Top, MenuBox.Bottom);
    screen.SetForeground(TextColour::LightCyan);
    screen.MoveCursor(1, MenuHeadingRow);
    CenterText(screen, MenuHeading);
    screen.SetForeground(TextColour::Cyan);
    WriteAt(screen, ItemColumn, PluginItemRow, PluginItem);
    WriteAt(screen, ItemColumn, QuakeItemRow, QuakeItem);
    WriteAt(screen, ItemColumn, BspItemRow, BspItem);

    screen.MoveCursor(MenuCursorColumn, MenuCursorRow);
    screen.SetFocus(MenuBox);
}

std::u32string FitText(std::u32string_view text, std::size_t width) {
    if (text.size() <= width) return std::u32string(text);
    constexpr std::u32string_view Ellipsis = U"...";
    // Keeps the end of the text: 50 characters at width 41 become "..." and the last 38. The
    // subtraction is unsigned, so width must be at least 3 when the text is cut.
    return std::u32string(Ellipsis).append(text.substr(text.size() - (width - Ellipsis.size())));
}

}  // namespace tavrok::setup
