#pragma once
// The four pages of quick help (keys h and H), each one InfoBox that closes with one key.
#include <array>
#include <string_view>

#include "editor/widgets/Widgets.h"

namespace tavrok {

struct HelpPage {
    std::string_view Title;
    std::array<std::string_view, 5> Lines;
};

// Shown as they stand, with the blank at the end of "F8 = Set Directories " and the runs of
// four blanks on page 3.
inline constexpr std::array<HelpPage, 4> QuickHelpPages{{
    {"-= Quick Help  1 of 4 =-",
     {"Letters left to items = toggle/change", "PGUP-PGDN = Toggle Current Item", "ESC = QUIT",
      "---", "Press Any Key for More..."}},
    {"-= Quick Help  2 of 4 =-",
     {"SPACE = Drop Current Object", "DEL = Clear Block", "BACKSPACE = Progressive Delete", "---",
      "Press Any Key for More..."}},
    {"-= Quick Help  3 of 4 =-",
     {"M = Block Message    T = Set Style", "N = Level Name    1 = Set Next Level",
      "CTRL+HOME = Advanced Infos", "---", "Press Any Key for More..."}},
    {"-= Quick Help  4 of 4 =-",
     {"F8 = Set Directories ", "W = Set WAD2 File to use", "CTRL+key = Skip Confirmation", "---",
      "Read README.TXT file for more help"}},
}};

// The four pages one after the other; each takes one key, and there is no way out before the
// last (a key such as h closes the page shown rather than opening the help again).
void QuickHelp(Widgets& widgets);

}  // namespace tavrok
