// The editing commands driven through the main loop's real wiring with scripted keys: the
// level they leave, the map view and panels they draw, the boxes they ask with.
#include "editor/commands/EditCommands.h"

#include <gtest/gtest.h>

#include <functional>

#include "WiredEditorTest.h"
#include "core/WallShapes.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// Runs editing commands on a level and checks both the data and the picture they leave. A typical
// test fills blocks directly, moves the cursor with Place, draws a starting screen, queues the
// keys a box will read and then presses the command key. A box takes its keys from the platform's
// queue while the command is still running, so answers have to be queued before Press. Level
// fields are compared with expected values, and the framebuffer with a fresh drawing, where an
// empty string means no difference. The table-driven fixtures derive from EditingTest, and
// GoogleTest builds a new fixture object for each case.
struct EditingTest : WiredEditorTest {
    // Call it before the Press that opens the box: the box reads these keys during that Press, and
    // an empty queue there ends in ScriptExhausted.
    void Answer(std::initializer_list<KeyCode> keys) { session.platform.QueueKeys(keys); }
    // Gives a reference into the level's own grid, so a test can seed a block without running a
    // command. Writing a Shape this way does not reclassify the walls around it.
    Block& At(int x, int y) { return *MutableBlockAt(level(), x, y); }
    Level& level() { return editor.core.level; }
    // The level as it now is, drawn on the screen.
    void ShowLevel() {
        // The view goes first and the cursor mark on top, since drawing the view afterwards would
        // cover the mark.
        RedrawView(editor.graphics, level(), editor.map.viewport);
        DrawCursor(editor.graphics, level(), editor.map.viewport, editor.map.CursorColumn,
                   editor.map.CursorRow);
    }
    // Where the map view differs from the whole view drawn afresh from the level, without
    // the cursor mark (an edit redraws the cursor block plainly).
    std::string ViewDiffersFromLevel() {
        ReferenceScreen reference;
        RedrawView(reference.graphics, level(), editor.map.viewport);
        // Returns an empty string when the two agree. It looks at the map view alone, so drawing
        // that strays onto the panels needs a separate check, as in RedrawAround.
        return FirstDifference(*session.framebuffer, *reference.framebuffer, ViewLeft, ViewTop,
                               ViewRight, ViewBottom);
    }
};

// A room of blocks around (20, 20), the drop and delete tests' neighbourhood.
void BuildRoom(Level& level) {
    // Shape 1 merely marks the nine blocks as filled. ClassifyWallShapes then replaces it by a
    // shape that depends on the filled neighbours: (20, 20) has all four and becomes 16.
    for (int y = 19; y <= 21; ++y) {
        for (int x = 19; x <= 21; ++x) MutableBlockAt(level, x, y)->Shape = 1;
    }
    ClassifyWallShapes(level);
}

// --- drop ---

