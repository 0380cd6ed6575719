/*
 * Drives the editor's mouse with queued events on a simulated platform and checks the outcome in
 * the editor's state and in the pixels of its framebuffer. An event goes through the HandleMouse
 * hook and then one pass of the main loop without a key. The hook has to run before the pass, and
 * the mouse has to be started first, with the system pointer already placed. The pixel tests
 * compare the screen with the copy taken in SetUp or with a reference screen drawn afresh. Two
 * tests stand apart from this path: one checks the position arithmetic alone, one runs a whole
 * session.
 */
#include <gtest/gtest.h>

#include "WiredEditorTest.h"
#include "core/FileError.h"
#include "editor/EditorMain.h"
#include "editor/HaltSignal.h"
#include "editor/MainLoop.h"
#include "editor/mouse/MouseHandler.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"
#include "platform/DataFiles.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// Gives the fields in the order of MouseState, buttons first and then the place, so the tests can
// write the place first and leave out buttons that are up. The fifth field, the middle button,
// cannot be set here; the drag test writes its MouseState in full for that.
MouseState At(int x, int y, bool left = false, bool right = false) { return {left, right, x, y}; }

struct MouseTest : WiredEditorTest {
    // The copy of the screen is taken last, after the base class has set up the session and before
    // the mouse starts, so it holds no pointer. PointerShownAt and the background checks rely on
    // that.
    void SetUp() override {
        WiredEditorTest::SetUp();
        ClearPointerImages(editor.mouse.pointer);
        underPointer = *session.framebuffer;
    }
    // Starts the mouse with the system pointer at (x, y).
    void StartMouseAt(int x, int y) {
        // The place is set before the hook runs because the pointer is drawn there as soon as the
        // mouse starts.
        session.platform.SetMouse(At(x, y));
        RunHook(editor.hooks.StartMouse);
    }
    // One pass of the main loop for each mouse event, without a key.
    void Events(std::initializer_list<MouseState> events) {
        // Each event gets its own hook call and its own pass, so a press and its release are
        // handled one after the other. A failed ASSERT_TRUE leaves only this helper; the calling
        // test goes on.
        for (const MouseState& event : events) {
            session.platform.QueueMouse(event);
            RunHook(editor.hooks.HandleMouse);
            ASSERT_TRUE(RunPass(editor, keys::None));
        }
    }
    // A press and a release at the same place, so two passes of the loop. A command that runs on
    // the press must not run again on the release.
    void Click(int x, int y) { Events({At(x, y, true), At(x, y)}); }
    // Every command replaced by one that notes that it ran.
    void RecordCommands() {
        // Every number below CommandCount is taken as a Command. The loop variable is captured by
        // value, so each recorder keeps its own command. From here on a click draws and changes
        // nothing through a command; it only adds a pair to the list.
        for (int c = 0; c < CommandCount; ++c) {
            editor.hooks.commands.Set(static_cast<Command>(c), [this, c](int argument) {
                ran.push_back({static_cast<Command>(c), argument});
            });
        }
    }
    std::vector<uint8_t> DataFileBytes(std::string_view name) {
        return ReadBytes(BuildDataFile(name));
    }
    // The image of the cursor file drawn at (x, y) over the screen before: each pixel of the
    // pointer's square on the screen compared; empty when all match, else the first that
    // does not.
    std::string PointerShownAt(std::string_view cursorFile, int x, int y) {
        // The bytes are the pixels of a square 20 wide, row by row, and 0 is transparent. Byte 45,
        // for example, is column 5 of row 2, so it belongs at (x + 5, y + 2). Where the byte is 0
        // the screen from before must show through, so the result only means something while
        // nothing else has been drawn there since SetUp.
        const std::vector<uint8_t> image = DataFileBytes(cursorFile);
        for (std::size_t i = 0; i < image.size() && i < ImageBytes; ++i) {
            const int px = x + static_cast<int>(i % 20);
            const int py = y + static_cast<int>(i / 20);
            if (px >= ScreenWidth || py >= ScreenHeight) continue;  // off the screen
            const uint8_t expected = image[i] != 0 ? image[i] : underPointer.At(px, py);
            if (session.Pixel(px, py) != expected) {
                return "(" + std::to_string(px) + "," + std::to_string(py) + ")";
            }
        }
        return "";
    }

