/*
 * Chooses the window of the text screen that a terminal of a given size shows, and words the note
 * for it. ViewOfScreen first decides whether anything is cut, then reserves a row for the note,
 * and lets FirstShown place columns and rows separately.
 */
#include "platform/TextView.h"

#include <algorithm>

namespace tavrok {

std::ostream& operator<<(std::ostream& out, const TextView& view) {
    return out << "TextView{from " << view.FirstColumn << "," << view.FirstRow << ", "
               << view.Columns << " x " << view.Rows << (view.Cut ? ", cut" : "")
               << (view.Note ? ", note" : "") << "}";
}

namespace {

// The first of `shown` cells along one axis of `total`, so that the span first..last is shown
// from its start as far as it fits.
int FirstShown(int first, int last, int shown, int total) {
    // The start moves only as far as showing last requires, and not past first. With 19 of 25 rows
    // shown and a focus of 19..23 it is 5, so rows 5..23 show. shown must not exceed total, or the
    // clamp's bounds cross.
    int start = std::max(1, last - shown + 1);
    start = std::min(start, first);
    return std::clamp(start, 1, total - shown + 1);
}

}  // namespace

TextView ViewOfScreen(TextRect focus, int terminalColumns, int terminalRows) {
    TextView view;
    view.Cut = terminalColumns < TextScreen::Columns || terminalRows < TextScreen::Rows;
    if (!view.Cut) return view;
    // A terminal of one row gives that row to the screen and goes without the note.
    view.Note = terminalRows >= 2;
    view.Columns = std::clamp(terminalColumns, 0, TextScreen::Columns);
    view.Rows = std::clamp(terminalRows - (view.Note ? 1 : 0), 0, TextScreen::Rows);
    if (view.Columns > 0) {
        view.FirstColumn = FirstShown(focus.Left, focus.Right, view.Columns, TextScreen::Columns);
    }
    if (view.Rows > 0) {
        view.FirstRow = FirstShown(focus.Top, focus.Bottom, view.Rows, TextScreen::Rows);
    }
    return view;
}

std::string CutViewNote(const TextView& view) {
    return "Showing columns " + std::to_string(view.FirstColumn) + "-" +
           std::to_string(view.FirstColumn + view.Columns - 1) + ", rows " +
           std::to_string(view.FirstRow) + "-" + std::to_string(view.FirstRow + view.Rows - 1) +
           " of 80 x 25: make the terminal larger";
}

}  // namespace tavrok
