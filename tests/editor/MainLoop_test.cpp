/*
 * Runs the editor's loop pass by pass on scripted keys and compares the state it leaves: cursor,
 * viewport, status text, pixels and the hooks that were called. Press feeds keys through passes,
 * RunPass is called directly where its result tells whether the session goes on, and RunMainLoop
 * is used where simulated time has to go by. Keys that a command will wait for are queued on the
 * platform before the command's own key, because the wait happens inside the same pass. Cursor
 * tests set the origin first and then use Place, which may itself scroll the view before the key
 * under test arrives.
 */
#include "editor/MainLoop.h"

#include <gtest/gtest.h>

#include "WiredEditorTest.h"
#include "editor/EditorMain.h"
#include "editor/panels/ImageFile.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// A short name for the editor's own hooks, so that replacing one here takes effect in the running
// loop.
struct MainLoopTest : WiredEditorTest {
    EditorHooks& hooks = editor.hooks;
};

// Start position, key, and the cursor and view origin expected after it.
struct CursorCase {
    const char* Name;
    int Column;
    int Row;
    KeyCode Key;
    int ExpectedColumn;
    int ExpectedRow;
    int OriginColumn;  // at zoom 2, from origin (11, 11)
    int OriginRow;
};
// gtest uses this to print a failing parameter by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const CursorCase& c) { return os << c.Name; }

// Deriving from both gives the parameterised test the MainLoopTest fixture, which a plain
// TestWithParam would not.
class CursorKeys : public MainLoopTest, public ::testing::WithParamInterface<CursorCase> {};

// The drawn position is checked beside the logical one: if the two differed, the next move would
// erase the cursor at the wrong block.
TEST_P(CursorKeys, MoveClampAndScroll) {
    const CursorCase& c = GetParam();
    editor.map.viewport.OriginColumn = 11;
    editor.map.viewport.OriginRow = 11;
    Place(c.Column, c.Row);
    Press({c.Key});
    EXPECT_EQ(editor.map.CursorColumn, c.ExpectedColumn);
    EXPECT_EQ(editor.map.CursorRow, c.ExpectedRow);
    EXPECT_EQ(editor.map.viewport.OriginColumn, c.OriginColumn);
    EXPECT_EQ(editor.map.viewport.OriginRow, c.OriginRow);
    EXPECT_EQ(editor.map.DrawnCursorColumn, c.ExpectedColumn);
    EXPECT_EQ(editor.map.DrawnCursorRow, c.ExpectedRow);
}

