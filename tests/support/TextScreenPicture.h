#pragma once
// The whole text screen as text, for golden files: its 25 rows of characters (UTF-8), then
// the 25 rows of foreground colours and the 25 rows of background colours, one hexadecimal
// digit per cell, each block after a heading line; then the cursor.
#include <string>

#include "platform/TextScreen.h"

namespace tavrok::test {

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

inline std::string TextScreenPicture(const TextScreen& screen) {
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string characters = "characters\n";
    std::string foregrounds = "foreground\n";
    std::string backgrounds = "background\n";
    for (int row = 1; row <= TextScreen::Rows; ++row) {
        for (int column = 1; column <= TextScreen::Columns; ++column) {
            const TextCell cell = screen.Cell(column, row);
            AppendUtf8(characters, cell.Character);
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
