// The item panel driven through the main loop with scripted keys: the category rows and
// their marker, PGUP/PGDN, the four World Properties and Current Block Info, checked on the
// level, the settings and the pixels of the panels.
#include "editor/panels/ItemPanel.h"

#include <gtest/gtest.h>

#include "ScreenText.h"
#include "WiredEditorTest.h"
#include "core/LevelCore.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/BlockInfo.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// Each test presses keys through the running loop, then compares a value in the editor and the
// pixels that go with it, so a selection that changes without being redrawn fails too.
// WritePlugins is the one step a derived fixture replaces.
struct ItemPanelTest : WiredEditorTest {
    // Plug-in files written into the session's directory before the level core starts.
    virtual void WritePlugins() {}
    // The order matters: the plug-in files have to be on disk when StartLevelCore runs, and the
    // base SetUp comes last because it works on a started core. WritePlugins is called here and
    // not in a constructor, where the call would reach the empty base version instead of the
    // override.
    void SetUp() override {
        WritePlugins();
        StartLevelCore(editor.core);
        WiredEditorTest::SetUp();
    }
    // Row 1..8 of Map Tools shows exactly this text.
    std::string RowShows(int category, const std::string& text) {
        // Category 1 lies at y = 159 and category 8 at y = 243. The compared box is 12 pixels
        // high, from y to y + 11, so neighbouring rows meet without overlapping. An empty result
        // means that the box holds the text and nothing else.
        const int y = 147 + 12 * category;
        return TextDifference(screen, {486, y, 634, y + 11}, {TextAt({491, y}, text)});
    }
    // World Properties row 0..3 shows exactly this text.
    std::string PropertyShows(int row, const std::string& text) {
        // The same 12 pixel step as in RowShows, from y = 84 for row 0 to y = 120 for row 3.
        const int y = 84 + 12 * row;
        return TextDifference(screen, {486, y, 634, y + 11}, {TextAt({491, y}, text)});
    }
    // The marker is recognised by two neighbouring pixels of colour 252. The count runs over y =
    // 158 to 255, which takes in the marker heights of all eight rows (165 to 249), so a marker
    // left behind at the previous category makes it fail.
    bool MarkerAt(int category) {
        const int y = 153 + 12 * category;
        return session.Pixel(472, y) == 252 && session.Pixel(473, y) == 252 &&
               CountColour(screen, 252, 472, 158, 474, 255) == 2;
    }

    // Bound while the fixture is constructed, so it relies on the session keeping the same
    // framebuffer object for the whole test.
    const Framebuffer& screen = *session.framebuffer;
};

// Category 1 is current from the start with selection 1, so the first press already steps. The
// thirteenth label, "Normal Block", is the wrap back to 1.
TEST_F(ItemPanelTest, RepeatedPressesStepTheCurrentCategoryAndWrap) {
    const std::vector<std::string> blockTypes{
        "Door EW",           "Door NS",          "Door EW (Gold)", "Door NS (Gold)",
        "Door EW (Silver)",  "Door NS (Silver)", "Teleporter EW",  "Teleporter NS",
        "Short Time Button", "Long Time Button", "Switch",         "End Level",
        "Normal Block"};
    for (std::size_t i = 0; i < blockTypes.size(); ++i) {
        // Lower and upper case take turns, so both have to step the same selection.
        Press({i % 2 == 0 ? CharKey('b') : CharKey('B')});
        // The first press (i = 0) gives 2, the twelfth gives 13, and the thirteenth gives 13 % 13
        // + 1 = 1.
        EXPECT_EQ(editor.panelSelection.SelectionOf(1), (i + 1) % 13 + 1);
        EXPECT_EQ(RowShows(1, blockTypes[i]), "") << blockTypes[i];
    }
    EXPECT_TRUE(MarkerAt(1));
}

// The key of a category that is not current selects it without stepping: 'L' leaves selection 2 at
// 1, and the second press moves it on to "Normal Med".
TEST_F(ItemPanelTest, AnotherCategoryBecomesCurrentWithItsSelectionKept) {
    Press({CharKey('b')});  // B is current: steps to "Door EW"
    Press({CharKey('L')});
    EXPECT_EQ(editor.panelSelection.CurrentCategory, 2);
    EXPECT_EQ(editor.panelSelection.SelectionOf(2), 1);
    EXPECT_EQ(editor.panelSelection.SelectionOf(1), 2);
    EXPECT_TRUE(MarkerAt(2)) << "the marker stands at y = 177";
    EXPECT_EQ(RowShows(2, "Normal Low"), "");
    EXPECT_EQ(RowShows(1, "Door EW"), "");
    Press({CharKey('l')});
    EXPECT_EQ(RowShows(2, "Normal Med"), "");
}

