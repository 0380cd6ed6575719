/*
 * Runs SetupScreen on a headless editor session and checks the framebuffer it leaves: single probe
 * pixels for the bevels, whole regions for the texts, and a freshly drawn reference for the map
 * view. The fixture fills the settings and the level header first, and each test calls SetupScreen
 * itself, so a test can change the editor's state or its findDataFile hook before the screen is
 * built. The palette and icon tests use that hook to swap one data file for a custom or missing
 * one. The plain tests without the fixture call the palette and image readers directly, with files
 * of chosen lengths.
 */
#include "editor/panels/Screen.h"

#include <gtest/gtest.h>

#include "EditorTestSession.h"
#include "ScreenText.h"
#include "core/FatalError.h"
#include "core/FileError.h"
#include "editor/HaltSignal.h"
#include "editor/panels/ImageFile.h"
#include "editor/panels/PaletteFile.h"
#include "editor/view/MapView.h"
#include "platform/DataFiles.h"

namespace tavrok::test {
namespace {

// One probe of the finished screen. What is only the label printed on a mismatch, and Colour is a
// palette index as stored in the framebuffer, not an RGB value.
struct ScreenPixel {
    const char* What;
    int X;
    int Y;
    uint8_t Colour;
};

// A few pixels of every region: bevel edges (light 210 top/left of a raised bevel, dark 212
// right and one row under the bottom; swapped when sunken) and faces (211).
const ScreenPixel LayoutPixels[] = {
    {"screen top-left, raised", 0, 479, 210},
    {"screen face", 450, 470, 211},
    {"screen face at the far corner", 639, 479, 211},
    {"map frame top, sunken", 200, 29, 212},
    {"map frame left", 14, 200, 212},
    {"map frame right", 416, 200, 210},
    {"map frame bottom row", 200, 432, 210},
    {"notice panel top", 500, 370, 212},
    {"notice panel right", 630, 400, 210},
    {"notice panel face", 600, 380, 211},
    {"input panel left", 475, 450, 212},
    {"input panel under the bottom", 500, 467, 210},
    {"input panel face", 600, 460, 211},
    {"World Properties outer, sunken", 600, 65, 212},
    {"World Properties inner, raised", 600, 66, 210},
    {"World Properties inner right", 634, 100, 212},
    {"World Properties outer right", 635, 100, 210},
    {"World Properties face", 600, 78, 211},
    {"property button N, raised", 475, 85, 210},
    {"property button N right", 485, 90, 212},
    {"property button F10 bottom", 480, 132, 212},
    {"property field 0, sunken", 600, 85, 212},
    {"property field 3 right", 630, 126, 210},
    {"Styles box outer", 425, 100, 212},
    {"Styles box inner", 426, 100, 210},
    {"Styles box overlaps World Properties", 471, 100, 210},
    {"variant 1 pressed", 430, 105, 212},
    {"variant 2 raised", 441, 105, 210},
    {"variant 3 raised", 452, 105, 210},
    {"variant 3 right", 462, 110, 212},
    {"Map Tools outer", 600, 145, 212},
    {"Map Tools inner", 600, 146, 210},
    {"Map Tools inner bottom row", 600, 260, 212},
    {"category button B", 475, 160, 210},
    {"category button + right", 485, 250, 212},
    {"category field B", 600, 160, 212},
    {"category field + right", 630, 250, 210},
    {"category marker", 473, 165, 252},
    {"category marker", 472, 165, 252},
    {"beside the marker", 474, 165, 211},
    {"no marker at L", 473, 177, 211},
    {"Current Block Info outer", 600, 264, 212},
    {"Current Block Info inner", 600, 265, 210},
    {"Current Block Info face", 600, 340, 211},
    {"menu bar top", 300, 0, 210},
    {"menu bar right", 639, 8, 212},
    {"menu bar under the bottom", 300, 16, 212},
    {"menu segment 1 right", 170, 8, 212},
    {"menu segment 2 left", 171, 8, 210},
    {"menu segment 5 right", 638, 8, 212},
    {"status bar (not drawn here)", 200, 458, 211},
};

// Gives the tests a session whose panels have known values to show. SetUp doesn't build the
// screen, so changes a test makes before its own SetupScreen call take effect.
struct SetupScreenTest : ::testing::Test {
    void SetUp() override {
        Settings& settings = session.editor.core.settings;
        // Long on purpose: the label test needs a name that FittedText has to cut at 140, and it
        // asserts that the cut happened.
        settings.WadFile = "/home/player/quake/id1/gfx/textures/base_metal_walls_and_more.wad";
        session.editor.core.level.LevelName = "Test Level";
        session.editor.core.level.NextMap = "e1m2";
    }
    // Must stay the first member. Members are initialised in the order of declaration, and the two
    // references below bind to objects reached through the session.
    EditorSession session;
    Editor& editor = session.editor;
    const Framebuffer& screen = *session.framebuffer;
};

// Looks at chosen pixels only, so a failure names the bevel or face that moved. Texts are checked
// by the next test and the map contents by a later one.
TEST_F(SetupScreenTest, DrawsEveryRegion) {
    SetupScreen(editor, true);
    EXPECT_TRUE(session.platform.InGraphicsMode());
    // EXPECT rather than ASSERT, so one run lists every wrong pixel instead of stopping at the
    // first.
    for (const ScreenPixel& p : LayoutPixels) {
        EXPECT_EQ(session.Pixel(p.X, p.Y), p.Colour) << p.What << " (" << p.X << "," << p.Y << ")";
    }
}

// Each region is compared with a copy of the screen whose text was wiped and drawn again, so a
// missing label and a stray pixel both show up as a difference.
TEST_F(SetupScreenTest, DrawsEveryLabelAndValueWhereTheLayoutPutsIt) {
    SetupScreen(editor, true);
    // The expected text comes from the same FittedText the editor offers, so this test fixes where
    // the name is shown and that it is cut, not the exact characters that remain.
    const std::string wad = FittedText(editor.graphics, 140, editor.core.settings.WadFile);
    ASSERT_NE(wad, std::string(editor.core.settings.WadFile)) << "the fixture's name is cut";
    // Read from the style table instead of being written out here. The assertion keeps the region
    // check below from passing with nothing to show.
    const std::string style(editor.core.styles.Slot(1).StyleName);
    ASSERT_FALSE(style.empty());
    struct Region {
        const char* What;
        ScreenRect Rect;
        std::vector<ExpectedText> Texts;
    };
    // The positions come from MenuGroups itself, so comparing the bar with them can't reveal a
    // wrong table. The literal string and the first group's position checked below tie that table
    // to fixed values.
    std::vector<ExpectedText> menuTexts{TextAt({620, 2}, "0.6")};
    std::string groups;
    for (const PlacedText& group : MenuGroups()) {
        menuTexts.push_back(TextAt(group.At, std::string(group.Text)));
        groups += std::string(group.Text) + "|";
    }
    EXPECT_EQ(groups,
              "F1-New  F2-Save  F3-Open|F4-Build  F5-Test|F6-Make Alias  F7-Run Alias|"
              "F8-Setup   F9-Pim|")
        << "the menu line, every character of it, in four groups";
    EXPECT_EQ(MenuGroups().front().At, (ScreenPoint{15, 2}));
    // Both corners of a rectangle are included. Texts are left and top justified, except for the
    // button letters, which are centred: the N button spans x 475 to 485, so its letter is placed
    // at x 480.
    const Region regions[] = {
        {"menu bar", {1, 1, 638, 14}, menuTexts},
        {"World Properties", {471, 66, 634, 84}, {TextAt({475, 66}, "World Properties")}},
        {"Map Tools", {471, 146, 634, 157}, {TextAt({475, 146}, "Map Tools")}},
        {"Current Block Info", {471, 265, 634, 277}, {TextAt({475, 265}, "Current Block Info")}},
        {"Styles box",
         {426, 80, 470, 104},
         {TextAt({428, 80}, "Styles"), TextAt({428, 89}, "Variant")}},
        {"variant buttons",
         {430, 105, 462, 116},
         {LetterAt({435, 109}, "1"), LetterAt({446, 109}, "2"), LetterAt({457, 109}, "3")}},
        {"N", {475, 85, 485, 96}, {LetterAt({480, 89}, "N")}},
        {"T", {475, 97, 485, 108}, {LetterAt({480, 101}, "T")}},
        {"W", {475, 109, 485, 120}, {LetterAt({480, 113}, "W")}},
        {"F10", {475, 121, 485, 132}, {LetterAt({480, 125}, "F10", 2)}},
        {"level name", {486, 84, 634, 95}, {TextAt({491, 84}, "Test Level")}},
        {"style name", {486, 96, 634, 107}, {TextAt({491, 96}, style)}},
        {"WAD file", {486, 108, 634, 119}, {TextAt({491, 108}, wad)}},
        {"next map", {486, 120, 634, 131}, {TextAt({491, 120}, "e1m2")}},
    };
    // The region's name is added to the message because the returned difference speaks only of
    // pixels.
    for (const Region& region : regions) {
        EXPECT_EQ(TextDifference(screen, region.Rect, region.Texts), "") << region.What;
    }
    // In the same order as the letters below. The last entry is empty, so the + row passes only if
    // its field holds no pixel in the text colour.
    const char* const labels[] = {
        "Normal Block", "Normal Low",        "Dripping sound", "Health 15HPP",
        "Player Start", "Windows (not yet)", "Splat",          ""};
    const std::string letters = "BLSOEAX+";
    // Rows are 12 pixels apart. For k = 7 the button starts at y = 160 + 84 = 244, its letter is
    // centred on y 248 and the button region ends at y 255.
    for (int k = 0; k < 8; ++k) {
        const int y = 160 + 12 * k;
        EXPECT_EQ(TextDifference(screen, {475, y, 485, y + 11},
                                 {LetterAt({480, y + 4}, letters.substr(k, 1))}),
                  "")
            << "category letter " << letters[static_cast<std::size_t>(k)];
        // The label's region starts one pixel above its button's, so for k = 0 it covers rows 159
        // to 170.
        EXPECT_EQ(
            TextDifference(screen, {486, y - 1, 634, y + 10}, {TextAt({491, y - 1}, labels[k])}),
            "")
            << "category label " << k + 1 << " (the + row stays empty)";
    }
    // No text reaches past the regions the layout gives.
    EXPECT_EQ(CountColour(screen, 245, 0, 16, 13, 479), 0);
    // The right margin, columns 636 to 639. Both margin checks start at row 16, below the menu
    // bar's text region.
    EXPECT_EQ(CountColour(screen, 245, 636, 16, 639, 479), 0);
}

// Every palette entry must come either from the editor's own table or from the file, with the
// table winning where both give a value.
TEST_F(SetupScreenTest, SetsTheEditorsOwnColoursOverThePaletteFile) {
    // 800 bytes are 32 more than a palette needs, so this also shows that a longer file is
    // accepted. The pattern i * 7 + 3 starts 3, 10, 17, which makes entry 0 {0, 2, 4} after the
    // shift by two bits.
    std::vector<uint8_t> bytes(800);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    WriteBytes(session.Path("custom.plt"), bytes);
    // Only the palette's name is redirected. Other names still go to FindDataFile, because
    // SetupScreen also needs the real icon file to finish.
    editor.findDataFile = [&](std::string_view name) {
        return name == PaletteFileName ? session.Path("custom.plt").string() : FindDataFile(name);
    };
    SetupScreen(editor, true);
    const Palette& colours = screen.Colours;
    // Looks for an editor colour with this index. A null pointer after the inner loop means the
    // entry must hold the file's three bytes, each reduced to six bits.
    for (std::size_t i = 0; i < 256; ++i) {
        const EditorColour* set = nullptr;
        for (const EditorColour& c : EditorColours) {
            if (c.Index == i) set = &c;
        }
        const DacColour fromFile{static_cast<uint8_t>(bytes[3 * i] >> 2),
                                 static_cast<uint8_t>(bytes[3 * i + 1] >> 2),
                                 static_cast<uint8_t>(bytes[3 * i + 2] >> 2)};
        EXPECT_EQ(colours[i], set ? set->Value : fromFile) << "entry " << i;
    }
    // The loop takes its expected values from EditorColours, so it would accept a changed table.
    // These two literals hold on to actual values from it.
    EXPECT_EQ(colours[245], (DacColour{30, 30, 40}));
    EXPECT_EQ(colours[253], (DacColour{38, 31, 0}));
}

// Tries an empty file and one that is a single byte short, the two ends of the range that must be
// refused. A file that doesn't exist must end the same way.
TEST_F(SetupScreenTest, APaletteFileShorterThan768BytesOrMissingIsFatal) {
    for (std::size_t size : {std::size_t{0}, std::size_t{767}}) {
        WriteBytes(session.Path("short.plt"), std::vector<uint8_t>(size, 200));
        editor.findDataFile = [&](std::string_view name) {
            return name == PaletteFileName ? session.Path("short.plt").string()
                                           : FindDataFile(name);
        };
        try {
            SetupScreen(editor, true);
            // ADD_FAILURE doesn't return, so the second size is still tried when the first one
            // fails to throw.
            ADD_FAILURE() << "no fatal error for " << size << " bytes";
        } catch (const FatalErrorSignal& error) {
            // The text is compared whole: the headline, the path with its reason, the places
            // searched and the hint, in that order.
            EXPECT_EQ(error.Message(), "Error Opening TAVROK.PLT Palette File !\n" +
                                           session.Path("short.plt").string() +
                                           ": shorter than 768 bytes (" +
                                           LookedForText(session.Path("short.plt").string()) +
                                           ")\n" + std::string(DataFileHint));
        }
    }
    // Answers the missing path for every name, the icon's included. The expected exception is
    // still the palette's FatalErrorSignal, not the HaltSignal that the icon test catches.
    editor.findDataFile = [&](std::string_view) { return session.Path("none.plt").string(); };
    EXPECT_THROW(SetupScreen(editor, true), FatalErrorSignal);
}

// The exact minimum length must load. A missing file gives false here, while SetupScreen turns the
// same failure into a fatal error.
TEST(LoadPalette, LoadsExactly768Bytes) {
    TempDir dir;
    std::vector<uint8_t> bytes(768);
    // The values fall from 255 to 0 and then start again. Entry 85 begins at byte 255 and so takes
    // 0, 255 and 254, which become 0, 63 and 63; a reader that is off by one byte gets a different
    // colour.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(255 - i % 256);
    WriteBytes(dir.Path() / "p.plt", bytes);
    ReferenceScreen screen;
    ASSERT_TRUE(LoadPalette(screen.graphics, (dir.Path() / "p.plt").string()));
    EXPECT_EQ(screen.framebuffer->Colours[0], (DacColour{63, 63, 63}));
    EXPECT_EQ(screen.framebuffer->Colours[255], (DacColour{0, 0, 0}));
    EXPECT_EQ(screen.framebuffer->Colours[85], (DacColour{0, 63, 63}));  // bytes 255, 254, 253
    EXPECT_FALSE(LoadPalette(screen.graphics, (dir.Path() / "missing.plt").string()));
}

TEST(PaletteFromBytes, ShiftsEveryByteToSixBits) {
    std::vector<uint8_t> bytes(768);
    for (std::size_t i = 0; i < 256; ++i) {
        // Red runs through all 256 byte values. Green and blue stay at the edges of the shift:
        // 0xFF gives 63, the largest six-bit value, and 3 gives 0 because both its bits are
        // dropped.
        bytes[3 * i] = static_cast<uint8_t>(i);
        bytes[3 * i + 1] = 0xFF;
        bytes[3 * i + 2] = 3;
    }
    const auto palette = PaletteFromBytes(bytes);
    ASSERT_TRUE(palette);
    for (std::size_t i = 0; i < 256; ++i) {
        EXPECT_EQ((*palette)[i], (DacColour{static_cast<uint8_t>(i >> 2), 63, 0}));
    }
    // One byte short gives an empty result instead of a palette with a partly filled last entry.
    EXPECT_FALSE(PaletteFromBytes(std::span(bytes).first(767)));
}

TEST_F(SetupScreenTest, DrawsTheAssistantIconAt15450) {
    SetupScreen(editor, true);
    const std::vector<uint8_t> icon = ReadBytes(BuildDataFile(IconOnFileName));
    // Stops the test before the loops index into a file that is too short.
    ASSERT_GE(icon.size(), ImageBytes);
    for (int row = 0; row < ImageSide; ++row) {
        for (int column = 0; column < ImageSide; ++column) {
            // ASSERT here, unlike in the pixel table: a shifted icon would otherwise report nearly
            // every one of its pixels.
            ASSERT_EQ(session.Pixel(15 + column, 450 + row),
                      icon[static_cast<std::size_t>(row * ImageSide + column)])
                << "icon pixel " << column << "," << row;
        }
    }
}

TEST_F(SetupScreenTest, AMissingIconFileEndsTheEditor) {
    // The palette must still be found, or the start would fail on that file and never reach the
    // icon.
    editor.findDataFile = [&](std::string_view name) {
        return name == IconOnFileName ? session.Path("none.IIN").string() : FindDataFile(name);
    };
    try {
        SetupScreen(editor, true);
        // Reached only if nothing was thrown. An exception of another type isn't caught here, and
        // the framework reports it as a failure of its own.
        FAIL() << "no halt";
    } catch (const HaltSignal& halt) {
        EXPECT_EQ(halt.Line(), "TavErr 1: Error Opening Icon File\n" +
                                   session.Path("none.IIN").string() +
                                   ": No such file or directory (" +
                                   LookedForText(session.Path("none.IIN").string()) + ")\n" +
                                   std::string(DataFileHint));
    }
}

TEST_F(SetupScreenTest, DrawsTheMapWithTheCursorAndClassifiedWalls) {
    Level& level = editor.core.level;
    // Three wall blocks in a row, all with the raw shape 16. SetupScreen must rewrite them in the
    // level itself, which the check for shape 12 at the left end shows.
    for (int x = 3; x <= 5; ++x) SetBlockField(level, BlockField::Shape, 16, x, 2);
    editor.map.CursorColumn = 4;
    editor.map.CursorRow = 2;
    SetupScreen(editor, true);
    EXPECT_EQ(GetBlockField(level, BlockField::Shape, 3, 2), 12) << "walls classified first";

    // Drawn from the level after SetupScreen changed it, so both pictures use the classified
    // shapes. The cursor comes second because it lies on top of the map.
    ReferenceScreen reference;
    RedrawView(reference.graphics, level, editor.map.viewport);
    DrawCursor(reference.graphics, level, editor.map.viewport, 4, 2);
    EXPECT_EQ(FirstDifference(screen, *reference.framebuffer, 15, 30, 414, 429), "");
    // Equal pictures could both lack the cursor, so its colour is counted too. Blocks are 10
    // pixels wide here and columns count from 1: column 4 starts at x = 15 + 3 * 10 = 45 and row 2
    // at y = 30 + 10 = 40.
    EXPECT_GT(CountColour(screen, 237, 45, 40, 55, 50), 0) << "cursor circle on block (4,2)";
}

// A rebuild resets the category to 1 but keeps the variant, the zoom and the view's origin.
TEST_F(SetupScreenTest, ARebuildMakesCategoryBCurrentAndKeepsTheView) {
    editor.panelSelection.CurrentCategory = 5;
    editor.panelSelection.CurrentVariant = 3;
    editor.map.viewport.SetZoom(4);
    editor.map.viewport.OriginColumn = 35;
    editor.map.viewport.OriginRow = 35;
    SetupScreen(editor, true);
    EXPECT_EQ(editor.panelSelection.CurrentCategory, 1);
    EXPECT_EQ(editor.map.viewport.Zoom, 4);
    EXPECT_EQ(editor.map.viewport.OriginColumn, 35);
    // Covers the marker column beside all eight category buttons. Exactly two pixels means that
    // one marker is drawn and none is left at category 5, where the selection stood before.
    EXPECT_EQ(CountColour(screen, 252, 472, 158, 474, 255), 2);
    EXPECT_EQ(session.Pixel(472, 165), 252);
    EXPECT_EQ(session.Pixel(452, 105), 212) << "variant 3 pressed";
    // The map view frame is the same at every zoom level.
    EXPECT_EQ(session.Pixel(14, 29), 212);
    EXPECT_EQ(session.Pixel(416, 431), 210);
}

// With false the screen may still be drawn, but the mode must not change. The event list is
// checked as well, since entering and leaving again would also end outside graphics mode.
TEST_F(SetupScreenTest, StartsGraphicsOnlyWhenAsked) {
    SetupScreen(editor, false);
    EXPECT_FALSE(session.platform.InGraphicsMode());
    EXPECT_TRUE(session.platform.EventsOf(HeadlessEventKind::EnterGraphics).empty());
}

// --- image files ---

TEST(ImageFile, ReadsRowByRowUpTo400Bytes) {
    // Positions are {column, row} and count from 1. Offset 19 ends the first row of 20, offset 20
    // starts the second, and 399 is the last one drawn.
    EXPECT_EQ(ImagePositionOf(0), (ImagePosition{1, 1}));
    EXPECT_EQ(ImagePositionOf(19), (ImagePosition{20, 1}));
    EXPECT_EQ(ImagePositionOf(20), (ImagePosition{1, 2}));
    EXPECT_EQ(ImagePositionOf(399), (ImagePosition{20, 20}));

    TempDir dir;
    // 50 bytes more than an image holds, to see that the surplus is not drawn. Byte 21 is column 2
    // of row 2, so with the corner at (100, 200) it lands on pixel (101, 201).
    std::vector<uint8_t> bytes(450, 9);
    bytes[0] = 0;
    bytes[21] = 77;
    WriteBytes(dir.Path() / "long.IIN", bytes);
    ReferenceScreen screen;
    // A background that occurs nowhere in the file, so an untouched pixel can be told from one
    // drawn with colour 0.
    screen.framebuffer->Pixels.fill(5);
    DrawIconFile(screen.graphics, (dir.Path() / "long.IIN").string(), 100, 200);
    EXPECT_EQ(screen.framebuffer->At(100, 200), 0) << "0 is drawn as black";
    EXPECT_EQ(screen.framebuffer->At(101, 201), 77);
    EXPECT_EQ(screen.framebuffer->At(119, 219), 9);
    // No background is left within the 20 by 20 square; the two checks below look just outside its
    // bottom and right edges.
    EXPECT_EQ(CountColour(*screen.framebuffer, 5, 100, 200, 119, 219), 0);
    EXPECT_EQ(screen.framebuffer->At(100, 220), 5) << "bytes after the 400th are ignored";
    EXPECT_EQ(screen.framebuffer->At(120, 200), 5);
}

TEST(ImageFile, AShortFileDrawsOnlyWhatItHolds) {
    TempDir dir;
    // 25 bytes are one full row and five pixels of the next, so (4, 1) is the last pixel drawn and
    // (5, 1) keeps the background.
    WriteBytes(dir.Path() / "short.IIN", std::vector<uint8_t>(25, 9));
    WriteBytes(dir.Path() / "empty.IIN", {});
    ReferenceScreen screen;
    screen.framebuffer->Pixels.fill(5);
    DrawIconFile(screen.graphics, (dir.Path() / "short.IIN").string(), 0, 0);
    EXPECT_EQ(CountColour(*screen.framebuffer, 9, 0, 0, 19, 19), 25);
    EXPECT_EQ(screen.framebuffer->At(4, 1), 9);
    EXPECT_EQ(screen.framebuffer->At(5, 1), 5);
    // An empty file is no error: the call returns and all 20 * 20 = 400 pixels keep the
    // background.
    DrawIconFile(screen.graphics, (dir.Path() / "empty.IIN").string(), 40, 40);
    EXPECT_EQ(CountColour(*screen.framebuffer, 5, 40, 40, 59, 59), 400) << "empty: nothing drawn";
}

}  // namespace
}  // namespace tavrok::test
