#include "platform/CursesTerminal.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "core/FileError.h"
#include "core/Utf8Text.h"
#include "platform/TextView.h"

namespace tavrok {

namespace {

// Escape alone is a key here; escape sequences of cursor and function keys arrive faster.
constexpr int EscapeDelay_ms = 25;

// The PC colour numbers 0..7 (black, blue, green, cyan, red, magenta, brown, light grey) in
// the terminal's order; 8..15 are their bright forms.
constexpr short CursesColours[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// Line-drawing stand-ins for the box and shade characters where the locale has no Unicode.
chtype LineDrawingOf(char32_t character) {
    // The ACS_ names read a table that curses fills when it starts, so this cannot be a constant
    // table and is of use only after newterm.
    switch (character) {
        case U'▓':
            return ACS_CKBOARD;
        case U'═':
            return ACS_HLINE;
        case U'║':
            return ACS_VLINE;
        case U'╔':
            return ACS_ULCORNER;
        case U'╗':
            return ACS_URCORNER;
        case U'╚':
            return ACS_LLCORNER;
        case U'╝':
            return ACS_LRCORNER;
        default:
            return '?';
    }
}

// Returns an empty string when the terminal can be used. These checks change nothing in the
// terminal, so a refusal leaves it as it was.
std::string TerminalProblem() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set: cannot use the terminal";
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        return "standard input and output must be a terminal";
    }
    // A program in the background of its terminal (a parent started with "&") would be
    // stopped at the first change to the terminal, and its parent would wait for ever.
    if (tcgetpgrp(STDIN_FILENO) != getpgrp()) {
        return "the terminal belongs to another program (started in the background?)";
    }
    return {};
}

}  // namespace

CursesTerminal::CursesTerminal() = default;

std::unique_ptr<CursesTerminal> CursesTerminal::Open(std::string* error) {
    if (std::string problem = TerminalProblem(); !problem.empty()) {
        if (error) *error = problem;
        return nullptr;
    }
    std::setlocale(LC_ALL, "");
    if (newterm(nullptr, stdout, stdin) == nullptr) {
        if (error) {
            *error = "TERM=" + EscapeControlCharacters(std::getenv("TERM")) +
                     " is not a terminal type this system knows";
        }
        return nullptr;
    }
    std::unique_ptr<CursesTerminal> terminal(new CursesTerminal());
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(EscapeDelay_ms);
    terminal->unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    if (has_colors() && start_color() == OK) {
        terminal->colours_ = true;
        terminal->sixteenColours_ = COLORS >= 16;
    }
    return terminal;
}

CursesTerminal::~CursesTerminal() { endwin(); }

void CursesTerminal::Show(const TextScreen& screen) {
    shown_ = screen;
    Draw();
}

// Numbers start at 1 because pair 0 is the terminal's own default: the first combination asked for
// gets 1, the next new one 2. A failure is not remembered, so the same colours are tried again
// next time.
int CursesTerminal::PairOf(int foreground, int background) {
    const auto known = pairs_.find({foreground, background});
    if (known != pairs_.end()) return known->second;
    if (nextPair_ >= COLOR_PAIRS ||
        init_pair(static_cast<short>(nextPair_), static_cast<short>(foreground),
                  static_cast<short>(background)) != OK) {
        return -1;
    }
    pairs_[{foreground, background}] = nextPair_;
    return nextPair_++;
}

void CursesTerminal::DrawCell(int y, int x, const TextCell& cell) {
    attr_t attributes = A_NORMAL;
    int pair = -1;
    if (colours_) {
        // Colour 12 gives index 4, COLOR_RED; with sixteen colours 8 is added for the bright form,
        // otherwise bold stands for it. The background keeps just its low three bits, so it is
        // drawn in the dark form.
        const int colour = static_cast<int>(cell.Foreground);
        int foreground = CursesColours[colour & 7];
        if (colour >= 8 && sixteenColours_) foreground += 8;
        if (colour >= 8 && !sixteenColours_) attributes |= A_BOLD;
        pair = PairOf(foreground, CursesColours[static_cast<int>(cell.Background) & 7]);
    }
    // Also reached when the terminal has colours but no pair left. The attributes are replaced,
    // not added to, so a bold set above is dropped.
    if (pair < 0) {
        // No colours: what stands on a coloured background is shown in reverse video.
        attributes = cell.Background == TextColour::Black ? A_NORMAL : A_REVERSE;
        pair = 0;
    }
    if (unicode_ || cell.Character < 0x80) {
        // setcchar takes a string ended by a zero, even for one character.
        const wchar_t text[2] = {static_cast<wchar_t>(cell.Character), L'\0'};
        cchar_t wide;
        setcchar(&wide, text, attributes, static_cast<short>(pair), nullptr);
        mvadd_wch(y, x, &wide);
    } else {
        mvaddch(y, x, LineDrawingOf(cell.Character) | attributes | COLOR_PAIR(pair));
    }
}