struct DropCase {
    const char* Name;
    // Counted from 1: category 8 is stored in Selections[7].
    int Category;
    // Also counted from 1 for plug-ins: item 1 stands for Entries[0], and the block stores the 1.
    int Item;
    std::function<void(Block&)> Before;  // on the cursor block (20, 20) of the room
    Block After;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure.
// Without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.Name; }

// Starts from a default block with Shape 16 and applies the listed fields in order, so a case
// names just what differs. A listed Shape overrides the 16: {&Block::Shape, 2} yields 2, as the
// door case needs.
Block Expected(std::initializer_list<std::pair<uint8_t Block::*, uint8_t>> fields) {
    Block b;
    b.Shape = 16;  // in the middle of the room
    for (const auto& [field, value] : fields) b.*field = value;
    return b;
}

class Drop : public EditingTest, public ::testing::WithParamInterface<DropCase> {};

// Places the room first, lets the case alter the cursor block, then selects the item and presses
// SPACE. The whole block is compared, so a field the drop should have left alone or cleared shows
// up as well.
TEST_P(Drop, SpaceDropsTheCurrentItemAndRedrawsAroundTheBlock) {
    const DropCase& c = GetParam();
    BuildRoom(level());
    // Runs after BuildRoom has classified the walls, so a Shape set here stays as written until
    // the drop runs.
    c.Before(At(20, 20));
    // One listed plug-in makes item 1 of category 8 droppable; the other categories do not depend
    // on it.
    editor.core.plugins.Entries[0] = "PILLAR.PLG";
    editor.core.plugins.PluginCount = 1;
    editor.panelSelection.CurrentCategory = static_cast<uint8_t>(c.Category);
    editor.panelSelection.Selections[static_cast<std::size_t>(c.Category - 1)] =
        static_cast<uint8_t>(c.Item);
    // Set for all the cases, though just the category 1 rows expect a Variant of 2. The other rows
    // expect the default, which shows that lights, sounds, objects and the like do not take over
    // the variation.
    editor.panelSelection.CurrentVariant = 2;
    Place(20, 20);
    ShowLevel();

    Press({keys::Space});

    EXPECT_EQ(At(20, 20), c.After);
    EXPECT_EQ(ViewDiffersFromLevel(), "");
}

// A callable that changes nothing. An empty std::function would throw std::bad_function_call when
// the test calls Before.
const auto Nothing = [](Block&) {};

INSTANTIATE_TEST_SUITE_P(
    Table, Drop,
    ::testing::Values(
        // The door keeps its Shape through the wall-shape pass; a block type stores the
        // current variation.
        DropCase{"DoorNS", 1, 3, Nothing,
                 Expected({{&Block::Shape, 2}, {&Block::Object, 26}, {&Block::Variant, 2}})},
        DropCase{"NormalBlockOnADoor", 1, 1,
                 [](Block& b) {
                     // Turns the middle block into the door that the DoorNS row produces. Dropping
                     // item 1 on it has to clear Object 26 and bring Shape back from 2 to 16,
                     // because the four neighbours are still filled.
                     b.Shape = 2;
                     b.Object = 26;
                 },
                 Expected({{&Block::Variant, 2}})},
        DropCase{"EndLevel", 1, 13, Nothing,
                 Expected({{&Block::Entity, 16}, {&Block::Variant, 2}})},
        DropCase{"Light", 2, 9, Nothing, Expected({{&Block::Light, 9}})},
        DropCase{"Sound", 3, 6, Nothing, Expected({{&Block::Sound, 6}})},
        DropCase{"ObjectOnATeleporter", 4, 17, [](Block& b) { b.Object = 31; },
                 Expected({{&Block::Object, 17}})},
        DropCase{"EntityOnTheEndOfLevel", 5, 1, [](Block& b) { b.Entity = 16; },
                 Expected({{&Block::Entity, 1}})},
        DropCase{"Architecture", 6, 7, Nothing, Expected({{&Block::Architecture, 7}})},
        DropCase{"Baddie", 7, 2, Nothing, Expected({{&Block::Baddie, 2}})},
        DropCase{"Plugin", 8, 1, Nothing, Expected({{&Block::Plugin, 1}})}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// The block would name a plug-in file that is not there.
TEST_F(EditingTest, NoPlugInIsDroppedBeyondTheList) {
    // Category 8 is chosen while no plug-in has been listed, so SPACE has nothing to drop.
    BuildRoom(level());
    editor.panelSelection.CurrentCategory = 8;
    Place(20, 20);
    // Both snapshots are taken after Place, so the cursor's own move does not count as a change.
    // The picture is compared over the full 640 by 480 screen, panels included.
    const Level before = level();
    const Framebuffer screen = *session.framebuffer;
    Press({keys::Space});
    EXPECT_EQ(level(), before);
    EXPECT_EQ(FirstDifference(screen, *session.framebuffer, 0, 0, 639, 479), "");
}

// (22, 20) touches the room just at (21, 20), its west neighbour, and gets 14. (21, 20) already
// had filled blocks to the north, south and west; the new one to the east completes the four and
// makes it 16. A drop therefore has to reclassify and redraw the neighbours as well as the block
// itself.
TEST_F(EditingTest, ABlockDroppedBesideARoomGivesItsNeighbourAWallLess) {
    BuildRoom(level());
    Place(22, 20);
    ShowLevel();
    Press({keys::Space});  // "Normal Block", the first item
    EXPECT_EQ(At(22, 20).Shape, 14) << "west neighbour only";
    EXPECT_EQ(At(21, 20).Shape, 16) << "the room's east block now opens east";
    EXPECT_EQ(ViewDiffersFromLevel(), "");
}

// --- progressive delete ---

struct LayerCase {
    const char* Name;
    // Separate key presses on the same block, counted from the fully loaded state.
    int Presses;
    Block After;
};
std::ostream& operator<<(std::ostream& os, const LayerCase& c) { return os << c.Name; }

class DeleteLayers : public EditingTest, public ::testing::WithParamInterface<LayerCase> {};

// Seeds fields from several layers at once, so that the order of removal shows. Press 1 takes
// Plugin, press 2 Entity and Object together, press 3 Light and Baddie together, press 4 the
// Shape; press 5 finds an empty block and must leave it as it is.
TEST_P(DeleteLayers, BackspaceTakesOneLayerPerPress) {
    const LayerCase& c = GetParam();
    BuildRoom(level());
    Block& b = At(20, 20);
    b.Plugin = 1;
    b.Entity = 5;
    b.Object = 3;
    b.Light = 2;
    b.Baddie = 1;
    Place(20, 20);
    ShowLevel();
    for (int i = 0; i < c.Presses; ++i) Press({keys::Backspace});
    EXPECT_EQ(At(20, 20), c.After);
    EXPECT_EQ(ViewDiffersFromLevel(), "");
}

// The last two rows have to name Shape 0 because Expected starts from 16. After three presses the
// bare room block is left, hence the empty list there.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteLayers,
    ::testing::Values(LayerCase{"PlugIn", 1,
                                Expected({{&Block::Entity, 5},
                                          {&Block::Object, 3},
                                          {&Block::Light, 2},
                                          {&Block::Baddie, 1}})},
                      LayerCase{"MonsterAndItem", 2,
                                Expected({{&Block::Light, 2}, {&Block::Baddie, 1}})},
                      LayerCase{"LightAndTrap", 3, Expected({})},
                      LayerCase{"Shape", 4, Expected({{&Block::Shape, 0}})},
                      LayerCase{"NothingLeft", 5, Expected({{&Block::Shape, 0}})}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// --- clear block and "redraw around the block" ---

struct EdgeCase {
    const char* Name;
    int Zoom;
    // The first column in view, not the cursor's. At zoom 2 with origin 5, the cursor at column 5
    // has its west neighbour 4 outside the view, and at column 44 its east neighbour 45.
    int OriginColumn;
    int OriginRow;
    int Column;
    int Row;
};
std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.Name; }

class RedrawAround : public EditingTest, public ::testing::WithParamInterface<EdgeCase> {};

// Every block a room, so that clearing one changes the walls of all four neighbours: those
// inside the view must be drawn again, those outside it must not be drawn at all.
TEST_P(RedrawAround, DelDrawsOnlyTheNeighboursInsideTheView) {
    const EdgeCase& c = GetParam();
    // Filling the grid before classifying gives a block away from the grid's border Shape 16, so
    // emptying one block takes a wall opening from each neighbour it has.
    for (Block& b : level().Grid) b.Shape = 1;
    ClassifyWallShapes(level());
    editor.map.viewport.SetZoom(c.Zoom);
    editor.map.viewport.OriginColumn = static_cast<int16_t>(c.OriginColumn);
    editor.map.viewport.OriginRow = static_cast<int16_t>(c.OriginRow);
    Place(c.Column, c.Row);
    // Place may scroll to keep the cursor visible. A scrolled view would move the block off the
    // edge the case is about, so the test stops here rather than pass for the wrong reason.
    ASSERT_EQ(editor.map.viewport.OriginColumn, c.OriginColumn) << "the view did not scroll";
    ASSERT_EQ(editor.map.viewport.OriginRow, c.OriginRow);
    ShowLevel();
    // Taken after ShowLevel, so whatever differs later was drawn by the Delete press.
    const Framebuffer before = *session.framebuffer;

    Press({keys::Delete});

    EXPECT_EQ(At(c.Column, c.Row).Shape, 0);
    EXPECT_EQ(ViewDiffersFromLevel(), "");
    int outside = 0;
    // Counts changed pixels outside the view rectangle, bounds inclusive. A neighbour drawn past
    // the edge would land on the frame or a panel, where ViewDiffersFromLevel does not look.
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const bool inView = x >= ViewLeft && x <= ViewRight && y >= ViewTop && y <= ViewBottom;
            outside += !inView && session.Pixel(x, y) != before.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels drawn outside the map view";
}

INSTANTIATE_TEST_SUITE_P(
    Table, RedrawAround,
    ::testing::Values(EdgeCase{"WestEdge", 2, 5, 5, 5, 20}, EdgeCase{"NorthEdge", 2, 5, 5, 20, 5},
                      EdgeCase{"EastEdge", 2, 5, 5, 44, 20}, EdgeCase{"SouthEdge", 2, 5, 5, 20, 44},
                      EdgeCase{"NorthWestCornerOfTheGrid", 3, 1, 1, 1, 1},
                      EdgeCase{"SouthEastCornerAtTheClosestZoom", 4, 35, 35, 50, 50},
                      EdgeCase{"Inside", 1, 1, 1, 25, 25}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// The target is set through the real commands: R on (21, 21), then ENTER on (20, 20). The
// coordinates are held by the block that targets and the IsTarget mark by the block targeted, so
// deleting the latter clears the mark and leaves the coordinates.
TEST_F(EditingTest, DelEmptiesTheBlockButTheBlockThatTargetedItKeepsItsTarget) {
    BuildRoom(level());
    Block& b = At(20, 20);
    b.Object = 33;
    b.Angle = 4;
    b.Variant = 3;
    AddMessage(level(), 20, 20, 2, "press me");
    Place(21, 21);
    Answer({CharKey('x')});  // the "Set Target" box
    Press({CharKey('r')});
    Place(20, 20);
    Press({keys::Enter});
    ASSERT_EQ(At(20, 20).IsTarget, 1);

    Press({keys::Delete});

    // Equal to a default block except for Angle, which Delete leaves at 4. Object, Variant, Shape
    // and the target mark all go back to their defaults.
    Block expected;
    expected.Angle = 4;
    EXPECT_EQ(At(20, 20), expected);
    EXPECT_EQ(FindMessage(level(), 20, 20), "");
    // The count starts at 1 with no message stored, because the messages occupy slots 1 to
    // MessageCount - 1. A value of 1 thus means the list is empty again.
    EXPECT_EQ(level().Messages.MessageCount, 1);
    EXPECT_EQ(At(21, 21).TargetX, 20);
    EXPECT_EQ(At(21, 21).TargetY, 20);
}

// --- new map ---

struct NewMapCase {
    const char* Name;
    KeyCode Key;
    // Keys for the confirmation box; empty for the command that asks nothing.
    std::vector<KeyCode> Answer;
    // When false, the level must equal the copy taken before the key, messages and names included.
    bool Clears;
};
std::ostream& operator<<(std::ostream& os, const NewMapCase& c) { return os << c.Name; }

class NewMap : public EditingTest, public ::testing::WithParamInterface<NewMapCase> {};

// Gives the level names, a style and a message that differ from a new map's, so that clearing them
// can be seen. Style is the exception: it is expected to survive as 2.
TEST_P(NewMap, ClearsTheLevelWhenConfirmed) {
    const NewMapCase& c = GetParam();
    BuildRoom(level());
    level().LevelName = "Castle";
    level().NextMap = "e1m2";
    level().Style = 2;
    AddMessage(level(), 20, 20, 1, "hello");
    MarkLevelSaved(editor);  // as opened: no unsaved changes to ask about
    Place(20, 20);
    ShowLevelHeader(editor);
    ShowLevel();
    const Level before = level();
    for (KeyCode key : c.Answer) session.platform.QueueKey(key);
    session.platform.QueueKey(CharKey('q'));  // a key no box may take

    Press({c.Key});

    // Just the trailing q may be left. None left would mean that a further box took it, as with a
    // question after Ctrl+F1; two would mean that the answer was not read.
    EXPECT_EQ(session.platform.PendingKeys(), 1u);
    if (!c.Clears) {
        EXPECT_EQ(level(), before);
        return;
    }
    // Built with the editor's own helpers instead of a bare Level, so that the empty grid and
    // message list match what the command should leave.
    Level expected(EditorMessageSlots);
    ClearGrid(expected);
    ResetMessages(expected);
    expected.LevelName = "NoName !";
    expected.NextMap = "Start";
    expected.Style = 2;
    EXPECT_EQ(level(), expected);
    EXPECT_EQ(editor.map.CursorColumn, 20) << "the cursor stays";
    ReferenceScreen reference;
    // Starting from the session's own pixels limits the comparison to what is redrawn next: the
    // header, the view and the cursor. The rest of the screen equals itself.
    reference.graphics.Screen().Pixels = session.framebuffer->Pixels;
    Editor shown(reference.platform, reference.graphics);
    shown.core.level = expected;
    // The second editor needs the session's styles as well as the level, since its header is drawn
    // from its own core.
    shown.core.styles = editor.core.styles;
    ShowLevelHeader(shown);
    RedrawView(reference.graphics, expected, editor.map.viewport);
    DrawCursor(reference.graphics, expected, editor.map.viewport, 20, 20);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 0, 0, 639, 479), "")
        << "the view, the cursor and the panel's \"NoName !\" and \"Start\"";
}

INSTANTIATE_TEST_SUITE_P(Table, NewMap,
                         ::testing::Values(NewMapCase{"F1Yes", keys::F1, {CharKey('y')}, true},
                                           NewMapCase{"F1Enter", keys::F1, {keys::Enter}, true},
                                           NewMapCase{"F1No", keys::F1, {CharKey('n')}, false},
                                           NewMapCase{"F1Esc", keys::F1, {keys::Esc}, false},
                                           NewMapCase{"CtrlF1AsksNothing", keys::CtrlF1, {}, true}),
                         [](const auto& param_info) { return std::string(param_info.param.Name); });

// --- targeting ---

TEST_F(EditingTest, TargetingTheSameBlockMakesItTargetItself) {
    Place(12, 7);
    Answer({keys::Enter});  // the "Set Target" box
    Press({CharKey('R')});
    EXPECT_TRUE(editor.targeting.On);
    EXPECT_FALSE(TipsRun(editor)) << "no tip may overwrite the status bar";
    EXPECT_EQ(StatusIs("Go on the block to target and press ENTER..."), "");
    const Framebuffer view = *session.framebuffer;

    // The message stands on the status bar just during the 500 ms wait and is gone when Press
    // returns, so it is read from inside the delay callback. The starting text makes the check
    // fail if no such wait happens; a match turns it into an empty string.
    std::string statusDuringWait = "not shown";
    session.platform.OnDelay = [&](uint32_t delay_ms) {
        if (delay_ms == 500) statusDuringWait = StatusIs("Target Setted");
    };
    Press({keys::Enter});

    EXPECT_EQ(At(12, 7).TargetX, 12);
    EXPECT_EQ(At(12, 7).TargetY, 7);
    EXPECT_EQ(At(12, 7).IsTarget, 1);
    EXPECT_EQ(statusDuringWait, "");
    EXPECT_EQ(StatusIs(""), "");
    EXPECT_FALSE(editor.targeting.On);
    EXPECT_TRUE(TipsRun(editor));
    EXPECT_EQ(FirstDifference(view, *session.framebuffer, ViewLeft, ViewTop, ViewRight, ViewBottom),
              "")
        << "targets have no picture of their own";
}

TEST_F(EditingTest, EnterWithoutRDoesNothing) {
    Place(3, 3);
    const Level before = level();
    const Framebuffer screen = *session.framebuffer;
    // Drops what Place recorded, so that an empty event list afterwards proves ENTER neither
    // waited nor did anything else the platform records.
    session.platform.ClearEvents();
    Press({keys::Enter});
    EXPECT_EQ(level(), before);
    EXPECT_EQ(FirstDifference(screen, *session.framebuffer, 0, 0, 639, 479), "");
    EXPECT_TRUE(session.platform.Events().empty()) << "no wait";
}

// The second R replaces the remembered block (19, 19) by (21, 19), and ENTER at (21, 21) writes
// 21, 21 into the latter alone. The two BACKSPACE presses in between must not end targeting or
// restart the tips.
TEST_F(EditingTest, ASecondRStartsOverAndOtherCommandsStayAvailable) {
    BuildRoom(level());
    Place(19, 19);
    Answer({CharKey('x')});
    Press({CharKey('r')});
    Place(21, 19);
    Answer({CharKey('x')});
    Press({CharKey('r')});
    Place(21, 21);
    Press({keys::Backspace, keys::Backspace});  // editing goes on meanwhile
    EXPECT_TRUE(editor.targeting.On);
    EXPECT_FALSE(TipsRun(editor));
    Press({keys::Enter});
    EXPECT_EQ(At(19, 19).TargetX, 0) << "the first R was given up";
    EXPECT_EQ(At(21, 19).TargetX, 21);
    EXPECT_EQ(At(21, 19).TargetY, 21);
    EXPECT_EQ(At(21, 21).IsTarget, 1);
    EXPECT_TRUE(TipsRun(editor));
}

// The assistant's switch and its icon agree after any order of F9 and targeting: the tips run
// after the target is set exactly when the icon says they are on.
TEST_F(EditingTest, TheIconAndTheTipsAgreeAfterAnyOrderOfF9AndTargeting) {
    struct Case {
        const char* Name;
        std::vector<KeyCode> Keys;  // R is answered, ENTER sets the target
        bool TipsOn;
    };
    // The expected result follows the number of F9 presses: one leaves the tips off, two leave
    // them on, wherever R falls among them.
    for (const Case& c : {
             Case{"F9 before R", {keys::F9, CharKey('r'), keys::Enter}, false},
             Case{"F9 while choosing", {CharKey('r'), keys::F9, keys::Enter}, false},
             Case{"F9 twice while choosing", {CharKey('r'), keys::F9, keys::F9, keys::Enter}, true},
             Case{"F9, R, F9", {keys::F9, CharKey('r'), keys::F9, keys::Enter}, true},
         }) {
        SCOPED_TRACE(c.Name);
        // The cases share one editor, so the switch is put back on before each.
        editor.tipTimer.On = true;
        for (const KeyCode key : c.Keys) {
            // The box opened by R waits for a key, which has to be in the queue before R is
            // pressed.
            if (key == CharKey('r')) Answer({CharKey('x')});
            Press({key});
        }
        EXPECT_FALSE(editor.targeting.On);
        EXPECT_EQ(TipsRun(editor), c.TipsOn);
        EXPECT_EQ(editor.tipTimer.On, c.TipsOn) << "the icon shows the switch";
    }
}

// --- block messages ---

struct MessageCase {
    const char* Name;
    const char* Old;  // nullptr: the block has no message
    std::string Typed;
    KeyCode Ends;                // ENTER or ESC
    std::vector<KeyCode> Style;  // typed in the style box
    const char* Text;            // the block's message afterwards, nullptr for none
    // Compared just when Text is set; the removal rows carry 0 as a filler.
    uint8_t StyleAfter;
};
std::ostream& operator<<(std::ostream& os, const MessageCase& c) { return os << c.Name; }

class BlockMessage : public EditingTest, public ::testing::WithParamInterface<MessageCase> {};

// Stores a message on either side of the block's own, so the list reads before, old, after.
// Removing or replacing the middle entry must leave both neighbours intact, which shows that the
// list is neither cut short nor shifted wrongly.
TEST_P(BlockMessage, MKeepsOneMessagePerBlock) {
    const MessageCase& c = GetParam();
    BuildRoom(level());
    AddMessage(level(), 1, 1, 1, "before");
    if (c.Old) AddMessage(level(), 20, 20, 1, c.Old);
    AddMessage(level(), 2, 2, 1, "after");
    Place(20, 20);
    ShowLevel();
    // The field opens with the old text in it, so that text is rubbed out first: three BACKSPACE
    // keys for "old". Without them the typed text would not replace it.
    if (c.Old) {
        for (std::size_t i = 0; i < std::string_view(c.Old).size(); ++i) {
            session.platform.QueueKey(keys::Backspace);
        }
    }
    session.platform.QueueText(c.Typed);
    session.platform.QueueKey(c.Ends);
    // The style is typed a moment later: the text field drops a key typed at once after it.
    const uint64_t later_ms = session.platform.TicksMs() + 60000;
    for (KeyCode key : c.Style) session.platform.QueueKey(key, later_ms);

    Press({CharKey('m')});

    // An empty queue shows that the style box read past the keys it refuses. A box closed by the
    // first ENTER would have left the others waiting. For an empty text no style is queued, so a
    // style box there would run out of keys and throw.
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
    // Looks through the slots themselves, because FindMessage would not reveal a second entry for
    // the same block. Slot 0 is skipped: messages start at 1.
    int onBlock = 0;
    for (int i = 1; i < level().Messages.MessageCount; ++i) {
        const MessageEntry& entry = level().Messages.Slot(i);
        onBlock += entry.Column == 20 && entry.Row == 20 ? 1 : 0;
    }
    EXPECT_EQ(onBlock, c.Text ? 1 : 0);
    EXPECT_EQ(FindMessage(level(), 20, 20), c.Text ? c.Text : "");
    if (c.Text) {
        EXPECT_EQ(FindMessageStyle(level(), 20, 20), c.StyleAfter);
    }
    EXPECT_EQ(FindMessage(level(), 1, 1), "before");
    EXPECT_EQ(FindMessage(level(), 2, 2), "after");
    ReferenceScreen reference;
    RedrawView(reference.graphics, level(), editor.map.viewport);
    DrawCursor(reference.graphics, level(), editor.map.viewport, 20, 20);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, ViewLeft, ViewTop,
                              ViewRight, ViewBottom),
              "")
        << "the message mark follows the message";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockMessage,
    ::testing::Values(
        MessageCase{"New", nullptr, "Hi!", keys::Enter, {CharKey('2')}, "Hi!", 2},
        MessageCase{"Replaced", "old", "new", keys::Enter, {CharKey('3')}, "new", 3},
        // ESC gives the old text back (the rubbed-out text and all), which is stored again
        // with the style chosen now.
        MessageCase{"EscKeepsTheText", "old", "typed", keys::Esc, {CharKey('2')}, "old", 2},
        // The style box has no default and no cancel: only 1, 2 or 3 closes it.
        MessageCase{"OnlyADigitChoosesTheStyle",
                    nullptr,
                    "x",
                    keys::Enter,
                    {keys::Enter, keys::Esc, CharKey('4'), CharKey('1')},
                    "x",
                    1},
        MessageCase{"EmptyTextRemoves", "old", "", keys::Enter, {}, nullptr, 0},
        MessageCase{"EmptyTextOnABlockWithout", nullptr, "", keys::Enter, {}, nullptr, 0}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// --- angle ---

struct AngleCase {
    const char* Name;
    KeyCode Key;
    std::vector<KeyCode> Answer;
    uint8_t Angle;
};
std::ostream& operator<<(std::ostream& os, const AngleCase& c) { return os << c.Name; }

class Angle : public EditingTest, public ::testing::WithParamInterface<AngleCase> {};

// The dialog is drawn over the screen while it asks, so an unchanged picture also means that the
// covered pixels were put back.
TEST_P(Angle, GStoresTheChosenFacing) {
    const AngleCase& c = GetParam();
    BuildRoom(level());
    Place(20, 20);
    const Framebuffer screen = *session.framebuffer;
    for (KeyCode key : c.Answer) session.platform.QueueKey(key);
    Press({c.Key});
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
    EXPECT_EQ(At(20, 20).Angle, c.Angle);
    EXPECT_EQ(FirstDifference(screen, *session.framebuffer, 0, 0, 639, 479), "")
        << "nothing is redrawn";
}

// In the last row ENTER, ESC and 5 must be passed over before 3 stores 3. Both letter cases of the
// command key appear in the table.
INSTANTIATE_TEST_SUITE_P(Table, Angle,
                         ::testing::Values(AngleCase{"North", CharKey('g'), {CharKey('1')}, 1},
                                           AngleCase{"East", CharKey('G'), {CharKey('2')}, 2},
                                           AngleCase{"South", CharKey('g'), {CharKey('3')}, 3},
                                           AngleCase{"West", CharKey('g'), {CharKey('4')}, 4},
                                           AngleCase{
                                               "NoDefaultNoCancel",
                                               CharKey('g'),
                                               {keys::Enter, keys::Esc, CharKey('5'), CharKey('3')},
                                               3}),
                         [](const auto& param_info) { return std::string(param_info.param.Name); });

// --- the texts of the boxes and panels ---

struct BoxCase {
    const char* Name;
    // The first key is the command itself, given to Press; the others are queued for the boxes it
    // opens.
    std::vector<KeyCode> Keys;  // the last one waits in its box
    std::function<void(Widgets&)> Draw;
    // Inclusive corners. Anything drawn outside them is not compared, so Draw may leave it out.
    int X1, Y1, X2, Y2;  // the region that shows the texts
};
std::ostream& operator<<(std::ostream& os, const BoxCase& c) { return os << c.Name; }

class BoxTexts : public EditingTest, public ::testing::WithParamInterface<BoxCase> {};

// The editor waits in the box; the box on the screen is the one the widget draws with these
// texts.
TEST_P(BoxTexts, AreTheCommandsOwn) {
    const BoxCase& c = GetParam();
    ReferenceScreen reference;
    reference.graphics.Screen().Pixels = session.framebuffer->Pixels;
    // No key is queued on the reference, so the widget draws itself and then throws when it wants
    // one. That leaves the box open on the reference screen.
    EXPECT_THROW(c.Draw(reference.widgets), ScriptExhausted);
    const std::vector<KeyCode> queued(c.Keys.begin() + 1, c.Keys.end());
    for (KeyCode key : queued) session.platform.QueueKey(key);
    // The same happens in the editor once the queued keys are used up: for MessageStyle, m opens
    // the text field, a and ENTER finish it, and the style box finds nothing to read. Both screens
    // are then compared with their boxes still open.
    EXPECT_THROW(Press({c.Keys.front()}), ScriptExhausted);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, c.X1, c.Y1, c.X2, c.Y2),
              "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoxTexts,
    ::testing::Values(BoxCase{"ClearMap",
                              {keys::F1},
                              [](Widgets& w) {
                                  w.DialogBox("Yes", "No", "", "", "Clear Map ?", 1, 1);
                              },
                              195,
                              200,
                              445,
                              290},
                      BoxCase{"SetTarget",
                              {CharKey('r')},
                              [](Widgets& w) {
                                  w.PressButton("R", 473, 354);
                                  w.InfoBox("Set Target", "", "Go on the block that",
                                            "will be the current block's", "target and press ENTER",
                                            "");
                              },
                              185,
                              190,
                              455,
                              290},
                      BoxCase{"EnterMessage",
                              {CharKey('m')},
                              [](Widgets& w) {
                                  // The pressed button belongs to the compared region, which
                                  // begins at its corner (473, 340).
                                  w.PressButton("M", 473, 340);
                                  w.ShowNotice("*Enter a blank to remove*", "", "Enter Messsage:");
                                  // The notice does not wait for a key; the text field does, and
                                  // so is the step that throws.
                                  w.EditText("", 64, 23);
                              },
                              473,
                              340,
                              630,
                              466},
                      BoxCase{"MessageStyle",
                              {CharKey('m'), CharKey('a'), keys::Enter},
                              [](Widgets& w) {
                                  // Neither the pressed M button nor the notice is drawn here,
                                  // since the region ends at x 445, left of both.
                                  w.DialogBox("1-Normal", "2-Stress", "3-Only Once", "",
                                              "Choose Style of Message", 0, 0);
                              },
                              195,
                              200,
                              445,
                              290},
                      BoxCase{"Angle",
                              {CharKey('g')},
                              [](Widgets& w) {
                                  w.DialogBox("1-North", "2-East", "3-South", "4-West",
                                              "Choose Objects & Others Angle", 0, 0);
                              },
                              195,
                              200,
                              445,
                              290}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

}  // namespace
}  // namespace tavrok::test
