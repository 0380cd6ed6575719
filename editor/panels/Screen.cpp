/*
 * Builds the whole editor screen from the current level, settings and panel selection. SetupScreen
 * runs the steps in a fixed order: palette and editor colours, then panel frames, then letters,
 * texts, icon and map view on top, since a frame's face covers what was there before. The helpers
 * share the text settings held by Graphics, so TextAt and LetterAt set colour, size and
 * justification before each text. SetupScreen also resets the state that describes the screen, the
 * block info and the current category, to match what has just been drawn.
 */
#include "editor/panels/Screen.h"

#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/WallShapes.h"
#include "editor/panels/ImageFile.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/PaletteFile.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/view/MapView.h"
#include "platform/DataFiles.h"

namespace tavrok {

namespace {

void SetText(Graphics& graphics, int size, HorizontalJustify horizontal, VerticalJustify vertical) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(size);
    graphics.SetTextJustify(horizontal, vertical);
}

void TextAt(Graphics& graphics, ScreenPoint at, std::string_view text) {
    SetText(graphics, 0, HorizontalJustify::Left, VerticalJustify::Top);
    graphics.OutTextXY(at.X, at.Y, text);
}

// The point is the middle of the text here, not its top-left corner as in TextAt, so a letter sits
// centred on its button whatever its width.
void LetterAt(Graphics& graphics, ScreenPoint at, std::string_view text, int size) {
    SetText(graphics, size, HorizontalJustify::Centre, VerticalJustify::Centre);
    graphics.OutTextXY(at.X, at.Y, text);
}

void Bevel(Graphics& graphics, const ScreenRect& rect, int mode) {
    DrawBevel(graphics, rect.X1, rect.Y1, rect.X2, rect.Y2, mode);
}

// An outer sunken bevel with a raised one just inside it.
void DrawPanelFrame(Graphics& graphics, const ScreenRect& rect) {
    Bevel(graphics, rect, BevelSunken);
    Bevel(graphics, rect.Inner(), BevelRaised);
}

// Draws from the outside in: the bevel of the whole screen first, then the panels, then the
// buttons and fields inside them. A frame drawn after its contents would cover them. Property rows
// count from 0, categories from 1.
void DrawPanels(Editor& editor) {
    using namespace layout;
    Graphics& graphics = editor.graphics;
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    Bevel(graphics, WholeScreen, BevelRaised);
    Bevel(graphics, MapViewFrame, BevelSunken);
    Bevel(graphics, NoticePanel, BevelSunken);
    Bevel(graphics, InputPanel, BevelSunken);
    editor.widgets.ClearInputPanel();
    DrawPanelFrame(graphics, WorldPropertiesPanel);
    DrawPanelFrame(graphics, MapToolsPanel);
    for (int row = 0; row < PropertyRows; ++row) {
        Bevel(graphics, PropertyButton(row).Rect, BevelRaised);
    }
    DrawPanelFrame(graphics, StylesBox);
    // The variant buttons come with their labels "1", "2", "3".
    DrawVariantButtons(graphics, editor.panelSelection.CurrentVariant);
    TextAt(graphics, StylesLabel, "Styles");
    TextAt(graphics, VariantLabel, "Variant");
    for (int row = 0; row < PropertyRows; ++row) {
        Bevel(graphics, PropertyField(row), BevelSunken);
    }
    for (int category = 1; category <= ItemCategories; ++category) {
        Bevel(graphics, CategoryButton(category).Rect, BevelRaised);
        Bevel(graphics, CategoryField(category), BevelSunken);
    }
    TextAt(graphics, WorldPropertiesTitle, "World Properties");
    TextAt(graphics, MapToolsTitle, "Map Tools");
}

void DrawButtonLetters(Graphics& graphics) {
    using namespace layout;
    for (int row = 0; row < PropertyRows; ++row) {
        const std::string_view label = PropertyButtonLabels[static_cast<std::size_t>(row)];
        // The single letters N, T and W get text size 0, the three characters of "F10" size 2.
        LetterAt(graphics, PropertyButton(row).Letter, label, label.size() == 1 ? 0 : 2);
    }
    for (int category = 1; category <= ItemCategories; ++category) {
        LetterAt(graphics, CategoryButton(category).Letter, CategoryLetter(category), 0);
    }
}

void DrawMenuBar(Graphics& graphics) {
    Bevel(graphics, layout::MenuBar, BevelRaised);
    for (const ScreenRect& segment : layout::MenuSegments) {
        Bevel(graphics, segment, BevelRaised);
    }
    for (const PlacedText& group : MenuGroups()) TextAt(graphics, group.At, group.Text);
    // layout::VersionText is the place and the unqualified VersionText the string; MenuGroups uses
    // the two MenuText names in the same way.
    TextAt(graphics, layout::VersionText, VersionText);
}

// Fills only the style and next-map rows of World Properties; SetupScreen has already written the
// WAD file and the level name.
void DrawLabelsAndHeader(Editor& editor) {
    using namespace layout;
    Graphics& graphics = editor.graphics;
    // The plug-in row stays empty until the item panel is redrawn.
    for (int category = 1; category < ItemCategories; ++category) {
        DrawCategoryText(graphics, category, CategoryLabel(editor, category));
    }
    const Level& level = editor.core.level;
    DrawPropertyText(graphics, PropertyStyle, editor.core.styles.Slot(level.Style).StyleName);
    DrawPropertyText(graphics, PropertyNextMap, level.NextMap);
}

}  // namespace

