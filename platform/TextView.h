#pragma once
// Which part of the 80 x 25 text screen a terminal of another size shows. A large enough
// terminal shows the whole screen at its top left. A smaller one shows a window of the screen
// that holds as much of the screen's focus as fits, from the focus's top left, and keeps its
// last row for a note that says what is shown.
#include <ostream>
#include <string>

#include "platform/TextScreen.h"

namespace tavrok {

struct TextView {
    int FirstColumn = 1;  // the screen cell shown at the terminal's top left
    int FirstRow = 1;
    int Columns = TextScreen::Columns;  // how many screen columns and rows are shown
    int Rows = TextScreen::Rows;
    bool Cut = false;   // the terminal cannot show the whole screen
    bool Note = false;  // the terminal's last row holds the note
    friend bool operator==(const TextView&, const TextView&) = default;
};
std::ostream& operator<<(std::ostream& out, const TextView& view);

TextView ViewOfScreen(TextRect focus, int terminalColumns, int terminalRows);

// The note of a cut view: which columns and rows are shown.
std::string CutViewNote(const TextView& view);

}  // namespace tavrok