// For a range of 8 the first press makes the category current at 1, seven more reach 8, and a
// ninth returns to 1.
TEST_F(ItemPanelTest, EveryCategoryKeyWrapsAfterTheTopOfItsRange) {
    struct Range {
        KeyCode Key;
        int Category;
        int Top;
        const char* TopLabel;
    };
    // Each row needs a category that is not yet current, because its first press must not step.
    // That is why 'b', current at the start, has no row here.
    const Range ranges[] = {
        {CharKey('s'), 3, 8, "Thunder sound"},
        {CharKey('o'), 4, 24, "Lighting Gun"},
        {CharKey('e'), 5, 14, "Slime"},
        {CharKey('a'), 6, 10, "Ceiling Bars (not yet)"},
        {CharKey('x'), 7, 2, "Shooter (from Top)"},
        {CharKey('l'), 2, 13, "Slow Pulse"},
    };
    for (const Range& r : ranges) {
        Press({r.Key});  // becomes current
        for (int i = 1; i < r.Top; ++i) Press({r.Key});
        EXPECT_EQ(editor.panelSelection.SelectionOf(r.Category), r.Top);
        EXPECT_EQ(RowShows(r.Category, r.TopLabel), "") << r.TopLabel;
        Press({r.Key});
        EXPECT_EQ(editor.panelSelection.SelectionOf(r.Category), 1) << r.TopLabel;
    }
}

// A press at the end of the range leaves the selection alone but still has to go through the
// button's sunken picture, so the test counts pictures as well as selections.
TEST_F(ItemPanelTest, PageKeysStopAtTheEndsAndTheButtonStillAnimates) {
    std::vector<uint8_t> pressed;
    // The pixel is sampled from inside the delay, the moment at which the button is seen sunken.
    // After Press returns it is raised again, as the last check shows.
    session.platform.OnDelay = [&](uint32_t delay) {
        if (delay == 275) pressed.push_back(session.Pixel(475, 184));  // the S button's corner
    };
    Press({CharKey('s')});
    // Drops the sample that the 's' press left, so the list counts page keys and nothing else.
    pressed.clear();
    Press({keys::PageDown});
    EXPECT_EQ(editor.panelSelection.SelectionOf(3), 1) << "PGDN at 1 changes nothing";
    Press({keys::PageUp, keys::PageUp});
    EXPECT_EQ(editor.panelSelection.SelectionOf(3), 3);
    EXPECT_EQ(RowShows(3, "Computer sounds"), "");
    // From 3 five presses reach 8; the other five push against the end.
    for (int i = 0; i < 10; ++i) Press({keys::PageUp});
    EXPECT_EQ(editor.panelSelection.SelectionOf(3), 8) << "PGUP stops at the top";
    Press({keys::PageDown});
    EXPECT_EQ(RowShows(3, "Frogs croaking"), "");
    // 14 = 1 + 2 + 10 + 1 page keys, including those that could not move the selection.
    EXPECT_EQ(pressed, std::vector<uint8_t>(14, 212)) << "every press shows the S button sunken";
    EXPECT_EQ(session.Pixel(475, 184), 210) << "and raised again";
}

// The answers are queued before the command's key, because the text entry runs inside that key's
// pass and reads them there.
TEST_F(ItemPanelTest, TheLevelNameIsEditedKeptOnEscAndMayBeEmptied) {
    session.platform.QueueText("Hall");
    session.platform.QueueKey(keys::Enter);
    Press({CharKey('n')});
    EXPECT_EQ(std::string(editor.core.level.LevelName), "No Name LevelHall");
    EXPECT_EQ(PropertyShows(0, "No Name LevelHall"), "");
    session.platform.QueueText("xyz");
    session.platform.QueueKey(keys::Esc);
    Press({CharKey('N')});
    EXPECT_EQ(std::string(editor.core.level.LevelName), "No Name LevelHall");
    // "No Name Level" has 13 characters and "Hall" 4, so 17 backspaces empty the field exactly.
    for (int i = 0; i < 17; ++i) session.platform.QueueKey(keys::Backspace);
    session.platform.QueueKey(keys::Enter);
    Press({CharKey('n')});
    EXPECT_EQ(std::string(editor.core.level.LevelName), "");
    EXPECT_EQ(PropertyShows(0, ""), "");
    EXPECT_EQ(CountColour(screen, 245, 476, 371, 629, 424), 0) << "the notice is cleared";
}