// Zoom 2 shows 40 blocks, so origin 11 shows 11 to 50 and a cursor at 50 needs no scrolling. Left
// from column 11 goes to 10 and pulls the origin to 10. In the row 1 case the origin row is
// already 1 before the key, because Place brought the cursor into view.
INSTANTIATE_TEST_SUITE_P(
    Table, CursorKeys,
    ::testing::Values(
        CursorCase{"Right", 20, 20, keys::Right, 21, 20, 11, 11},
        CursorCase{"Left", 20, 20, keys::Left, 19, 20, 11, 11},
        CursorCase{"UpDecreasesTheRow", 20, 20, keys::Up, 20, 19, 11, 11},
        CursorCase{"Down", 20, 20, keys::Down, 20, 21, 11, 11},
        CursorCase{"RightStopsAt50", 50, 20, keys::Right, 50, 20, 11, 11},
        CursorCase{"UpStopsAtRow1", 20, 1, keys::Up, 20, 1, 11, 1},
        CursorCase{"LeftFromTheEastEdge", 50, 20, keys::Left, 49, 20, 11, 11},
        CursorCase{"EastOfTheViewBecomesItsLastBlock", 50, 30, keys::Right, 50, 30, 11, 11},
        CursorCase{"WestOfTheViewBecomesItsFirstBlock", 11, 30, keys::Left, 10, 30, 10, 11},
        CursorCase{"SouthOfTheView", 30, 50, keys::Down, 30, 50, 11, 11}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

// Origin 1 shows columns 1 to 40. Column 41 needs 2 to 41, so the origin moves by one and the view
// is not centred on the cursor.
TEST_F(MainLoopTest, OneStepPastTheEastEdgeScrollsExactlyOneColumn) {
    editor.map.viewport.OriginColumn = 1;
    Place(40, 5);  // the last visible column at zoom 2
    EXPECT_EQ(editor.map.viewport.OriginColumn, 1);
    Press({keys::Right});
    EXPECT_EQ(editor.map.CursorColumn, 41);
    EXPECT_EQ(editor.map.viewport.OriginColumn, 2);
}

// Place alone is enough here: column 3 lies left of origin 11, and the cursor becomes the first
// visible column.
TEST_F(MainLoopTest, AJumpWestOfTheViewPutsTheOriginOnTheCursor) {
    editor.map.viewport.OriginColumn = 11;
    Place(3, 5);
    EXPECT_EQ(editor.map.viewport.OriginColumn, 3);
}

// The hook is replaced by a counter, so the block info has to be asked for once, with the new
// position.
TEST_F(MainLoopTest, ACursorMoveRedrawsTheOldAndNewBlocks) {
    int infoShown = 0;
    hooks.ShowBlockInfo = [&](int column, int row) {
        ++infoShown;
        EXPECT_EQ(column, 2);
        EXPECT_EQ(row, 1);
    };
    Press({keys::Right});
    EXPECT_EQ(infoShown, 1);
    // The reference view is drawn from nothing with the cursor at (2, 1). Equality over the whole
    // view shows that the circle at the old block is gone, not just that a new one has appeared.
    ReferenceScreen reference;
    RedrawView(reference.graphics, editor.core.level, editor.map.viewport);
    DrawCursor(reference.graphics, editor.core.level, editor.map.viewport, 2, 1);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 15, 30, 414, 429), "");
    // In row 1 the cursor cannot go further up, so neither this key nor the empty pass may ask for
    // the info again.
    Press({keys::Up, 0});
    EXPECT_EQ(infoShown, 1) << "nothing moved, nothing redrawn";
}

// The editor starts at zoom 2, so four presses go through 3, 4 and 1 and come back to 2.
TEST_F(MainLoopTest, ZoomCyclesWithItsStatusText) {
    const int expected[] = {3, 4, 1, 2};
    for (int zoom : expected) {
        Press({CharKey('z')});
        EXPECT_EQ(editor.map.viewport.Zoom, zoom);
        EXPECT_EQ(StatusIs("Zoom Level set to " + std::to_string(zoom)), "");
    }
    Press({CharKey('Z')});
    EXPECT_EQ(editor.map.viewport.Zoom, 3);
}

// The origin wants to be the cursor but has to keep the view inside 50 blocks. Zoom 4 shows 16, so
// a cursor at 50 gives origin 35 (35 to 50). On the way to zoom 2, column 20 is held back to 11
// while row 10 can be taken as it is.
TEST_F(MainLoopTest, ZoomPutsTheCursorTopLeftWhereTheGridAllows) {
    Place(50, 50);  // scrolls the zoom 2 view to (11, 11)
    // Set directly, without the key, so the next press is the first one to choose a new origin.
    editor.map.viewport.SetZoom(3);
    Press({CharKey('z')});
    EXPECT_EQ(editor.map.viewport.Zoom, 4);
    EXPECT_EQ(editor.map.viewport.OriginColumn, 35);
    EXPECT_EQ(editor.map.viewport.OriginRow, 35);
    Press({CharKey('z')});
    EXPECT_EQ(editor.map.viewport.Zoom, 1);
    EXPECT_EQ(editor.map.viewport.OriginColumn, 1) << "zoom 1 always has the origin (1, 1)";
    EXPECT_EQ(editor.map.viewport.OriginRow, 1);
    Place(20, 10);
    Press({CharKey('z')});
    EXPECT_EQ(editor.map.viewport.OriginColumn, 11);
    EXPECT_EQ(editor.map.viewport.OriginRow, 10);
}

