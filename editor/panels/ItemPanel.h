#pragma once
// What the World Properties and Map Tools panels show: the level header fields, the label of
// each category's selected item and the marker beside the current category. Every value text
// is cut to its field's width, so that a long name never runs over the panel's edge.
#include <array>
#include <string>
#include <string_view>

#include "editor/Editor.h"
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

// The letters of the category buttons, rows 1..8.
constexpr std::string_view CategoryLetters = "BLSOEAX+";
// The letter of category 1..8.
constexpr std::string_view CategoryLetter(int category) {
    return CategoryLetters.substr(static_cast<std::size_t>(category - 1), 1);
}
// The labels of the World Properties buttons, rows 0..3.
constexpr std::array<std::string_view, 4> PropertyButtonLabels{"N", "T", "W", "F10"};

// What the plug-in row shows while the plug-in list is empty.
inline constexpr std::string_view NoPluginsLabel = "No Plug-ins found";

// A value field drawn again before its text: its sunken bevel, and the panel face right of it,
// which the last stroke of a text cut to 140 pixels may just reach.
void DrawValueField(Graphics& graphics, const ScreenRect& field);

// The highest selection of category 1..8: the last entry of its label table, and for the
// plug-ins the number of plug-ins (1 while there is none, so that the selection stays 1).
int SelectionTop(int category, int pluginCount);

// The label of the selected item of category 1..8 (row 8: the description of the selected
// plug-in file, NoPluginsLabel when the list is empty).
std::string CategoryLabel(const Editor& editor, int category);

// The two white pixels beside the button of the category, after clearing the marker strip.
void DrawCategoryMarker(Graphics& graphics, int category);

// The text of category row 1..8, cut to its field; DrawCategoryRow redraws the field first.
void DrawCategoryText(Graphics& graphics, int category, std::string_view text);
void DrawCategoryRow(Editor& editor, int category);

// Redraws the eight category rows and the category marker.
void DrawItemPanel(Editor& editor);

// The text of World Properties row 0..3, cut to its field; DrawProperty redraws the field
// first.
void DrawPropertyText(Graphics& graphics, int row, std::string_view text);
void DrawProperty(Graphics& graphics, int row, std::string_view text);

// Redraws the level name, style and next-map fields of World Properties.
void ShowLevelHeader(Editor& editor);

}  // namespace tavrok
