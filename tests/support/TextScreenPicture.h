#pragma once
// The whole text screen as text, for golden files: its 25 rows of characters (UTF-8), then
// the 25 rows of foreground colours and the 25 rows of background colours, one hexadecimal
// digit per cell, each block after a heading line; then the cursor.
#include <string>

#include "core/Utf8Text.h"
#include "platform/TextScreen.h"

namespace tavrok::test {

inline std::string TextScreenPicture(const TextScreen& screen) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string characters = "characters\n";
    std::string foregrounds = "foreground\n";
    std::string backgrounds = "background\n";
    for (int row = 1; row <= TextScreen::Rows; ++row) {
        for (int column = 1; column <= TextScreen::Columns; ++column) {
            const TextCell cell = screen.Cell(column, row);
            characters += EncodeUtf8(std::u32string(1, cell.Character));
            foregrounds.push_back(Hex[static_cast<int>(cell.Foreground)]);
            backgrounds.push_back(Hex[static_cast<int>(cell.Background)]);
        }
        characters.push_back('\n');
        foregrounds.push_back('\n');
        backgrounds.push_back('\n');
    }
    return characters + foregrounds + backgrounds + "cursor " +
           std::to_string(screen.CursorColumn()) + "," + std::to_string(screen.CursorRow()) + "\n";
}

}  // namespace tavrok::test
