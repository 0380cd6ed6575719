#pragma once
// The text screen in the terminal the program was started from, through ncurses with wide
// characters: the box and shade characters in their Unicode forms (line-drawing characters
// in a locale that is not UTF-8), the 16 text colours (bright ones in bold where the terminal
// has 8), reverse video for coloured backgrounds on a terminal without colours. The screen is
// shown in the alternate screen of the terminal, which gets its old contents back at the end.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/TextTerminal.h"

namespace tavrok {

class CursesTerminal : public TextTerminal {
  public:
    // Takes over standard input and output; nullptr and a one-line reason when they are not a
    // terminal or TERM is unset or names no known terminal type.
    static std::unique_ptr<CursesTerminal> Open(std::string* error);
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void Show(const TextScreen& screen) override;
    TextKey ReadKey() override;

  private:
    CursesTerminal();
    void Draw();
    void DrawCell(int y, int x, const TextCell& cell);
    // The character whose first byte came: the rest of a UTF-8 sequence is read after it.
    // nullopt for a byte that is no character (not UTF-8, or beyond ASCII in another locale).
    std::optional<char32_t> ReadCharacter(unsigned char first);
    // The colour pair of the curses colours, made on first use; -1 when the terminal has no
    // pair left.
    int PairOf(int foreground, int background);

    TextScreen shown_;
    bool colours_ = false;
    bool sixteenColours_ = false;
    bool unicode_ = false;
    std::map<std::pair<int, int>, int> pairs_;
    int nextPair_ = 1;
};

}  // namespace tavrok
