/*
 * Paints the whole 640 x 480 editor screen in one pass, at start-up and again after an outside
 * program has run. SetupScreen is the entry: it enters graphics mode if asked, loads the palette,
 * draws the empty panels, and lays letters, texts, the map view and the cursor over them. What it
 * shows is read afresh from the level, settings, styles and panel selection, so a repaint needs no
 * record of the screen before it.
 */
#include "editor/Screen.h"

#include "core/FatalError.h"
#include "core/WallShapes.h"
#include "editor/ImageFile.h"
#include "editor/ItemPanel.h"
#include "editor/MapView.h"
#include "editor/PaletteFile.h"

namespace tavrok {

namespace {

void SetText(Graphics& graphics, int size, HorizontalJustify horizontal, VerticalJustify vertical) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(size);
    graphics.SetTextJustify(horizontal, vertical);
}

void TextAt(Graphics& graphics, int x, int y, std::string_view text) {
    SetText(graphics, 0, HorizontalJustify::Left, VerticalJustify::Top);
    graphics.OutTextXY(x, y, text);
}

void LetterAt(Graphics& graphics, int x, int y, std::string_view text, int size) {
    SetText(graphics, size, HorizontalJustify::Centre, VerticalJustify::Centre);
    graphics.OutTextXY(x, y, text);
}

// An outer sunken bevel with a raised one just inside it.
void DrawPanelFrame(Graphics& graphics, int x1, int y1, int x2, int y2) {
    DrawBevel(graphics, x1, y1, x2, y2, BevelSunken);
    DrawBevel(graphics, x1 + 1, y1 + 1, x2 - 1, y2 - 1, BevelRaised);
}

void DrawPanels(Editor& editor) {
    Graphics& graphics = editor.graphics;
    graphics.SetFillStyle(FillStyle::Solid, WidgetColour::Face);
    DrawBevel(graphics, 0, 0, 640, 480, BevelRaised);
    DrawBevel(graphics, 14, 29, 416, 431, BevelSunken);    // map view frame
    DrawBevel(graphics, 475, 370, 630, 425, BevelSunken);  // notice panel
    DrawBevel(graphics, 475, 430, 630, 466, BevelSunken);  // input panel
    editor.widgets.ClearInputPanel();
    DrawPanelFrame(graphics, 470, 65, 635, 137);   // World Properties
    DrawPanelFrame(graphics, 470, 145, 635, 260);  // Map Tools
    // Four buttons 12 pixels apart: k = 0 covers y 85..95 and k = 3 covers 121..131. The sunken
    // fields further down repeat these y values, and the letters and texts drawn by other
    // functions follow the same step, so all of them have to move together.
    for (int k = 0; k < 4; ++k) {
        DrawBevel(graphics, 475, 85 + 12 * k, 485, 95 + 12 * k, BevelRaised);
    }
    DrawPanelFrame(graphics, 425, 80, 471, 120);  // Styles box
    // The chosen variant survives a repaint, unlike the category, which SetupScreen puts back to
    // 1.
    DrawVariantButtons(graphics, editor.panelSelection.CurrentVariant);
    TextAt(graphics, 428, 80, "Styles");
    TextAt(graphics, 428, 89, "Variant");
    LetterAt(graphics, 435, 109, "1", 0);
    LetterAt(graphics, 446, 109, "2", 0);
    LetterAt(graphics, 457, 109, "3", 0);
    for (int k = 0; k < 4; ++k) {
        DrawBevel(graphics, 488, 85 + 12 * k, 630, 95 + 12 * k, BevelSunken);
    }
    for (int k = 0; k < ItemCategories; ++k) {
        DrawBevel(graphics, 475, 160 + 12 * k, 485, 170 + 12 * k, BevelRaised);
        DrawBevel(graphics, 488, 160 + 12 * k, 630, 170 + 12 * k, BevelSunken);
    }
    TextAt(graphics, 475, 66, "World Properties");
    TextAt(graphics, 475, 146, "Map Tools");
}

void DrawButtonLetters(Graphics& graphics) {
    LetterAt(graphics, 480, 89, "N", 0);
    LetterAt(graphics, 480, 101, "T", 0);
    LetterAt(graphics, 480, 113, "W", 0);
    LetterAt(graphics, 480, 125, "F10", 2);
    for (int k = 0; k < ItemCategories; ++k) {
        // The first letter is centred at y 164, within its button at 160..170. CategoryLetters
        // needs a character for each category, as substr throws once k is past its length.
        LetterAt(graphics, 480, 164 + 12 * k,
                 CategoryLetters.substr(static_cast<std::size_t>(k), 1), 0);
    }
}

void DrawMenuBar(Graphics& graphics) {
    DrawBevel(graphics, 0, 0, 639, 15, BevelRaised);
    DrawBevel(graphics, 1, 1, 170, 14, BevelRaised);
    DrawBevel(graphics, 171, 1, 292, 14, BevelRaised);
    DrawBevel(graphics, 293, 1, 475, 14, BevelRaised);
    DrawBevel(graphics, 476, 1, 615, 14, BevelRaised);
    DrawBevel(graphics, 616, 1, 638, 14, BevelRaised);
    // One call draws the menu text from x 15, so where its words fall against the bevels depends
    // on the spacing inside the string.
    TextAt(graphics, 15, 2, MenuText);
    TextAt(graphics, 620, 2, VersionText);
}

void DrawLabelsAndHeader(Editor& editor) {
    Graphics& graphics = editor.graphics;
    // Stops one short, so the last category's row has a button and a letter but gets no label
    // here. Labels count from 1: k = 0 asks for category 1.
    for (int k = 0; k < ItemCategories - 1; ++k) {
        TextAt(graphics, 491, 159 + 12 * k, CategoryLabel(editor, k + 1));
    }
    const Level& level = editor.core.level;
    // The style at y 96 and the next map at y 120 complete the World Properties fields;
    // SetupScreen has already drawn the level name at 84 and the WAD file at 108.
    TextAt(graphics, 491, 96, editor.core.styles.Slot(level.Style).StyleName);
    TextAt(graphics, 491, 120, level.NextMap);
}

}  // namespace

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
    DrawIconFile(editor.graphics, editor.DataFile(name), IconX, IconY);
}

