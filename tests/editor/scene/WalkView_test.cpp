// V in the editor through the real wiring on the headless platform: the 3D view replaces the
// map view's cells while the status bar says where the eye is, the keys walk and turn, and
// ESC or V give back the screen as it was, with the cursor where the walk ended and the level
// and its history untouched.
#include "editor/scene/WalkView.h"

#include <gtest/gtest.h>

#include <memory>

#include "../EditorTestSession.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/Screen.h"
#include "editor/view/MapView.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

struct WalkSession {
    WalkSession() {
        WireEditor(editor);
        SetupScreen(editor, true);
        // A corridor down column 20, rows 15..25, the cursor at its south end facing north.
        for (int row = 15; row <= 25; ++row) MutableBlockAt(editor.core.level, 20, row)->Shape = 1;
        MutableBlockAt(editor.core.level, 20, 16)->Entity = 5;
        MarkLevelSaved(editor);
        editor.map.CursorColumn = 20;
        editor.map.CursorRow = 25;
        RunPass(editor, keys::None);
        RedrawView(editor.graphics, editor.core.level, editor.map.viewport);
        RunPass(editor, keys::None);
    }
    EditorSession session;
    Editor& editor = session.editor;
};

TEST(WalkView, VAndEscGiveTheScreenBackExactly) {
    for (const KeyCode leave : {keys::Esc, CharKey('v'), CharKey('V')}) {
        WalkSession walk;
        const Framebuffer before = *walk.session.framebuffer;
        const Level level = walk.editor.core.level;
        std::unique_ptr<Framebuffer> during;
        walk.session.platform.OnKeyboard = [&] {
            if (!during) during = std::make_unique<Framebuffer>(*walk.session.framebuffer);
        };
        walk.session.platform.QueueKey(leave);
        RunPass(walk.editor, CharKey('v'));
        ASSERT_TRUE(during);
        EXPECT_NE(FirstDifference(*during, before, ViewLeft, ViewTop, ViewRight, ViewBottom), "")
            << "the 3D view is drawn in the map view's cells";
        EXPECT_EQ(FirstDifference(*during, before, ViewRight + 3, 0, ScreenWidth - 1,
                                  layout::StatusBar.Y1 - 1),
                  "")
            << "the panels stay as they are";
        EXPECT_EQ(FirstDifference(*walk.session.framebuffer, before, 0, 0, ScreenWidth - 1,
                                  ScreenHeight - 1),
                  "");
        EXPECT_EQ(walk.editor.core.level, level);
        EXPECT_EQ(walk.editor.history.UndoableSteps(), 0u);
        EXPECT_FALSE(HasUnsavedChanges(walk.editor));
    }
}

TEST(WalkView, WalksAndTurnsAndTheCursorFollows) {
    WalkSession walk;
    std::vector<std::string> statusDifferences;
    const std::vector<std::string> expected{
        "View from (20,25) facing North", "View from (20,24) facing North",
        "View from (20,23) facing North", "View from (20,23) facing East",
        "View from (20,23) facing East",                                     // a wall east: no step
        "View from (20,23) facing South", "View from (20,22) facing South",  // Down: one back
    };
    std::size_t read = 0;
    walk.session.platform.OnKeyboard = [&] {
        if (read < expected.size())
            statusDifferences.push_back(walk.session.StatusBarDifference(expected[read]));
        ++read;
    };
    walk.session.platform.QueueKeys({keys::Up, keys::Up, keys::Right, keys::Up, keys::Right,
                                     keys::Down, CharKey('x'), keys::Esc});
    RunPass(walk.editor, CharKey('V'));
    ASSERT_GE(statusDifferences.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(statusDifferences[i], "") << expected[i];
    EXPECT_EQ(walk.editor.map.CursorColumn, 20);
    EXPECT_EQ(walk.editor.map.CursorRow, 22);
    // The map view is back with the cursor drawn on the block the walk ended on.
    ReferenceScreen reference;
    RedrawView(reference.graphics, walk.editor.core.level, walk.editor.map.viewport);
    DrawCursor(reference.graphics, walk.editor.core.level, walk.editor.map.viewport, 20, 22);
    EXPECT_EQ(FirstDifference(*walk.session.framebuffer, *reference.framebuffer, ViewLeft, ViewTop,
                              ViewRight, ViewBottom),
              "");
}

TEST(WalkView, StartsFacingTheBlocksAngle) {
    WalkSession walk;
    MutableBlockAt(walk.editor.core.level, 20, 25)->Angle = 4;
    bool shown = false;
    walk.session.platform.OnKeyboard = [&] {
        shown = shown || walk.session.StatusBarDifference("View from (20,25) facing West") == "";
    };
    walk.session.platform.QueueKey(keys::Esc);
    RunPass(walk.editor, CharKey('v'));
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace tavrok::test

namespace tavrok::test {
namespace {

TEST(WalkView, ALevelThatCannotBeConvertedSaysWhyAndOpensNoView) {
    WalkSession walk;
    walk.editor.core.plugins.Entries[0] = "MISSING.PLG";
    walk.editor.core.plugins.PluginCount = 1;
    MutableBlockAt(walk.editor.core.level, 20, 25)->Plugin = 1;
    const Framebuffer before = *walk.session.framebuffer;
    std::unique_ptr<Framebuffer> during;
    walk.session.platform.OnKeyboard = [&] {
        if (!during) during = std::make_unique<Framebuffer>(*walk.session.framebuffer);
    };
    walk.session.platform.QueueKey(keys::Esc);  // closes the box
    RunPass(walk.editor, CharKey('v'));
    ASSERT_TRUE(during);
    EXPECT_NE(FirstDifference(*during, before, 0, 0, ScreenWidth - 1, ScreenHeight - 1), "")
        << "a box says why";
    EXPECT_EQ(walk.session.platform.PendingKeys(), 0u) << "one key closed it: no view was open";
    EXPECT_EQ(walk.editor.map.CursorRow, 25);
}

}  // namespace
}  // namespace tavrok::test