TEST_F(MainLoopTest, F9SwitchesTheAssistantAndItsIcon) {
    // Compares the icon file with the screen byte by byte. ImagePositionOf counts columns and rows
    // from 1, hence the - 1 on both coordinates.
    const auto iconIs = [&](std::string_view name) {
        const std::vector<uint8_t> icon = ReadBytes(BuildDataFile(name));
        for (std::size_t i = 0; i < ImageBytes && i < icon.size(); ++i) {
            const ImagePosition at = ImagePositionOf(i);
            if (session.Pixel(layout::AssistantIcon.X + at.Column - 1,
                              layout::AssistantIcon.Y + at.Row - 1) != icon[i])
                return false;
        }
        return true;
    };
    // If both files held the same bytes, the checks below could not tell on from off. It also
    // fails when both read as empty, which iconIs would accept.
    ASSERT_NE(ReadBytes(BuildDataFile(IconOnFileName)), ReadBytes(BuildDataFile(IconOffFileName)));
    EXPECT_TRUE(iconIs(IconOnFileName));
    Press({keys::F9});
    EXPECT_FALSE(editor.tipTimer.On);
    EXPECT_TRUE(iconIs(IconOffFileName));
    Press({keys::F9});
    EXPECT_TRUE(editor.tipTimer.On);
    EXPECT_TRUE(iconIs(IconOnFileName));
}

// The two modes differ in both factors, and the second press has to bring both back together with
// the other status text.
TEST_F(MainLoopTest, CtrlMSwitchesTheMouseMode) {
    Press({keys::CtrlM});
    EXPECT_EQ(editor.mouse.MouseFactorX, 8);
    EXPECT_EQ(editor.mouse.MouseFactorY, 10);
    EXPECT_EQ(StatusIs("Setting Win95 Mouse Mode :("), "");
    Press({keys::CtrlM});
    EXPECT_EQ(editor.mouse.MouseFactorX, 3);
    EXPECT_EQ(editor.mouse.MouseFactorY, 3);
    EXPECT_EQ(StatusIs("Setting DOS Mouse Mode :/"), "");
}

// The three probes are 11 pixels apart, at x = 430, 441 and 452 for variants 1, 2 and 3. Colour
// 212 is a sunken button and 210 a raised one, so the checks also see that another button is not
// left pressed.
TEST_F(MainLoopTest, DigitsChooseTheVariant) {
    Press({CharKey('3')});
    EXPECT_EQ(editor.panelSelection.CurrentVariant, 3);
    EXPECT_EQ(session.Pixel(452, 105), 212);
    EXPECT_EQ(session.Pixel(430, 105), 210);
    Press({CharKey('2')});
    EXPECT_EQ(editor.panelSelection.CurrentVariant, 2);
    EXPECT_EQ(session.Pixel(441, 105), 212);
}