// Cuts the menu line into groups and places one in each menu segment, left to right. Groups beyond
// the last segment are dropped, and a line with fewer groups leaves the remaining segments without
// text.
std::vector<PlacedText> MenuGroups() {
    // Groups are set apart by four spaces; within one, fewer stand between its keys.
    static constexpr std::string_view Gap = "    ";
    const std::string_view line = MenuText;
    // The distance of the text from the left edge of the first segment, used again in the others
    // so that every group starts equally far in.
    const int inset = layout::MenuText.X - layout::MenuSegments[0].X1;
    std::vector<PlacedText> groups;
    std::size_t from = 0;
    while (from < line.size() && groups.size() < layout::MenuSegments.size()) {
        const std::size_t gap = line.find(Gap, from);
        const std::size_t to = gap == std::string_view::npos ? line.size() : gap;
        const ScreenRect& segment = layout::MenuSegments[groups.size()];
        groups.push_back({{segment.X1 + inset, layout::MenuText.Y}, line.substr(from, to - from)});
        // Skips the whole run of blanks, even one longer than four. For "A B", six blanks and "C",
        // the gap is found at 3, the first group is "A B" and the next search starts at 9. Blanks
        // at the end of the line, or no text left, give npos and end the loop.
        from = line.find_first_not_of(' ', to);
        if (from == std::string_view::npos) break;
    }
    return groups;
}

void StartGraphics(Editor& editor) {
    // The DOS editor handed the graphics library the "SVGA256" driver and a detection routine
    // that always chose its 640 x 480 x 256 mode; here the window is that mode.
    editor.platform.EnterGraphicsMode();
    editor.graphics.ClearScreen();
}

void SetEditorColours(Graphics& graphics) {
    for (const EditorColour& colour : EditorColours) {
        graphics.SetPaletteEntry(colour.Index, colour.Value);
    }
}

void DrawEditorIcon(Editor& editor, std::string_view name) {
    DrawIconFile(editor.graphics, editor.DataFile(name), layout::AssistantIcon.X,
                 layout::AssistantIcon.Y);
}

// With startGraphics false the graphics mode is left as it is and the screen is only drawn again,
// palette included.
void SetupScreen(Editor& editor, bool startGraphics) {
    Graphics& graphics = editor.graphics;
    if (startGraphics) {
        StartGraphics(editor);
    }
    const std::string palette = editor.DataFile(PaletteFileName);
    std::string reason;
    // A palette file of 767 bytes ends up here just as a missing one does; reason tells the cases
    // apart in the message.
    if (!LoadPalette(graphics, palette, &reason)) {
        FatalError("Error Opening TAVROK.PLT Palette File !\n" +
                   DataFileReasonLine(palette, reason) + "\n" + std::string(DataFileHint));
    }
    // LoadPalette sets all 256 colours, so the editor's own entries have to follow it or the
    // file's values would replace them.
    SetEditorColours(graphics);
    DrawPanels(editor);
    DrawButtonLetters(graphics);
    // DrawButtonLetters leaves the text centred on its point; this goes back to left and top
    // before the property texts.
    SetText(graphics, 0, HorizontalJustify::Left, VerticalJustify::Top);
    DrawPropertyText(graphics, layout::PropertyWadFile, editor.core.settings.WadFile);
    DrawPropertyText(graphics, layout::PropertyLevelName, editor.core.level.LevelName);
    DrawMenuBar(graphics);
    DrawEditorIcon(editor, IconOnFileName);
    ClassifyWallShapes(editor.core.level);
    RedrawView(graphics, editor.core.level, editor.map.viewport);
    // The cursor lies on top of the map, so it is drawn after RedrawView, which would otherwise
    // paint over it.
    DrawCursor(graphics, editor.core.level, editor.map.viewport, editor.map.CursorColumn,
               editor.map.CursorRow);
    DrawLabelsAndHeader(editor);
    DrawPanelFrame(graphics, layout::BlockInfoPanel);
    editor.blockInfo = BlockInfoState{};  // the frame's face covers what the panel showed
    TextAt(graphics, layout::BlockInfoTitle, "Current Block Info");
    // A rebuild goes back to the first category, while the selected item of each category and the
    // style variant are kept.
    editor.panelSelection.CurrentCategory = 1;
    DrawCategoryMarker(graphics, editor.panelSelection.CurrentCategory);
}

}  // namespace tavrok
