#include "editor/chain/ToolScreen.h"

namespace tavrok {

namespace {

// The text mode's colours: black, and light grey (the PC's 0xAAAAAA) in a palette entry of
// the screen's own; SetupScreen gives the editor's palette back afterwards.
constexpr uint8_t Black = 0;
constexpr uint8_t Grey = 255;
constexpr DacColour GreyValue{42, 42, 42};
// The text entry field's size, drawn with the 6 x 13 face: one character to a cell.
constexpr int CellTextSize = 4;
constexpr int TabWidth = 8;

}  // namespace

std::string& ToolScreen::Current() {
    if (rows_.empty()) rows_.emplace_back();
    return rows_.back();
}

void ToolScreen::NewRow() {
    rows_.emplace_back();
    while (rows_.size() > static_cast<std::size_t>(OutputRows)) rows_.pop_front();
}

void ToolScreen::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    changed_ = true;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            Current();
            NewRow();
            restart_ = false;
            continue;
        }
        if (byte == '\r') {
            restart_ = true;
            continue;
        }
        if (restart_) {
            Current().clear();
            restart_ = false;
        }
        if (byte == '\t') {
            do {
                if (Current().size() == static_cast<std::size_t>(Columns)) NewRow();
                Current().push_back(' ');
            } while (Current().size() % TabWidth != 0);
            continue;
        }
        // Control bytes are not shown; a byte of a multi-byte character shows as one cell.
        if (byte < 32 || byte == 127) continue;
        if (Current().size() == static_cast<std::size_t>(Columns)) NewRow();
        Current().push_back(byte < 127 ? static_cast<char>(byte) : '?');
    }
}

void ToolScreen::SetStatus(std::string_view text) {
    if (status_ == text) return;
    status_ = std::string(text);
    changed_ = true;
}

void ToolScreen::Draw(bool always) {
    if (!changed_ && !always) return;
    changed_ = false;
    graphics_.SetPaletteEntry(Grey, GreyValue);
    graphics_.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics_.SetTextSize(CellTextSize);
    graphics_.SetFillStyle(FillStyle::Solid, Black);
    graphics_.Bar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
    const auto drawRow = [this](const std::string& row, int y) {
        char cell[2] = {0, 0};
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (row[column] == ' ') continue;
            cell[0] = row[column];
            graphics_.OutTextXY(static_cast<int>(column) * CellWidth + TextLeft, y + TextTop, cell);
        }
    };
    graphics_.SetColour(Grey);
    int y = 0;
    for (const std::string& row : rows_) {
        drawRow(row, y);
        y += CellHeight;
    }
    // The status line in reverse video, as a DOS program's bottom line.
    graphics_.SetFillStyle(FillStyle::Solid, Grey);
    graphics_.Bar(StatusLine.X1, StatusLine.Y1, StatusLine.X2, StatusLine.Y2);
    graphics_.SetColour(Black);
    drawRow(status_.substr(0, Columns), StatusLine.Y1);
}

}  // namespace tavrok