// The whole screen is compared, so a stray status text or button animation would show up too.
TEST_F(MainLoopTest, KeysWithoutAnActionChangeNothing) {
    const Framebuffer before = *session.framebuffer;
    Press({keys::F6, keys::F7, CharKey('q'), CharKey('Q'), keys::F11, keys::Home, keys::Tab});
    EXPECT_EQ(FirstDifference(before, *session.framebuffer, 0, 0, 639, 479), "");
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

// The key is queued first because the command waits for it before it returns. Redrawing the normal
// view over the result must change nothing, which shows that the command had already restored it.
TEST_F(MainLoopTest, CtrlRShowsTheTargetViewUntilAKey) {
    session.platform.QueueKey(CharKey('x'));
    Press({keys::CtrlR});
    EXPECT_EQ(session.platform.PendingKeys(), 0u) << "the target view waits for a key";
    const Framebuffer after = *session.framebuffer;
    RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
    EXPECT_EQ(FirstDifference(after, *session.framebuffer, 15, 30, 414, 429), "")
        << "and gives the normal view back afterwards";
}

// The string records the order of the calls. Right moves the cursor first and the info follows;
// with F8 the cursor set by hand is followed first, and the command comes after that.
TEST_F(MainLoopTest, ACursorCommandRunsBeforeTheCursorIsFollowedAnyOtherAfter) {
    std::string order;
    hooks.OnCommand = [&](Command command, int) {
        order += std::string(CommandName(command)) + " ";
    };
    hooks.ShowBlockInfo = [&](int, int) { order += "Info "; };
    // Replaces the real handler, so the log shows when it runs: after OnCommand has reported the
    // command.
    hooks.commands.Set(Command::RunSetup, [&](int) { order += "Setup "; });
    Press({0, keys::Right});
    editor.map.CursorColumn = 5;  // as a click in the view leaves it
    Press({keys::F8});
    EXPECT_EQ(order, "CursorRight Info Info RunSetup Setup ");
}

// 'N' and ESC both decline and sound nothing. ENTER accepts: the pass returns false, which ends
// the loop, and one tone is heard.
TEST_F(MainLoopTest, EscAnsweredNoKeepsTheLoopGoing) {
    session.platform.QueueKeys({CharKey('N')});
    EXPECT_TRUE(RunPass(editor, keys::Esc));
    session.platform.QueueKeys({keys::Esc});
    EXPECT_TRUE(RunPass(editor, keys::Esc));
    EXPECT_TRUE(session.platform.EventsOf(HeadlessEventKind::Tone).empty());
    session.platform.QueueKeys({keys::Enter});
    EXPECT_FALSE(RunPass(editor, keys::Esc));
    EXPECT_EQ(session.platform.EventsOf(HeadlessEventKind::Tone).size(), 1u);
}

// About thirty seconds pass before ESC and ENTER end the loop. Tips nine seconds apart would come
// at 9, 18 and 27, three in all; a little more time between them leaves two.
TEST_F(MainLoopTest, TheTipTimerWaitsNineSeconds) {
    int tips = 0;
    std::vector<uint64_t> at;
    hooks.ShowNextTip = [&] {
        ++tips;
        at.push_back(session.platform.TicksMs());
    };
    // Starts the count at the present time, so the first tip has the full wait before it.
    editor.tipTimer.LastTipTime = SecondsSinceMidnight(session.platform.Now());
    // The loop polls idly through all the waiting, so the limit has to be far above the usual few
    // polls.
    session.platform.SetIdlePollLimit(1000000);
    session.platform.QueueKey(keys::Esc, 30000);
    session.platform.QueueKey(keys::Enter, 30000);
    RunMainLoop(editor);
    EXPECT_GE(tips, 2);
    EXPECT_LE(tips, 3);
    ASSERT_FALSE(at.empty());
    EXPECT_GE(at[0], 9000u) << "no tip sooner than nine seconds";
    // The timer works in whole seconds, so two tips may lie up to a second closer than nine when
    // measured in milliseconds.
    for (std::size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 8000u);
}

// The same thirty seconds as above with the timer switched off, so the missing tips come from the
// switch and not from too short a wait.
TEST_F(MainLoopTest, NoTipsWhileTheTimerIsOff) {
    int tips = 0;
    hooks.ShowNextTip = [&] { ++tips; };
    editor.tipTimer.On = false;
    session.platform.QueueKey(keys::Esc, 30000);
    session.platform.QueueKey(keys::Enter, 30000);
    RunMainLoop(editor);
    EXPECT_EQ(tips, 0);
}

}  // namespace
}  // namespace tavrok::test

namespace tavrok::test {
namespace {

// The generation of the framebuffer has to stand still over a hundred idle passes. The pass
// without a key before the first reading lets drawing still due after the move finish.
TEST_F(MainLoopTest, APassWithoutAnEventDrawsNothing) {
    Press({keys::Right, 0});  // the block info is on the screen
    const uint64_t before = session.framebuffer->Generation;
    for (int i = 0; i < 100; ++i) Press({0});
    EXPECT_EQ(session.framebuffer->Generation, before) << "so the window presents nothing";
}

}  // namespace
}  // namespace tavrok::test
