#pragma once
// The item panel's commands: choosing the item category and its item that SPACE drops, and
// editing the four World Properties. Keys and clicks on the panel buttons run the same ones.
#include "editor/Editor.h"

namespace tavrok {

// The first press makes category 1..8 current; each further press steps its item forward,
// back to 1 after the last.
void SelectCategory(Editor& editor, int category);

// PGUP (step +1) and PGDN (step -1): the current category's item, stopping at its ends.
void StepItem(Editor& editor, int step);

// N, T, W, F10.
void EditLevelName(Editor& editor);
void NextStyle(Editor& editor);
void EditWadFile(Editor& editor);
void EditNextMap(Editor& editor);

// The label "Style Extra" takes for a style: "Style as no extra", or the description of the
// style's extra plug-in file, at most 35 characters.
std::string StyleExtraLabel(const Editor& editor, int style);

// The commands above, and the block info shown after every cursor move.
void WireItemCommands(Editor& editor);

}  // namespace tavrok
