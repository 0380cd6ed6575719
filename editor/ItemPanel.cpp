/*
 * Draws the panels beside the map from the current selection and level. CategoryLabel turns a
 * category's selected number into text, and DrawItemPanel puts that text into eight sunken rows
 * before marking the current category. ShowLevelHeader fills the property rows the same way: the
 * field is redrawn first, which wipes the old text, and the new text goes on top.
 */
#include "editor/ItemPanel.h"

#include "core/Plugins.h"
#include "editor/MapView.h"
#include "platform/KeyCodes.h"

namespace tavrok {

namespace {

// A value outside the table gives an empty label instead of reading past the array, so a row with
// an unknown code stays blank.
template <std::size_t N>
std::string LabelIn(const std::array<std::string_view, N>& table, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N
               ? std::string(table[static_cast<std::size_t>(value)])
               : std::string();
}

// Sets colour, size and justification on every call, so the text does not depend on what was drawn
// before it.
void DrawPanelText(Graphics& graphics, int x, int y, std::string_view text) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(0);
    graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics.OutTextXY(x, y, text);
}

// World Properties row 0..3: its sunken value field, redrawn before its text.
void DrawPropertyField(Graphics& graphics, int row) {
    // Rows are 12 pixels apart and fields 10 high: row 1 spans y 97 to 107.
    DrawBevel(graphics, 488, 85 + 12 * row, 630, 95 + 12 * row, BevelSunken);
}

}  // namespace

std::string CategoryLabel(const Editor& editor, int category) {
    const int value = editor.panelSelection.SelectionOf(category);
    switch (category) {
        case 1:
            return LabelIn(BlockTypeLabels, value);
        case 2:
            return LabelIn(LightLabels, value);
        case 3:
            return LabelIn(SoundLabels, value);
        case 4:
            return LabelIn(ObjectLabels, value);
        case 5:
            return LabelIn(EntityLabels, value);
        case 6:
            return std::string(editor.architectureLabels[value]);
        case 7:
            return LabelIn(BaddieLabels, value);
        case 8:
            // With no plug-in listed there is nothing to describe.
            if (value < 1 || value > editor.core.plugins.PluginCount) {
                return {};
            }
            return ReadPluginDescription(editor.core.settings, editor.core.plugins.Name(value));
        default:
            return {};
    }
}

void DrawCategoryMarker(Graphics& graphics, int category) {
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    // Clears the whole strip first, because the marker of the previous category may stand on any
    // row. Category 1 puts its pixels at y 165 and category 8 at y 249, both inside the cleared
    // 158 to 255.
    graphics.Bar(472, 158, 474, 255);
    graphics.PutPixel(473, 12 * category + 153, WidgetColour::White);
    graphics.PutPixel(472, 12 * category + 153, WidgetColour::White);
}

void DrawItemPanel(Editor& editor) {
    Graphics& graphics = editor.graphics;
    for (int k = 1; k <= ItemCategories; ++k) {
        // Row 1 spans y 160 to 170 and row 8 spans 244 to 254; the text starts one pixel above its
        // field.
        DrawBevel(graphics, 488, 148 + 12 * k, 630, 158 + 12 * k, BevelSunken);
        DrawPanelText(graphics, 491, 147 + 12 * k, CategoryLabel(editor, k));
    }
    DrawCategoryMarker(graphics, editor.panelSelection.CurrentCategory);
}

void ShowLevelHeader(Editor& editor) {
    Graphics& graphics = editor.graphics;
    const Level& level = editor.core.level;
    DrawPropertyField(graphics, 0);
    DrawPanelText(graphics, 491, 84, level.LevelName);
    DrawPropertyField(graphics, 1);
    DrawPanelText(graphics, 491, 96, editor.core.styles.Slot(level.Style).StyleName);
    // Row 2 is skipped: its field is left as it was.
    DrawPropertyField(graphics, 3);
    DrawPanelText(graphics, 491, 120, level.NextMap);
}

void HandleItemKeys(Editor& editor, KeyCode key) {
    if (key == keys::CtrlR) {
        ViewTargets(editor.graphics, editor.core.level, editor.viewport, editor.widgets);
    }
}

}  // namespace tavrok
