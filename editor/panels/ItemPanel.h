#pragma once
// What the World Properties and Map Tools panels show: the level header fields, the label of
// each category's selected item and the marker beside the current category.
#include <array>
#include <string>
#include <string_view>

#include "editor/Editor.h"

namespace tavrok {

// The letters of the category buttons, rows 1..8.
constexpr std::string_view CategoryLetters = "BLSOEAX+";
// The letter of category 1..8.
constexpr std::string_view CategoryLetter(int category) {
    return CategoryLetters.substr(static_cast<std::size_t>(category - 1), 1);
}
// The labels of the World Properties buttons, rows 0..3.
constexpr std::array<std::string_view, 4> PropertyButtonLabels{"N", "T", "W", "F10"};

// The label of the selected item of category 1..7 (row 8, the plug-ins: the description of the
// selected plug-in file, empty when there is none).
std::string CategoryLabel(const Editor& editor, int category);

// The two white pixels beside the button of the category, after clearing the marker strip.
void DrawCategoryMarker(Graphics& graphics, int category);

// Redraws the eight category rows and the category marker.
void DrawItemPanel(Editor& editor);

// Redraws the level name, style and next-map fields of World Properties.
void ShowLevelHeader(Editor& editor);

}  // namespace tavrok