void SetupScreen(Editor& editor, bool startGraphics) {
    Graphics& graphics = editor.graphics;
    if (startGraphics) {
        StartGraphics(editor);
    }
    if (!LoadPalette(graphics, editor.DataFile(PaletteFileName))) {
        FatalError("Error Opening TAVROK.PLT Palette File !");
    }
    // Comes after LoadPalette, so that the editor's own entries replace what the file holds at the
    // same indexes; the other way round the file would win.
    SetEditorColours(graphics);
    DrawPanels(editor);
    DrawButtonLetters(graphics);
    // DrawButtonLetters leaves the text centred on its point. Without this reset the level name
    // below, drawn by a bare OutTextXY, would not start at x 491.
    SetText(graphics, 0, HorizontalJustify::Left, VerticalJustify::Top);
    DrawFittedText(graphics, 491, 108, 140, editor.core.settings.WadFile);
    graphics.OutTextXY(491, 84, editor.core.level.LevelName);
    DrawMenuBar(graphics);
    DrawEditorIcon(editor, IconOnFileName);
    // The view is drawn from the level, so the shapes are brought up to date first. This changes
    // the level without going through editor.levelEdit; a caller with a level under edit
    // classifies through levelEdit beforehand, as RunSetup does.
    ClassifyWallShapes(editor.core.level);
    RedrawView(graphics, editor.core.level, editor.viewport);
    DrawCursor(graphics, editor.core.level, editor.viewport, editor.CursorColumn, editor.CursorRow);
    DrawLabelsAndHeader(editor);
    DrawPanelFrame(graphics, 470, 264, 635, 367);  // Current Block Info
    TextAt(graphics, 475, 265, "Current Block Info");
    // Each repaint selects category 1 again, so a choice made before a test run or build is not
    // kept.
    editor.panelSelection.CurrentCategory = 1;
    DrawCategoryMarker(graphics, editor.panelSelection.CurrentCategory);
}

}  // namespace tavrok