    // The screen without the pointer, as SetUp left it. It is not renewed later, so tests that
    // draw something new under the pointer use a reference screen instead.
    Framebuffer underPointer;
    // The commands run since RecordCommands with their arguments, in the order they ran.
    std::vector<std::pair<Command, int>> ran;
};

// The buttons of the screen, written out here, and the command a click on each runs.
struct ButtonCase {
    const char* Name;
    // Both corners belong to the button: 475 to 485 is 11 pixels.
    int X1, Y1, X2, Y2;
    Command Id;
    int Argument;
};
// Lets a failing case be printed by its name; without it GoogleTest would print the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.Name; }

class ButtonClicks : public MouseTest, public ::testing::WithParamInterface<ButtonCase> {};

// Clicking the first and the last pixel shows that the rectangle is neither too small nor shifted.
// The clicks just outside it are in the test of the places beside the buttons.
TEST_P(ButtonClicks, RunTheButtonsCommandAtBothCorners) {
    const ButtonCase& c = GetParam();
    RecordCommands();
    StartMouseAt(600, 10);
    Click(c.X1, c.Y1);
    Click(c.X2, c.Y2);
    // Two equal entries, one for each press. Two clicks make four events, so a command that also
    // ran on the release would give four.
    const std::vector<std::pair<Command, int>> expected(2, {c.Id, c.Argument});
    EXPECT_EQ(ran, expected) << "one run per press; the release runs nothing";
    EXPECT_TRUE(editor.mouse.pointer.HandShown);
}

// The category buttons begin every 12 pixels and are 11 high, which leaves one free row between
// them: 160 to 170, then 172. The variants touch, so column 440 still belongs to the first and 441
// to the second. The names become part of the test names, where only letters, digits and
// underscores may stand, hence CategoryPlus.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    ::testing::Values(ButtonCase{"LevelName", 475, 85, 485, 95, Command::EditLevelName, 0},
                      ButtonCase{"Style", 475, 97, 485, 107, Command::NextStyle, 0},
                      ButtonCase{"WadFile", 475, 109, 485, 119, Command::EditWadFile, 0},
                      ButtonCase{"NextMap", 475, 121, 485, 131, Command::EditNextMap, 0},
                      ButtonCase{"CategoryB", 475, 160, 485, 170, Command::SelectCategory, 1},
                      ButtonCase{"CategoryL", 475, 172, 485, 182, Command::SelectCategory, 2},
                      ButtonCase{"CategoryS", 475, 184, 485, 194, Command::SelectCategory, 3},
                      ButtonCase{"CategoryO", 475, 196, 485, 206, Command::SelectCategory, 4},
                      ButtonCase{"CategoryE", 475, 208, 485, 218, Command::SelectCategory, 5},
                      ButtonCase{"CategoryA", 475, 220, 485, 230, Command::SelectCategory, 6},
                      ButtonCase{"CategoryX", 475, 232, 485, 242, Command::SelectCategory, 7},
                      ButtonCase{"CategoryPlus", 475, 244, 485, 254, Command::SelectCategory, 8},
                      ButtonCase{"Variant1", 430, 105, 440, 115, Command::SelectVariant, 1},
                      ButtonCase{"Variant2", 441, 105, 451, 115, Command::SelectVariant, 2},
                      ButtonCase{"Variant3", 452, 105, 462, 115, Command::SelectVariant, 3},
                      ButtonCase{"AssistantIcon", 15, 450, 35, 470, Command::ToggleTipTimer, 0}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST_F(MouseTest, ClicksBesideTheButtonsRunNothingAndShowTheArrow) {
    RecordCommands();
    StartMouseAt(600, 10);
    // Nearly all of these lie one pixel outside an edge. (486, 90) is right of LevelName, (480,
    // 96) is the free row between LevelName and Style, and (463, 110) is right of the third
    // variant. (416, 200) and (200, 431) are just past the view, whose last pixels are 415 and
    // 430. (639, 479) is the last pixel of the screen.
    const std::pair<int, int> beside[] = {{486, 90},  {474, 100}, {480, 96},  {480, 159},
                                          {480, 255}, {429, 110}, {463, 110}, {36, 460},
                                          {15, 449},  {416, 200}, {200, 431}, {639, 479}};
    for (const auto& [x, y] : beside) {
        Click(x, y);
        EXPECT_FALSE(editor.mouse.pointer.HandShown) << x << "," << y;
    }
    EXPECT_TRUE(ran.empty());
    // The cursor moves by clicks in the view without any recorded command, so an empty list alone
    // would not show that it stayed at its start, (1, 1).
    EXPECT_EQ(editor.map.CursorColumn, 1);
    EXPECT_EQ(editor.map.CursorRow, 1);
}