// Nine characters go in and the field holds eight: the leading 'e' drops out and the digit after
// it becomes the first character.
TEST_F(ItemPanelTest, TheNextMapKeepsTheLastEightCharactersTyped) {
    // Starts from an empty name, so the result depends on the typed characters alone.
    editor.core.level.NextMap = "";
    session.platform.QueueText("e1m2abcde");
    session.platform.QueueKey(keys::Enter);
    Press({keys::F10});
    EXPECT_EQ(std::string(editor.core.level.NextMap), "1m2abcde");
    EXPECT_EQ(PropertyShows(3, "1m2abcde"), "");
}

// The setting has to keep the whole path; the cut belongs to the drawing and must not reach the
// stored value.
TEST_F(ItemPanelTest, TheWadFileIsASettingDrawnCutToItsField) {
    const std::string wad = "/home/player/quake/id1/gfx/textures/base_metal_walls.wad";
    // Clears the path that the entry starts with, so the typed one replaces it instead of being
    // appended.
    for (int i = 0; i < 40; ++i) session.platform.QueueKey(keys::Backspace);
    session.platform.QueueText(wad);
    session.platform.QueueKey(keys::Enter);
    Press({CharKey('W')});
    EXPECT_EQ(std::string(editor.core.settings.WadFile), wad);
    // FittedText receives the same graphics object, so the text size is set first to get the
    // expected cut at size 0.
    editor.graphics.SetTextSize(0);
    EXPECT_EQ(PropertyShows(2, FittedText(editor.graphics, 140, wad)), "");
}

// With two styles, 't' goes from 1 to 2 and back to 1. The architecture row is put on item 3
// first, so that the renamed label has to appear on the screen as well as in the table.
TEST_F(ItemPanelTest, NextStyleWrapsWithItsStatusTextAndRenamesTheStyleExtra) {
    ASSERT_EQ(editor.core.styles.StyleCount, 2);
    Press({CharKey('a')});
    // The press before this one made the category current at 1; these two step it to 3.
    Press({CharKey('a'), CharKey('a')});  // architecture 3, "Style Extra"
    Press({CharKey('t')});
    EXPECT_EQ(editor.core.level.Style, 2);
    EXPECT_EQ(PropertyShows(1, "Gothic Stone"), "");
    EXPECT_EQ(StatusIs("Typ #2/2: Castle halls in old stone"), "");
    EXPECT_EQ(editor.architectureLabels[3], "Style as no extra");
    EXPECT_EQ(RowShows(6, "Style as no extra"), "");
    Press({CharKey('T')});
    EXPECT_EQ(editor.core.level.Style, 1) << "after the last style comes the first";
    EXPECT_EQ(StatusIs("Typ #1/2: " + std::string(editor.core.styles.Slot(1).StyleDescription)),
              "");
}

// The style names the file in capitals while it is written in small letters, so the lookup has to
// bridge the case. The description is the second line of the file, and its first 35 characters end
// exactly after "room".
TEST_F(ItemPanelTest, AStyleExtraPlugInLendsItsDescriptionCutTo35Characters) {
    WriteText(session.Path("pillars.plg"),
              "2\r\nPillars in every corner of the room, carved from the rock\r\n");
    // Slot 2 is changed because the next 't' moves from style 1 to style 2.
    editor.core.styles.MutableSlot(2).StyleExtra = "PILLARS.PLG";
    Press({CharKey('t')});
    EXPECT_EQ(editor.architectureLabels[3], "Pillars in every corner of the room");
}

