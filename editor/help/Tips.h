#pragma once
// The tip assistant's hints: one of twenty equally likely draws picks a text, so the texts
// that two or three draws share come up two or three times as often.
#include <array>
#include <string_view>

#include "core/Random.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

constexpr int TipDraws = 20;

inline constexpr std::array<std::string_view, TipDraws> TipTexts{
    "Note:  Type letters next to item to toggle them.",
    "Tip:  Light your level well or else it will not be fun.",
    "Tip:  Put secret items into very dark area (Until Secret Doors)",
    "Tip:  You can make scripts. To record one, press F6 (start/stop)",
    "By the way, I am Pim, your helping tavro. :)",
    "By the way, I am Pim, your helping tavro. :)",
    "Tip:  You can use BACKSPACE to gradually delete a block.",
    "Note:  The Style (T) defines the look and ambience of the level.",
    "Tip:  Seen any demon faces on a modern wall recently ?",
    "Note:  Some architechture items vary depending on style.",
    "Note:  A Block is about 3 players wide.",
    "Note: top set a teleporter arrival, set the target of it (R).",
    "Note: Press CTRL-R to view targets.",
    "Note: You can press CTRL-R to view targets.",
    "Note: Press 1 to set your map's next map.",
    "Note: Press 1 to set your map's next map.",
    "Note: Press 1 to set your map's next map.",
    "Tip: You can shut me off my pressing F9...",
    "New: You can now zoom in and out using Z !",
    "New: You can now zoom in and out using Z !",
};

// Draws 0..19 and writes that tip into the status bar as ShowStatus writes its texts; the
// same tip may come twice in a row.
void ShowTip(Widgets& widgets, Random& random);

}  // namespace tavrok