struct ViewCase {
    int Zoom;
    int Origin;  // column and row
};

// One mouse session serves all four zoom levels, so each round also begins with the cursor where
// the round before left it.
TEST_F(MouseTest, AClickInTheViewPutsTheCursorOnTheBlockUnderItAtEveryZoom) {
    StartMouseAt(600, 10);
    for (const ViewCase& c : {ViewCase{1, 1}, ViewCase{2, 5}, ViewCase{3, 20}, ViewCase{4, 35}}) {
        SCOPED_TRACE("zoom " + std::to_string(c.Zoom));
        Viewport& view = editor.map.viewport;
        view.SetZoom(c.Zoom);
        view.OriginColumn = view.OriginRow = static_cast<int16_t>(c.Origin);
        // The viewport was changed directly, not by a key, so the view is drawn again here to make
        // the screen agree with it before the click.
        RedrawView(editor.graphics, editor.core.level, view);
        const int size = view.BlockSize;
        // (15, 30) is the first pixel of the view and so belongs to the origin block at any block
        // size.
        Click(15, 30);
        EXPECT_EQ(editor.map.CursorColumn, c.Origin) << "the view's top-left cell";
        EXPECT_EQ(editor.map.CursorRow, c.Origin);
        // The last pixel of the cell three across and the first of the one two down.
        Click(15 + 4 * size - 1, 30 + 2 * size);
        EXPECT_EQ(editor.map.CursorColumn, c.Origin + 3);
        EXPECT_EQ(editor.map.CursorRow, c.Origin + 2);
        EXPECT_EQ(editor.map.DrawnCursorColumn, c.Origin + 3) << "the cursor mark moved along";
        EXPECT_EQ(view.OriginColumn, c.Origin) << "a block in the view scrolls nothing";
    }
    // The view takes clicks up to 415 and 430, 400 pixels from its first. That is 16 whole blocks
    // here, and 35 + 16 = 51 is one past the grid's last column and row.
    Click(415, 430);  // zoom 4 from (35, 35): block (51, 51) before the clamp
    EXPECT_EQ(editor.map.CursorColumn, 50);
    EXPECT_EQ(editor.map.CursorRow, 50);
}

// The same edge from the other end of the grid: 400 pixels at 8 to a block are 50 blocks, and 1 +
// 50 = 51.
TEST_F(MouseTest, AtZoomOneTheViewsLastPixelsGiveBlock51WhichTheLoopLimitsTo50) {
    StartMouseAt(600, 10);
    editor.map.viewport.SetZoom(1);
    editor.map.viewport.OriginColumn = editor.map.viewport.OriginRow = 1;
    Click(415, 430);
    EXPECT_EQ(editor.map.CursorColumn, 50);
    EXPECT_EQ(editor.map.CursorRow, 50);
}

