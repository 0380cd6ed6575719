#pragma once
// The 80 x 25 colour text screen of a PC, held in memory: each cell a character with a
// foreground and a background colour. The setup program draws here through the few text
// services DOS programs used (clear, place the cursor, set the colours, write); a terminal only
// shows the buffer, and tests read it.
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace tavrok {

// The 16 standard text colours, with their PC colour numbers.
enum class TextColour : uint8_t {
    Black = 0,
    Blue = 1,
    Green = 2,
    Cyan = 3,
    Red = 4,
    Magenta = 5,
    Brown = 6,
    LightGrey = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightGreen = 10,
    LightCyan = 11,
    LightRed = 12,
    LightMagenta = 13,
    Yellow = 14,
    White = 15,
};

struct TextCell {
    char32_t Character = U' ';
    TextColour Foreground = TextColour::LightGrey;
    TextColour Background = TextColour::Black;
    friend bool operator==(const TextCell&, const TextCell&) = default;
};
std::ostream& operator<<(std::ostream& out, const TextCell& cell);

// A rectangle of cells, columns and rows counted from 1, both corners included.
struct TextRect {
    int Left = 1;
    int Top = 1;
    int Right = 80;
    int Bottom = 25;
    friend bool operator==(const TextRect&, const TextRect&) = default;
};
std::ostream& operator<<(std::ostream& out, const TextRect& rect);

class TextScreen {
  public:
    static constexpr int Columns = 80;
    static constexpr int Rows = 25;
    static constexpr TextRect Whole{1, 1, Columns, Rows};

    // The colours of what is written next. The background takes only the colours 0..7, as
    // the PC text mode's did: asking for 8..15 gives the colour number minus 8.
    void SetForeground(TextColour colour) { foreground_ = colour; }
    void SetBackground(TextColour colour);
    TextColour Foreground() const { return foreground_; }
    TextColour Background() const { return background_; }

    // Fills the screen with spaces in the current colours and puts the cursor at 1,1.
    void Clear();
    // Places the cursor; a position off the screen is ignored, as the PC's text unit did.
    void MoveCursor(int column, int row);
    int CursorColumn() const { return cursorColumn_; }
    int CursorRow() const { return cursorRow_; }
    // Writes at the cursor in the current colours and moves the cursor past the text.
    // Characters that would fall right of column 80 are dropped: the line never wraps.
    void Write(std::u32string_view text);

    // The part of the screen the user works in now; a terminal too small for the whole screen
    // shows this part. The whole screen unless set.
    void SetFocus(TextRect focus) { focus_ = focus; }
    TextRect Focus() const { return focus_; }

    // Column and row from 1; a position off the screen gives a blank cell.
    TextCell Cell(int column, int row) const;

  private:
    std::array<TextCell, Columns * Rows> cells_{};
    TextColour foreground_ = TextColour::LightGrey;
    TextColour background_ = TextColour::Black;
    int cursorColumn_ = 1;
    int cursorRow_ = 1;
    TextRect focus_ = Whole;
};

}  // namespace tavrok
