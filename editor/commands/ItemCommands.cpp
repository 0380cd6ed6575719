/*
 * Keeps the item panel's choice in editor.panelSelection: one current category, and a selection
 * remembered separately for each category. SelectCategory and StepItem change that choice, and the
 * drop command reads it later. The property commands share another path: press the button, ask for
 * a text or step the value, store it through editor.levelEdit, then draw the property from where
 * it was stored. NextStyle also renames a label that the panel and the block info use.
 */
#include "editor/commands/ItemCommands.h"

#include <algorithm>

#include "core/Plugins.h"
#include "core/Text.h"
#include "editor/panels/BlockInfo.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/ScreenLayout.h"

namespace tavrok {

namespace {

constexpr std::size_t VisibleTextLength = 23;
constexpr std::size_t NextMapLength = 8;

void PressPropertyButton(Editor& editor, int row) {
    const PanelButton button = layout::PropertyButton(row);
    editor.widgets.PressButton(PropertyButtonLabels[static_cast<std::size_t>(row)], button.Rect.X1,
                               button.Rect.Y1);
}

void PressCategoryButton(Editor& editor, int category) {
    const PanelButton button = layout::CategoryButton(category);
    editor.widgets.PressButton(CategoryLetter(category), button.Rect.X1, button.Rect.Y1);
}

// Categories count from 1 and the array from 0, so category 8 is element 7. Category 0 would turn
// into a huge index, so callers check IsValidCategory first. The result is a reference: assigning
// to it changes the panel's selection.
uint8_t& SelectionOf(Editor& editor, int category) {
    return editor.panelSelection.Selections[static_cast<std::size_t>(category - 1)];
}

// The plug-in count is passed because the last item of a category can depend on how many plug-ins
// are listed.
int TopOf(const Editor& editor, int category) {
    return SelectionTop(category, editor.core.plugins.PluginCount);
}

// A World Properties text asked for in the input panel under the notice's three lines; ESC
// gives back the old text.
std::string AskProperty(Editor& editor, std::string_view line1, std::string_view line2,
                        std::string_view line3, std::string_view value, std::size_t maxLength) {
    editor.widgets.ShowNotice(line1, line2, line3);
    // The answer is held in a string of its own while the notice and the input panel are cleared,
    // and only then handed to the caller to store.
    std::string text = editor.widgets.EditText(value, maxLength, VisibleTextLength);
    editor.widgets.ShowNotice("", "", "");
    editor.widgets.ClearInputPanel();
    return text;
}

bool IsValidCategory(int category) { return category >= 1 && category <= ItemCategories; }

}  // namespace

void SelectCategory(Editor& editor, int category) {
    if (!IsValidCategory(category)) {
        return;
    }
    PressCategoryButton(editor, category);
    // A press on another category only switches to it and leaves its remembered item alone. The
    // whole panel is redrawn then, while a further press repaints just the one row.
    if (category != editor.panelSelection.CurrentCategory) {
        editor.panelSelection.CurrentCategory = static_cast<uint8_t>(category);
        DrawItemPanel(editor);
        return;
    }
    uint8_t& selection = SelectionOf(editor, category);
    // With a top of 5, item 4 goes to 5 and item 5 back to 1. Comparing with >= also brings back a
    // selection beyond the top, such as 7 when the top is 3.
    selection = selection >= TopOf(editor, category) ? 1 : static_cast<uint8_t>(selection + 1);
    DrawCategoryRow(editor, category);
}

void StepItem(Editor& editor, int step) {
    const int category = editor.panelSelection.CurrentCategory;
    if (!IsValidCategory(category)) {
        return;
    }
    PressCategoryButton(editor, category);
    uint8_t& selection = SelectionOf(editor, category);
    // Unlike SelectCategory this does not wrap: item 1 with step -1 gives 0, which is clamped back
    // to 1. The sum is an int, so it can go below 1 without wrapping round as a byte would.
    // std::clamp needs TopOf to be at least 1.
    selection = static_cast<uint8_t>(std::clamp(selection + step, 1, TopOf(editor, category)));
    DrawItemPanel(editor);
}

void EditLevelName(Editor& editor) {
    PressPropertyButton(editor, layout::PropertyLevelName);
    const Level& level = editor.core.level;
    // The question is answered in full before the setter runs. Since level is a reference, the
    // draw below shows the name as stored, not the text as typed.
    editor.levelEdit.SetLevelName(
        AskProperty(editor, "", "Enter Level Name:", "", level.LevelName, MaxTextLength));
    DrawProperty(editor.graphics, layout::PropertyLevelName, level.LevelName);
}

void EditWadFile(Editor& editor) {
    PressPropertyButton(editor, layout::PropertyWadFile);
    const Settings& settings = editor.core.settings;
    // The WAD path belongs to the settings rather than the level, but its change still goes
    // through levelEdit like the others.
    editor.levelEdit.SetWadFile(
        AskProperty(editor, "WAD2 File", "", "Enter Full Path:", settings.WadFile, MaxTextLength));
    DrawProperty(editor.graphics, layout::PropertyWadFile, settings.WadFile);
}

void EditNextMap(Editor& editor) {
    PressPropertyButton(editor, layout::PropertyNextMap);
    const Level& level = editor.core.level;
    editor.levelEdit.SetNextMap(AskProperty(editor, "Level's Next Map", "",
                                            "enter bsp map:", level.NextMap, NextMapLength));
    DrawProperty(editor.graphics, layout::PropertyNextMap, level.NextMap);
}

std::string StyleExtraLabel(const Editor& editor, int style) {
    const Style& chosen = editor.core.styles.Slot(style);
    // A style without an extra gets a fixed text, and no description is looked up for it.
    if (!chosen.HasExtra()) {
        return "Style as no extra";
    }
    return ReadPluginDescription(editor.core.settings, chosen.StyleExtra.view());
}

void NextStyle(Editor& editor) {
    PressPropertyButton(editor, layout::PropertyStyle);
    const Level& level = editor.core.level;
    const StyleTable& styles = editor.core.styles;
    // Steps to the next style and wraps: with 12 styles, 11 goes to 12 and 12 to 1.
    editor.levelEdit.SetStyle(
        level.Style >= styles.StyleCount ? 1 : static_cast<uint8_t>(level.Style + 1));
    // Read after SetStyle, so level.Style is already the new number here and in the lines below.
    const Style& style = styles.Slot(level.Style);
    DrawProperty(editor.graphics, layout::PropertyStyle, style.StyleName);
    editor.widgets.ShowStatus("Typ #" + NumberToText(level.Style) + "/" +
                              NumberToText(styles.StyleCount) + ": " +
                              std::string(style.StyleDescription));
    // The label must be renamed before the panel is drawn, or the panel would still show the
    // previous style's extra.
    editor.architectureLabels.RenameStyleExtra(StyleExtraLabel(editor, level.Style));
    DrawItemPanel(editor);
}

void WireItemCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::SelectCategory,
                 [&editor](int category) { SelectCategory(editor, category); });
    commands.Set(Command::NextItem, [&editor](int) { StepItem(editor, 1); });
    commands.Set(Command::PreviousItem, [&editor](int) { StepItem(editor, -1); });
    commands.Set(Command::EditLevelName, [&editor](int) { EditLevelName(editor); });
    commands.Set(Command::NextStyle, [&editor](int) { NextStyle(editor); });
    commands.Set(Command::EditWadFile, [&editor](int) { EditWadFile(editor); });
    commands.Set(Command::EditNextMap, [&editor](int) { EditNextMap(editor); });
    // ShowBlockInfo is a hook rather than a command: it takes a column and a row, and no key runs
    // it.
    editor.hooks.ShowBlockInfo = [&editor](int column, int row) {
        ShowBlockInfo(editor.blockInfo, editor.graphics, editor.core.level,
                      editor.architectureLabels, column, row);
    };
}

}  // namespace tavrok