TEST_F(MouseTest, ADragAcrossTheViewMovesTheCursorAlongWithThePointer) {
    StartMouseAt(600, 10);  // zoom 2 from (1, 1): blocks of 10 pixels
    // The steps build on one another and must stay in this order. At (100, 95) the pointer is 85
    // pixels across and 65 down, so eight and six whole blocks from (1, 1), which is (9, 7). After
    // the release the expected block stays (29, 38), so any later step that still moved the cursor
    // would show.
    const struct {
        MouseState Event;
        int Column, Row;
    } steps[] = {
        {At(20, 35, true), 1, 1},  // press
        {At(60, 35, true), 5, 1},  // moves with the button held
        {At(100, 95, true), 9, 7},
        {At(300, 400, true), 29, 38},
        {At(380, 420), 29, 38},                             // released: the cursor stays
        {At(200, 200), 29, 38},                             // a move without a button does nothing
        {At(200, 200, false, true), 29, 38},                // nor the right button
        {At(250, 250, true, true), 29, 38},                 // nor both
        {MouseState{true, false, 260, 260, true}, 29, 38},  // nor left with the middle held
    };
    for (const auto& step : steps) {
        Events({step.Event});
        EXPECT_EQ(editor.map.CursorColumn, step.Column) << step.Event;
        EXPECT_EQ(editor.map.CursorRow, step.Row) << step.Event;
        EXPECT_TRUE(editor.mouse.pointer.HandShown) << "the hand over the whole view";
    }
    // This place is right of the view and on no button, so the arrow is due there.
    Events({At(450, 300, false, true)});
    EXPECT_FALSE(editor.mouse.pointer.HandShown) << "the arrow follows the right button too";
}

TEST_F(MouseTest, TheAssistantIconClickedTwiceDoesWhatF9TwiceDoes) {
    StartMouseAt(600, 10);
    // Compares the 20 by 20 pixels of the icon with the same file drawn on a fresh screen. The
    // inner lambda returns a copy of the framebuffer because its reference screen is gone when it
    // ends.
    const auto iconIs = [&](std::string_view name) {
        return FirstDifference(
                   *session.framebuffer,
                   [&] {
                       ReferenceScreen reference;
                       DrawIconFile(reference.graphics, BuildDataFile(name).string(), 15, 450);
                       return *reference.framebuffer;
                   }(),
                   15, 450, 34, 469)
            .empty();
    };
    Click(20, 455);
    // The pointer is drawn into the same framebuffer and would cover part of the icon, so it has
    // to move away before the pixels are compared.
    Events({At(600, 10)});  // the pointer off the icon
    EXPECT_FALSE(editor.tipTimer.On);
    EXPECT_TRUE(iconIs(IconOffFileName));
    Click(34, 469);
    Events({At(600, 10)});
    EXPECT_TRUE(editor.tipTimer.On);
    EXPECT_TRUE(iconIs(IconOnFileName));
    // The timer is on again after the two clicks, so two presses of F9 must also lead through off
    // and back to on, with the matching icon.
    RunPass(editor, keys::F9);
    RunPass(editor, keys::F9);
    EXPECT_TRUE(editor.tipTimer.On);
    EXPECT_TRUE(iconIs(IconOnFileName));
}

TEST_F(MouseTest, ThePointerIsTheHandOverButtonsAndTheArrowElsewhereOverASavedBackground) {
    StartMouseAt(300, 300);
    EXPECT_TRUE(editor.mouse.pointer.HandShown);
    EXPECT_EQ(PointerShownAt(HandCursorFileName, 300, 300), "")
        << "drawn where the system pointer is as soon as the mouse starts";
    // No button is held in any event of this test, so no command draws and the copy from SetUp
    // stays valid for every comparison.
    Events({At(450, 300)});
    EXPECT_FALSE(editor.mouse.pointer.HandShown);
    EXPECT_EQ(PointerShownAt(ArrowCursorFileName, 450, 300), "");
    EXPECT_EQ(FirstDifference(*session.framebuffer, underPointer, 300, 300, 319, 319), "")
        << "the screen under the old place is back";
    Events({At(478, 88)});
    EXPECT_TRUE(editor.mouse.pointer.HandShown);
    EXPECT_EQ(PointerShownAt(HandCursorFileName, 478, 88), "");
    // Of the 20 by 20 square only columns 630 to 639 and rows 470 to 479 are on the screen;
    // PointerShownAt passes over the rest.
    Events({At(630, 470)});  // partly off the screen
    EXPECT_EQ(PointerShownAt(ArrowCursorFileName, 630, 470), "");
    EXPECT_EQ(FirstDifference(*session.framebuffer, underPointer, 0, 0, 629, 469), "");
}

