/*
 * Checks the 80 x 25 text screen cell by cell, and the choice of the part of it that a smaller
 * terminal shows. The screen tests each start from a fresh TextScreen, change its colours or
 * cursor, and read cells back by column and row, both counted from 1. The view test needs no
 * screen: it gives ViewOfScreen a focus rectangle and a terminal size and compares the whole
 * TextView.
 */
#include "platform/TextScreen.h"

#include <gtest/gtest.h>

#include "platform/TextView.h"

namespace tavrok {
namespace {

TEST(TextScreen, WritesInTheCurrentColoursAndNeverPastColumn80) {
    TextScreen screen;
    screen.SetForeground(TextColour::Yellow);
    screen.SetBackground(TextColour::Red);
    screen.MoveCursor(78, 25);
    screen.Write(U"abcd");
    EXPECT_EQ(screen.Cell(78, 25), (TextCell{U'a', TextColour::Yellow, TextColour::Red}));
    EXPECT_EQ(screen.Cell(80, 25).Character, U'c');
    EXPECT_EQ(screen.Cell(1, 1), TextCell{});  // nothing wrapped or scrolled
    // Reading a cell outside the screen gives a default cell instead of failing.
    EXPECT_EQ(screen.Cell(81, 25), TextCell{});
    EXPECT_EQ(screen.Cell(0, 0), TextCell{});
}

TEST(TextScreen, BackgroundsAreTheFirstEightColours) {
    TextScreen screen;
    // In the usual 16-colour numbering a bright colour is its dark one plus 8: DarkGrey 8 becomes
    // Black 0, Yellow 14 becomes Brown 6.
    screen.SetBackground(TextColour::DarkGrey);
    EXPECT_EQ(screen.Background(), TextColour::Black);
    screen.SetBackground(TextColour::Yellow);
    EXPECT_EQ(screen.Background(), TextColour::Brown);
}

TEST(TextScreen, ACursorPositionOffTheScreenIsIgnored) {
    TextScreen screen;
    screen.MoveCursor(10, 5);
    // A move with one bad coordinate is dropped whole, not clamped: {81, 5} leaves column 10.
    for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {10, 0}, {10, 26}, {-3, -3}}) {
        screen.MoveCursor(column, row);
        EXPECT_EQ(screen.CursorColumn(), 10);
        EXPECT_EQ(screen.CursorRow(), 5);
    }
}

TEST(TextScreen, ClearFillsWithSpacesInTheCurrentColours) {
    TextScreen screen;
    screen.Write(U"x");
    screen.SetBackground(TextColour::Blue);
    screen.Clear();
    EXPECT_EQ(screen.Cell(1, 1), (TextCell{U' ', TextColour::LightGrey, TextColour::Blue}));
    EXPECT_EQ(screen.Cell(80, 25), (TextCell{U' ', TextColour::LightGrey, TextColour::Blue}));
    EXPECT_EQ(screen.CursorColumn(), 1);
    EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(TextView, ATerminalTooSmallShowsTheFocusAndANote) {
    // Left, top, right, bottom, inclusive. In 40 x 12 the note takes a row, leaving 11; the menu's
    // right edge 54 puts the view's left at 54 - 39 = 15.
    const TextRect menu{26, 5, 54, 15};
    const TextRect box{19, 19, 61, 23};
    const struct {
        TextRect focus;
        int columns;
        int rows;
        TextView view;
    } cases[] = {
        {menu, 80, 25, TextView{}},
        {menu, 200, 60, TextView{}},
        {menu, 80, 24, TextView{1, 1, 80, 23, true, true}},
        {box, 80, 24, TextView{1, 1, 80, 23, true, true}},
        {menu, 40, 12, TextView{15, 5, 40, 11, true, true}},
        {box, 40, 12, TextView{19, 13, 40, 11, true, true}},  // wider than 40: from its left
        {box, 60, 20, TextView{2, 5, 60, 19, true, true}},
        {menu, 10, 1, TextView{26, 5, 10, 1, true, false}},  // one row: no room for the note
        {menu, 0, 0, TextView{1, 1, 0, 0, true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewOfScreen(c.focus, c.columns, c.rows), c.view)
            << c.focus << " in " << c.columns << " x " << c.rows;
    }
    // Both ends count: 15 + 40 - 1 = 54 and 5 + 11 - 1 = 15.
    EXPECT_EQ(CutViewNote(TextView{15, 5, 40, 11, true, true}),
              "Showing columns 15-54, rows 5-15 of 80 x 25: make the terminal larger");
}

}  // namespace
}  // namespace tavrok