// Three prepared blocks lie side by side in row 1 at columns 3, 4 and 5, so each further Right
// shows the next one. Two presses bring the cursor from column 1 to the first.
TEST_F(ItemPanelTest, CurrentBlockInfoShowsTheSevenLines) {
    Level& level = editor.core.level;
    Block& door = *MutableBlockAt(level, 3, 1);
    door = Block{.Shape = 3, .Light = 2, .Sound = 6, .Object = 27, .Architecture = 4};
    Block& exit = *MutableBlockAt(level, 4, 1);
    exit = Block{.Shape = 1, .Object = 9, .Entity = 16, .TargetX = 12, .TargetY = 7};
    Block& half = *MutableBlockAt(level, 5, 1);
    // TargetX is set without TargetY; both are needed before a target is shown.
    half = Block{.Shape = 1, .Entity = 10, .TargetX = 12};
    AddMessage(level, 4, 1, 1, "Welcome to the hall");

    Press({keys::Right, keys::Right});
    EXPECT_EQ(BlockInfoTexts(level, editor.architectureLabels, 3, 1),
              (std::array<std::string, 7>{"Normal Med", "Wind sound", "", "No Entity", "Column",
                                          "No Message", "No Target"}))
        << "a door shows no object";
    // Builds the whole expected panel from the fixed letters and the seven values. The comparison
    // covers the full rectangle, so text left over from the block shown before is a difference
    // even where the new value is empty.
    const auto lines = [&](const std::array<std::string, 7>& values) {
        std::vector<ExpectedText> texts{LetterAt({478, 282}, "L:"), LetterAt({478, 294}, "S:"),
                                        LetterAt({478, 306}, "O:"), LetterAt({478, 318}, "E:"),
                                        LetterAt({478, 330}, "A:"), LetterAt({478, 344}, "M"),
                                        LetterAt({478, 358}, "R")};
        const int y[] = {277, 289, 301, 313, 325, 339, 353};
        for (std::size_t i = 0; i < values.size(); ++i) {
            texts.push_back(TextAt({487, y[i]}, values[i]));
        }
        return TextDifference(screen, {472, 277, 633, 365}, texts);
    };
    EXPECT_EQ(
        lines({"Normal Med", "Wind sound", "", "No Entity", "Column", "No Message", "No Target"}),
        "");
    EXPECT_EQ(session.Pixel(473, 340), 210) << "the M button is raised";
    Press({keys::Right});
    EXPECT_EQ(lines({"No Light", "No Sound", "Ammo Cells", "", "No Architecture",
                     "Welcome to the hall", "Target: (12,7)"}),
              "")
        << "the end of level shows no entity";
    Press({keys::Right});
    EXPECT_EQ(lines({"No Light", "No Sound", "No objects", "Shambler", "No Architecture",
                     "No Message", "No Target"}),
              "")
        << "a target column without a row is no target";
}

// The row stays blank until its category is chosen for the first time. With an empty list,
// stepping and both page keys have to leave the selection at 1.
TEST_F(ItemPanelTest, ThePlugInRowSaysThereAreNoneAndStaysAtOne) {
    ASSERT_EQ(editor.core.plugins.PluginCount, 0);
    EXPECT_EQ(RowShows(8, ""), "") << "the screen leaves the row empty";
    Press({keys::KeypadPlus});
    EXPECT_EQ(RowShows(8, std::string(NoPluginsLabel)), "");
    Press({keys::KeypadPlus, keys::PageUp, keys::PageDown});
    EXPECT_EQ(editor.panelSelection.SelectionOf(8), 1);
    EXPECT_EQ(RowShows(8, std::string(NoPluginsLabel)), "");
}

// Runs the same fixture with three files on disk. The one that begins with "1" must be left out of
// the list, so the count is two.
struct ItemPanelWithPlugins : ItemPanelTest {
    void WritePlugins() override {
        WriteText(session.Path("arch.plg"), "2\r\nStone arches\r\n");
        WriteText(session.Path("torches.plg"),
                  "2\r\nTorches on the walls of every room, lit at the start\r\n");
        WriteText(session.Path("old.plg"), "1\r\nOf another format\r\n");
    }
};

// The first press makes the category current and shows entry 1, the second steps to entry 2, and
// the third wraps because the list holds two.
TEST_F(ItemPanelWithPlugins, ThePlugInRowStepsThroughTheListWithDescriptions) {
    ASSERT_EQ(editor.core.plugins.PluginCount, 2);
    Press({keys::KeypadPlus});
    EXPECT_EQ(RowShows(8, "Stone arches"), "");
    Press({keys::KeypadPlus});
    EXPECT_EQ(editor.panelSelection.SelectionOf(8), 2);
    const std::string torches = "Torches on the walls of every room, lit at the start";
    editor.graphics.SetTextSize(0);
    EXPECT_EQ(RowShows(8, FittedText(editor.graphics, 140, torches)), "") << "cut to the field";
    Press({keys::KeypadPlus});
    EXPECT_EQ(editor.panelSelection.SelectionOf(8), 1) << "wraps after the last plug-in";
}

}  // namespace
}  // namespace tavrok::test