TEST_F(MouseTest, WhatKeysDrawUnderThePointerStaysWhenThePointerMovesOn) {
    // The hand covers the cursor block, so both keys draw beneath it. The pixels saved when it was
    // first drawn are then out of date.
    StartMouseAt(17, 32);  // over the cursor block (1, 1)
    RunPass(editor, keys::Right);
    RunPass(editor, CharKey('z'));  // the whole view drawn again, at zoom 3
    // No new event is queued, so the pointer is still at (17, 32) when its pixels are looked for.
    RunHook(editor.hooks.HandleMouse);
    // The pointer is on top of what the keys drew.
    const std::vector<uint8_t> hand = DataFileBytes(HandCursorFileName);
    for (std::size_t i = 0; i < ImageBytes && i < hand.size(); ++i) {
        // Bytes of 0 are left out because what the keys drew shows through there.
        if (hand[i] != 0) {
            ASSERT_EQ(session.Pixel(17 + static_cast<int>(i % 20), 32 + static_cast<int>(i / 20)),
                      hand[i]);
        }
    }
    Events({At(600, 10)});
    ReferenceScreen reference;
    RedrawView(reference.graphics, editor.core.level, editor.map.viewport);
    // Right moved the cursor from (1, 1) to (2, 1), so the reference needs its mark there as well
    // as the view at the new zoom.
    DrawCursor(reference.graphics, editor.core.level, editor.map.viewport, 2, 1);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 15, 30, 414, 429), "")
        << "no piece of the old view comes back where the pointer stood";
}

TEST_F(MouseTest, WhatAClickDrawsUnderThePointerStaysWhenThePointerMovesOn) {
    StartMouseAt(600, 10);
    // The pointer stands on the button that this very click has drawn again as chosen. Putting
    // back the pixels saved before the click would bring the old look back once the pointer
    // leaves.
    Click(445, 108);  // variant 2
    Events({At(600, 10)});
    ReferenceScreen reference;
    DrawVariantButtons(reference.graphics, 2);
    EXPECT_EQ(FirstDifference(*session.framebuffer, *reference.framebuffer, 430, 105, 462, 116),
              "");
}

TEST_F(MouseTest, TheDosModeFollowsTheSystemPointerAndTheWin95ModeMovesFurther) {
    StartMouseAt(600, 10);
    Events({At(30, 30)});
    EXPECT_EQ(editor.mouse.pointer.PointerX, 30);
    EXPECT_EQ(editor.mouse.pointer.PointerY, 30);
    // Ctrl+M changes the mode and the second one below changes it back. In the further mode
    // positions are multiplied by 8/3 across and 10/3 down: (30, 30) becomes (80, 100). (300, 200)
    // would become (800, 666) and is held at (640, 480).
    RunPass(editor, keys::CtrlM);
    Events({At(30, 30)});
    EXPECT_EQ(editor.mouse.pointer.PointerX, 80);
    EXPECT_EQ(editor.mouse.pointer.PointerY, 100);
    Events({At(300, 200)});
    EXPECT_EQ(editor.mouse.pointer.PointerX, 640) << "at most one past the last pixel";
    EXPECT_EQ(editor.mouse.pointer.PointerY, 480);
    RunPass(editor, keys::CtrlM);
    Events({At(639, 479)});
    EXPECT_EQ(editor.mouse.pointer.PointerX, 639);
    EXPECT_EQ(editor.mouse.pointer.PointerY, 479);
}

