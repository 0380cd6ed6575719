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

void DrawPanelText(Graphics& graphics, ScreenPoint at, std::string_view text) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(0);
    graphics.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    graphics.OutTextXY(at.X, at.Y, text);
}

// A sunken value field, redrawn before its text so that the old text goes.
void DrawField(Graphics& graphics, const ScreenRect& field) {
    DrawBevel(graphics, field.X1, field.Y1, field.X2, field.Y2, BevelSunken);
}

// World Properties row 0..3: its field and its text.
void DrawProperty(Graphics& graphics, int row, std::string_view text) {
    DrawField(graphics, layout::PropertyField(row));
    DrawPanelText(graphics, layout::PropertyText(row), text);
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
    const ScreenRect& strip = layout::CategoryMarkerStrip;
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    graphics.Bar(strip.X1, strip.Y1, strip.X2, strip.Y2);
    graphics.PutPixel(strip.X1 + 1, layout::CategoryMarkerY(category), WidgetColour::White);
    graphics.PutPixel(strip.X1, layout::CategoryMarkerY(category), WidgetColour::White);
}

void DrawItemPanel(Editor& editor) {
    Graphics& graphics = editor.graphics;
    for (int k = 1; k <= ItemCategories; ++k) {
        DrawField(graphics, layout::CategoryField(k));
        DrawPanelText(graphics, layout::CategoryText(k), CategoryLabel(editor, k));
    }
    DrawCategoryMarker(graphics, editor.panelSelection.CurrentCategory);
}

void ShowLevelHeader(Editor& editor) {
    Graphics& graphics = editor.graphics;
    const Level& level = editor.core.level;
    DrawProperty(graphics, layout::PropertyLevelName, level.LevelName);
    DrawProperty(graphics, layout::PropertyStyle, editor.core.styles.Slot(level.Style).StyleName);
    DrawProperty(graphics, layout::PropertyNextMap, level.NextMap);
}

}  // namespace tavrok
