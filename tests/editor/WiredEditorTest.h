#pragma once
// The fixture of the tests that drive the editor at work: a session with every command wired
// and its screen set up, driven one main-loop pass per key.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "EditorTestSession.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {

struct WiredEditorTest : ::testing::Test {
    void SetUp() override {
        WireEditor(editor);
        SetupScreen(editor, true);
    }
    // One pass per key; keys a box or the text field reads come from the queue.
    void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode key : keys) {
            ASSERT_TRUE(RunPass(editor, key));
        }
    }
    // The cursor put on the block, and a pass without a key.
    void Place(int column, int row) {
        editor.map.CursorColumn = column;
        editor.map.CursorRow = row;
        Press({0});
    }
    std::string StatusIs(std::string_view text) { return session.StatusBarDifference(text); }

    EditorSession session;
    Editor& editor = session.editor;
};

}  // namespace tavrok::test
