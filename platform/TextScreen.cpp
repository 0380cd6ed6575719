/*
 * Keeps a grid of coloured cells, stored row by row, that is written through a cursor counted from
 * 1. Colours set earlier apply to later writes and clears, and leave existing cells as they are.
 */
#include "platform/TextScreen.h"

namespace tavrok {

std::ostream& operator<<(std::ostream& out, const TextCell& cell) {
    return out << "TextCell{U+" << std::hex << static_cast<uint32_t>(cell.Character) << std::dec
               << ", fg " << static_cast<int>(cell.Foreground) << ", bg "
               << static_cast<int>(cell.Background) << "}";
}

std::ostream& operator<<(std::ostream& out, const TextRect& rect) {
    return out << "TextRect{" << rect.Left << "," << rect.Top << " .. " << rect.Right << ","
               << rect.Bottom << "}";
}

void TextScreen::SetBackground(TextColour colour) {
    // Keeps the low three bits: LightRed (12) becomes Red (4).
    background_ = static_cast<TextColour>(static_cast<uint8_t>(colour) & 7);
}

void TextScreen::Clear() {
    cells_.fill(TextCell{U' ', foreground_, background_});
    cursorColumn_ = 1;
    cursorRow_ = 1;
}

void TextScreen::MoveCursor(int column, int row) {
    if (column < 1 || column > Columns || row < 1 || row > Rows) return;
    cursorColumn_ = column;
    cursorRow_ = row;
}

void TextScreen::Write(std::u32string_view text) {
    for (char32_t character : text) {
        // Writing "abc" at column 79 stores two characters and leaves the cursor at 81. Further
        // writes then do nothing until MoveCursor or Clear brings it back.
        if (cursorColumn_ > Columns) return;
        cells_[(cursorRow_ - 1) * Columns + (cursorColumn_ - 1)] =
            TextCell{character, foreground_, background_};
        ++cursorColumn_;
    }
}

TextCell TextScreen::Cell(int column, int row) const {
    if (column < 1 || column > Columns || row < 1 || row > Rows) return TextCell{};
    return cells_[(row - 1) * Columns + (column - 1)];
}

}  // namespace tavrok
