#pragma once
// What the World Properties and Map Tools panels show: the level header fields, the label of
// each category's selected item and the marker beside the current category.
#include <string>

#include "editor/Editor.h"

namespace tavrok {

// The letters of the category buttons, rows 1..8.
constexpr std::string_view CategoryLetters = "BLSOEAX+";

// The label of the selected item of category 1..7 (row 8, the plug-ins: the description of the
// selected plug-in file, empty when there is none).
std::string CategoryLabel(const Editor& editor, int category);

// The two white pixels beside the button of the category, after clearing the marker strip.
void DrawCategoryMarker(Graphics& graphics, int category);

// Redraws the eight category rows and the category marker.
void DrawItemPanel(Editor& editor);

// Redraws the level name, style and next-map fields of World Properties.
void ShowLevelHeader(Editor& editor);

// The item panel's keys of the main loop. Ctrl-R shows the target view.
void HandleItemKeys(Editor& editor, KeyCode key);

}  // namespace tavrok
