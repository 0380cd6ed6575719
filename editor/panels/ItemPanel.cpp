/*
 * Paints the value fields of two panels and finds the text for each. CategoryLabel maps a
 * category's selection to a label, DrawValueField repaints the field and DrawValueText writes the
 * text cut to its width. Property rows are painted the same way, with their texts handed in by the
 * caller. The functions that write text alone expect a field already clear of older text.
 */
#include "editor/panels/ItemPanel.h"

#include "core/Plugins.h"
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

namespace {

template <std::size_t N>
std::string LabelIn(const std::array<std::string_view, N>& table, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N
               ? std::string(table[static_cast<std::size_t>(value)])
               : std::string();
}

// Colour, size and justification are set on each call, so callers may draw bevels or centred
// letters in between without spoiling the text.
void DrawValueText(Graphics& graphics, ScreenPoint at, std::string_view text) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(0);
    graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    DrawFittedText(graphics, at.X, at.Y, layout::FieldTextWidth, text);
}

}  // namespace

void DrawValueField(Graphics& graphics, const ScreenRect& field) {
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    // A text starts at x 491 and may be 140 pixels wide, which reaches 631, one past the field's
    // edge at 630. The bar clears 631 to 633 and stops short of the panel's frame at 634 and 635.
    graphics.Bar(field.X2 + 1, field.Y1, field.X2 + 3, field.Y2);
    DrawBevel(graphics, field, BevelSunken);
}

// Label tables are counted from 0, so the top is the size less one: five entries give 4. Plug-ins
// are counted from 1, so three of them give 3.
int SelectionTop(int category, int pluginCount) {
    switch (category) {
        case 1:
            return static_cast<int>(BlockTypeLabels.size()) - 1;
        case 2:
            return static_cast<int>(LightLabels.size()) - 1;
        case 3:
            return static_cast<int>(SoundLabels.size()) - 1;
        case 4:
            return static_cast<int>(ObjectLabels.size()) - 1;
        case 5:
            return static_cast<int>(EntityLabels.size()) - 1;
        case 6:
            return ArchitectureLabels::Count - 1;
        case 7:
            return static_cast<int>(BaddieLabels.size()) - 1;
        case 8:
            return pluginCount > 0 ? pluginCount : 1;
        default:
            return 1;
    }
}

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
            // Tested before the range check, because the selection rests at 1 while the list is
            // empty and would otherwise give an empty text.
            if (editor.core.plugins.PluginCount == 0) {
                return std::string(NoPluginsLabel);
            }
            if (value < 1 || value > editor.core.plugins.PluginCount) {
                return {};
            }
            return ReadPluginDescription(editor.core.settings, editor.core.plugins.Name(value));
        default:
            return {};
    }
}

// The whole strip is cleared, so the old mark goes without the caller naming the category it stood
// at. For category 3 the new pixels are at (472,189) and (473,189).
void DrawCategoryMarker(Graphics& graphics, int category) {
    const ScreenRect& strip = layout::CategoryMarkerStrip;
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    graphics.Bar(strip.X1, strip.Y1, strip.X2, strip.Y2);
    graphics.PutPixel(strip.X1 + 1, layout::CategoryMarkerY(category), WidgetColour::White);
    graphics.PutPixel(strip.X1, layout::CategoryMarkerY(category), WidgetColour::White);
}

void DrawCategoryText(Graphics& graphics, int category, std::string_view text) {
    DrawValueText(graphics, layout::CategoryText(category), text);
}

void DrawCategoryRow(Editor& editor, int category) {
    DrawValueField(editor.graphics, layout::CategoryField(category));
    DrawCategoryText(editor.graphics, category, CategoryLabel(editor, category));
}

void DrawItemPanel(Editor& editor) {
    for (int k = 1; k <= ItemCategories; ++k) {
        DrawCategoryRow(editor, k);
    }
    DrawCategoryMarker(editor.graphics, editor.panelSelection.CurrentCategory);
}

void DrawPropertyText(Graphics& graphics, int row, std::string_view text) {
    DrawValueText(graphics, layout::PropertyText(row), text);
}

void DrawProperty(Graphics& graphics, int row, std::string_view text) {
    DrawValueField(graphics, layout::PropertyField(row));
    DrawPropertyText(graphics, row, text);
}

// The WAD file row is left alone, since its text comes from the settings and not from the level.
void ShowLevelHeader(Editor& editor) {
    Graphics& graphics = editor.graphics;
    const Level& level = editor.core.level;
    DrawProperty(graphics, layout::PropertyLevelName, level.LevelName);
    DrawProperty(graphics, layout::PropertyStyle, editor.core.styles.Slot(level.Style).StyleName);
    DrawProperty(graphics, layout::PropertyNextMap, level.NextMap);
}

}  // namespace tavrok