TEST(MouseModes, EveryButtonAndEveryViewPixelRowCanBeReachedInBothModes) {
    for (const auto& [fx, fy] : {std::pair{3, 3}, std::pair{8, 10}}) {
        // One entry more than the screen has pixels, since a limited position can be 640 or 480
        // itself.
        std::vector<bool> reachedX(641), reachedY(481);
        for (int x = 0; x < 640; ++x) reachedX[PointerPosition(x, fx, 640)] = true;
        for (int y = 0; y < 480; ++y) reachedY[PointerPosition(y, fy, 480)] = true;
        // Every button is 11 pixels across, the view's smallest block 8.
        for (int x = 0; x + 7 < 640; ++x) {
            bool any = false;
            for (int i = 0; i < 8; ++i) any = any || reachedX[x + i];
            ASSERT_TRUE(any) << "mode " << fx << ": x " << x;
        }
        for (int y = 0; y + 7 < 480; ++y) {
            bool any = false;
            for (int i = 0; i < 8; ++i) any = any || reachedY[y + i];
            ASSERT_TRUE(any) << "mode " << fy << ": y " << y;
        }
    }
}

TEST_F(MouseTest, ACursorFileFillsTheImageFromItsFirstByteUpTo400) {
    Pointer pointer;
    // A value that none of the files contains, so bytes that a load did not write can be told
    // apart. The same pointer is used for all the loads, and each check counts on what the load
    // before left.
    pointer.PointerImage.fill(7);
    LoadCursorFile(pointer, session.dir.Write("short.cur", std::string(10, '\x05')));
    EXPECT_EQ(pointer.PointerImage[9], 5);
    EXPECT_EQ(pointer.PointerImage[10], 7) << "what a short file does not reach stays";
    LoadCursorFile(pointer, session.dir.Write("empty.cur", ""));
    EXPECT_EQ(pointer.PointerImage[0], 5) << "an empty file changes nothing";
    // 500 bytes, of which the first 400 differ from the rest: a 9 at index 399 would mean that the
    // wrong part of the file was kept.
    std::string longer(400, '\x03');
    longer += std::string(100, '\x09');
    LoadCursorFile(pointer, session.dir.Write("long.cur", longer));
    EXPECT_EQ(pointer.PointerImage[399], 3) << "the 400th byte is the last";
    try {
        // Must throw. If it returns, FAIL records the failure and ends the test, and the catch
        // block below is never entered.
        LoadCursorFile(pointer, session.dir.File("missing.cur"));
        FAIL() << "a missing cursor file ends the editor";
    } catch (const HaltSignal& halt) {
        EXPECT_EQ(halt.Line(), "TavErr 1: Error Opening Icon File to load Mouse Cursor\n" +
                                   session.dir.File("missing.cur") +
                                   ": No such file or directory (" +
                                   LookedForText(session.dir.File("missing.cur")) + ")\n" +
                                   std::string(DataFileHint));
    }
}

TEST(MouseStartUp, TheEventServiceRunsFromStartUpToTheGoodbye) {
    // A plain session without the wiring of the fixture, because RunEditor does the start-up
    // itself here.
    EditorSession session;
    session.platform.SetMouse(At(100, 100));
    bool startedAtGoodbye = false;
    // The wait of 8000 ms marks the goodbye. The flag starts as false, so the test also fails when
    // that wait never comes.
    session.platform.OnDelay = [&](uint32_t ms) {
        if (ms == 8000) startedAtGoodbye = session.platform.MouseStarted();
    };
    // The keys are queued before RunEditor, which does not return until the session is over: a
    // space, then Esc and Y to leave.
    session.platform.QueueKeys({CharKey(' '), keys::Esc, CharKey('Y')});
    std::ostringstream err;
    EXPECT_EQ(RunEditor(session.editor, {}, err), 0) << err.str();
    EXPECT_TRUE(startedAtGoodbye);
    EXPECT_FALSE(session.platform.MouseStarted()) << "stopped when the session ends";
    EXPECT_EQ(session.editor.mouse.pointer.PointerX, 100);
    EXPECT_TRUE(session.editor.mouse.pointer.HandShown);
}

}  // namespace
}  // namespace tavrok::test
