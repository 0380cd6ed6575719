#pragma once
// The text screen of the build chain, in the window. Where the DOS suite left graphics mode and
// the converter and the map tools wrote to the PC's text screen, the window shows 80 x 25 cells
// in the text mode's look, light grey on black: 24 rows of the programs' output as it comes,
// scrolling, under a status line that names the running program and says that ESC stops it.
#include <deque>
#include <string>
#include <string_view>

#include "editor/panels/ScreenLayout.h"
#include "platform/Graphics.h"

namespace tavrok {

class ToolScreen {
  public:
    static constexpr int Columns = 80;
    static constexpr int OutputRows = 24;
    static constexpr int CellWidth = 8;
    static constexpr int CellHeight = 19;
    // Where a cell's character is written: one pixel in, and so far down that the face's
    // capitals and descenders sit in the middle of the cell.
    static constexpr int TextLeft = 1;
    static constexpr int TextTop = 2;
    // The status line, the 25th row: a click there stops the program, as ESC does.
    static constexpr ScreenRect StatusLine{0, OutputRows* CellHeight, Columns* CellWidth - 1,
                                           (OutputRows + 1) * CellHeight - 1};

    explicit ToolScreen(Graphics& graphics) : graphics_(graphics) {}

    // Programs' output: line ends start a new row, a carriage return alone starts the row
    // again (progress counters), a tab goes to the next multiple of 8, a row longer than 80
    // columns goes on in the next; other control bytes are not shown.
    void Write(std::string_view bytes);
    void SetStatus(std::string_view text);
    // Draws the whole screen when anything changed since it was last drawn (or always).
    void Draw(bool always = false);

    // The rows as they stand, oldest first (at most OutputRows).
    const std::deque<std::string>& Rows() const { return rows_; }

  private:
    void NewRow();
    std::string& Current();

    Graphics& graphics_;
    std::deque<std::string> rows_;
    bool restart_ = false;  // a carriage return came: the next character starts the row again
    std::string status_;
    bool changed_ = true;
};

}  // namespace tavrok