// Works from shown_ and the window size of this moment, so it serves both a new screen and a
// changed window.
void CursesTerminal::Draw() {
    int rows = 0;
    int columns = 0;
    getmaxyx(stdscr, rows, columns);
    const TextView view = ViewOfScreen(shown_.Focus(), columns, rows);
    // erase blanks the window in memory without forcing a full repaint, so refresh still sends
    // just the differences. Cells outside the view do not keep old contents.
    erase();
    for (int y = 0; y < view.Rows; ++y) {
        for (int x = 0; x < view.Columns; ++x) {
            DrawCell(y, x, shown_.Cell(view.FirstColumn + x, view.FirstRow + y));
        }
    }
    // The limit of columns - 1 leaves the bottom right cell alone; writing there would push the
    // cursor past the end of the window.
    if (view.Note) {
        attrset(A_REVERSE);
        mvaddnstr(rows - 1, 0, CutViewNote(view).c_str(), columns - 1);
        attrset(A_NORMAL);
    }
    const int cursorX = shown_.CursorColumn() - view.FirstColumn;
    const int cursorY = shown_.CursorRow() - view.FirstRow;
    // The view can leave the cursor's cell out, and a cursor column past the screen's last one has
    // no cell; in both cases the cursor is hidden.
    const bool cursorShown = cursorX >= 0 && cursorX < view.Columns && cursorY >= 0 &&
                             cursorY < view.Rows && cursorX < TextScreen::Columns;
    curs_set(cursorShown ? 1 : 0);
    // The move comes after all the drawing, since every write moves the cursor too and refresh
    // leaves it at the last position.
    if (cursorShown) move(cursorY, cursorX);
    refresh();
}

TextKey CursesTerminal::ReadKey() {
    for (;;) {
        const int got = getch();
        if (got == ERR) return {TextKeyKind::End};
        if (got == KEY_RESIZE) {
            Draw();
            continue;
        }
        if (got == KEY_ENTER) return {TextKeyKind::Enter};
        if (got == KEY_BACKSPACE) return {TextKeyKind::Backspace};
        if (got > 0xFF) return {TextKeyKind::Other};
        if (got == 27) return {TextKeyKind::Escape};
        if (got == '\r' || got == '\n') return {TextKeyKind::Enter};
        if (got == 127 || got == 8) return {TextKeyKind::Backspace};
        const std::optional<char32_t> character = ReadCharacter(static_cast<unsigned char>(got));
        // A character that takes one cell; double-width and combining characters would not
        // line up with the screen's cells. A byte that is no character is passed over.
        if (character && std::iswprint(static_cast<wint_t>(*character)) &&
            wcwidth(static_cast<wchar_t>(*character)) == 1) {
            return {TextKeyKind::Character, *character};
        }
        return {TextKeyKind::Other};
    }
}

std::optional<char32_t> CursesTerminal::ReadCharacter(unsigned char first) {
    if (first < 0x80) return first;
    // Outside a UTF-8 terminal only ASCII is a character here.
    if (!unicode_) return std::nullopt;
    const int more = first >= 0xC2 && first <= 0xDF   ? 1
                     : first >= 0xE0 && first <= 0xEF ? 2
                     : first >= 0xF0 && first <= 0xF4 ? 3
                                                      : -1;
    if (more < 0) return std::nullopt;
    std::string bytes(1, static_cast<char>(first));
    for (int i = 0; i < more; ++i) {
        const int next = getch();
        if (next == ERR) return std::nullopt;
        if (next > 0xFF || (next & 0xC0) != 0x80) {
            // Not a continuation: the sequence was cut, and the key that came is read next.
            ungetch(next);
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(next));
    }
    const std::u32string decoded = DecodeUtf8(bytes);
    if (decoded.size() != 1 || decoded[0] == U'\uFFFD') return std::nullopt;
    return decoded[0];
}

}  // namespace tavrok
