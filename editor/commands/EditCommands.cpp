/*
 * Carries out the edits on the block under the cursor: the handlers take the position from
 * editor.map and pass the change to editor.levelEdit. Dropping, deleting and clearing then share
 * RedrawAroundBlock, since such a change can alter how the neighbours look too. Targeting is
 * spread over two commands: StartTargeting stores the source block in editor.targeting, and
 * SetTarget links it to wherever the cursor is by then.
 */
#include "editor/commands/EditCommands.h"

#include <string>

#include "core/BlockEdits.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/view/MapView.h"

namespace tavrok {

namespace {

constexpr uint32_t TargetSetWait_ms = 500;
constexpr std::size_t MessageLength = MessageTextLength;  // 64
constexpr std::size_t MessageVisible = 23;

// The M or R button beside a line of the Current Block Info panel.
void PressBlockInfoButton(Widgets& widgets, int line, std::string_view letter) {
    // The position comes from the layout and not from the mouse, so the button is shown pressed
    // also when a key started the command.
    const ScreenPoint at = layout::BlockInfoButton(line).Rect.TopLeft();
    widgets.PressButton(letter, at.X, at.Y);
}

void DrawCurrentBlock(Editor& editor) {
    DrawBlock(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
              editor.map.CursorRow);
}

}  // namespace

void RedrawAroundBlock(Editor& editor) {
    // The shapes must be brought up to date before any block is drawn, or the blocks below would
    // be painted with their old ones.
    editor.levelEdit.ClassifyWallShapes();
    const Viewport& view = editor.map.viewport;
    const int x = editor.map.CursorColumn;
    const int y = editor.map.CursorRow;
    const auto draw = [&](int column, int row) {
        DrawBlock(editor.graphics, editor.core.level, view, column, row);
    };
    draw(x, y);
    // These tests keep the drawing inside the view, which runs from origin to origin + Span. With
    // origin 5 and Span 9, a cursor at 5 has no west neighbour drawn and one at 14 no east
    // neighbour; a view inside the grid thus also keeps the neighbours inside it.
    if (view.OriginColumn < x) draw(x - 1, y);
    if (view.OriginRow < y) draw(x, y - 1);
    if (view.OriginColumn + view.Span > x) draw(x + 1, y);
    if (view.OriginRow + view.Span > y) draw(x, y + 1);
}

void DropCurrentItem(Editor& editor) {
    const PanelSelection& selection = editor.panelSelection;
    const int category = selection.CurrentCategory;
    // Each category has its own selection, so the item number means something only together with
    // its category.
    const int item = selection.SelectionOf(category);
    // With no plug-in listed (or the list shorter than the selection) there is no plug-in to
    // drop: the block would name a file that is not there.
    if (category == static_cast<int>(ItemCategory::Plugin) &&
        item > editor.core.plugins.PluginCount) {
        return;
    }
    DropItem(editor.levelEdit, static_cast<ItemCategory>(category), item, selection.CurrentVariant,
             editor.map.CursorColumn, editor.map.CursorRow);
    RedrawAroundBlock(editor);
}

void DeleteBlockLayer(Editor& editor) {
    ProgressiveDelete(editor.levelEdit, editor.map.CursorColumn, editor.map.CursorRow);
    RedrawAroundBlock(editor);
}

void ClearCurrentBlock(Editor& editor) {
    ClearBlock(editor.levelEdit, editor.map.CursorColumn, editor.map.CursorRow);
    RedrawAroundBlock(editor);
}

void StartNewMap(Editor& editor, bool ask) {
    // Without ask, neither question is put. With it, a false from OfferToSave ends the command
    // before the second box appears, and any answer but 1, the "Yes" button, leaves the level as
    // it is.
    if (ask && (!OfferToSave(editor) || editor.widgets.DialogBox("Yes", "No", "", "", "Clear Map ?",
                                                                 EnterPicksFirst, 1) != 1)) {
        return;
    }
    ClearLevel(editor.levelEdit);
    // The new level is no file's: a save asks for its name.
    editor.levelFile.Path.clear();
    // The cursor and the view's origin stay where they were; the redraw covers the whole view, so
    // the mark is drawn again after it.
    RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
    ShowLevelHeader(editor);
}

void StartTargeting(Editor& editor) {
    PressBlockInfoButton(editor.widgets, layout::BlockInfoTargetLine, "R");
    editor.widgets.InfoBox("Set Target", "", "Go on the block that", "will be the current block's",
                           "target and press ENTER", "");
    // A second R starts over. The tips wait while the target is chosen (TipsRun), whatever F9
    // does to the assistant's switch meanwhile.
    Targeting& targeting = editor.targeting;
    // Only the source is recorded here; the level does not change until SetTarget. Grid positions
    // go up to 50, so they fit in a uint8_t.
    targeting.On = true;
    targeting.Column = static_cast<uint8_t>(editor.map.CursorColumn);
    targeting.Row = static_cast<uint8_t>(editor.map.CursorRow);
    editor.widgets.ShowStatus("Go on the block to target and press ENTER...");
    DrawItemPanel(editor);
}

void SetTarget(Editor& editor) {
    Targeting& targeting = editor.targeting;
    // ENTER does nothing unless a source is waiting. After R at (12,7) and ENTER at (30,8), block
    // (12,7) points at (30,8); the flag is cleared, so another ENTER links nothing.
    if (!targeting.On) return;
    targeting.On = false;
    LinkTarget(editor.levelEdit, targeting.Column, targeting.Row, editor.map.CursorColumn,
               editor.map.CursorRow);
    editor.widgets.ShowStatus("Target Setted");
    // The wait keeps the text readable before the next call blanks the status.
    editor.platform.DelayMs(TargetSetWait_ms);
    editor.widgets.ShowStatus("");
}

void EditBlockMessage(Editor& editor) {
    const int x = editor.map.CursorColumn;
    const int y = editor.map.CursorRow;
    Widgets& widgets = editor.widgets;
    PressBlockInfoButton(widgets, layout::BlockInfoMessageLine, "M");
    widgets.ShowNotice("*Enter a blank to remove*", "", "Enter Messsage:");
    // The entry starts from the block's present message, so leaving that text as it is still leads
    // to the style question; only an empty result skips it and deletes the message.
    const std::string text =
        widgets.EditText(FindMessage(editor.core.level, x, y), MessageLength, MessageVisible);
    widgets.ShowNotice("", "", "");
    widgets.ClearInputPanel();
    if (!text.empty()) {
        // The answer is passed on as the style itself, so the order of the buttons must match the
        // style numbers: "2-Stress" gives 2.
        const uint8_t style = widgets.DialogBox("1-Normal", "2-Stress", "3-Only Once", "",
                                                "Choose Style of Message", NoDefaultKey, 0);
        ReplaceBlockMessage(editor.levelEdit, x, y, style, text);
    } else {
        editor.levelEdit.DeleteMessage(x, y);
    }
    // A message touches no wall, so this block alone is redrawn; the cursor mark has to follow, as
    // the block is painted over it.
    DrawCurrentBlock(editor);
    DrawCursor(editor.graphics, editor.core.level, editor.map.viewport, x, y);
}

void ChooseAngle(Editor& editor) {
    // As with the message style, the button number is the stored value, 1 for north to 4 for west,
    // so reordering the buttons would change what is written to the block.
    const uint8_t angle = editor.widgets.DialogBox(
        "1-North", "2-East", "3-South", "4-West", "Choose Objects & Others Angle", NoDefaultKey, 0);
    editor.levelEdit.SetBlockField(BlockField::Angle, angle, editor.map.CursorColumn,
                                   editor.map.CursorRow);
}

void WireEditCommands(Editor& editor) {
    CommandTable& commands = editor.hooks.commands;
    commands.Set(Command::DropItem, [&editor](int) { DropCurrentItem(editor); });
    commands.Set(Command::DeleteLayer, [&editor](int) { DeleteBlockLayer(editor); });
    commands.Set(Command::ClearBlock, [&editor](int) { ClearCurrentBlock(editor); });
    // NewMap is the one command here that reads its argument: the key table gives 1 for F1 and 0
    // for CTRL-F1.
    commands.Set(Command::NewMap, [&editor](int ask) { StartNewMap(editor, ask != 0); });
    commands.Set(Command::StartTargeting, [&editor](int) { StartTargeting(editor); });
    commands.Set(Command::SetTarget, [&editor](int) { SetTarget(editor); });
    commands.Set(Command::EditMessage, [&editor](int) { EditBlockMessage(editor); });
    commands.Set(Command::ChooseAngle, [&editor](int) { ChooseAngle(editor); });
}

}  // namespace tavrok
