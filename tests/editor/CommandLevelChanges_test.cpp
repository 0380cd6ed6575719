// Every command of the key table, run through the real wiring on a level with something in
// every field around the cursor: whatever a command changes in the level it changes through
// the editor's LevelEdit, which announces the change before it is made. A history of changes
// (undo) records there, so a command that wrote the level some other way would be lost to it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EditorTestSession.h"
#include "KeyTableCases.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/commands/KeyTable.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

class CommandLevelChanges : public ::testing::TestWithParam<KeyBinding> {};

TEST_P(CommandLevelChanges, GoThroughTheLevelEdit) {
    const KeyBinding& binding = GetParam();
    EditorSession session;
    Editor& editor = session.editor;
    WireEditor(editor);
    SetupScreen(editor, true);
    editor.core.plugins.Entries[0] = "PILLAR.PLG";
    editor.core.plugins.PluginCount = 1;
    FillAroundTheCursor(editor.core.level);
    editor.map.CursorColumn = editor.map.CursorRow = 20;
    ASSERT_TRUE(RunPass(editor, keys::None));
    // "Yes" to a question, a text typed and ended, and a digit for a later choice.
    session.platform.QueueKeys({CharKey('Y'), CharKey('1'), keys::Enter});
    session.platform.QueueKey(CharKey('2'), session.platform.TicksMs() + 60000);
    const auto before = std::make_unique<Level>(editor.core.level);
    std::vector<Level> announced;
    editor.levelEdit.SetObserver([&](const Level& level) { announced.push_back(level); });

    try {
        RunPass(editor, binding.Key);
    } catch (const ScriptExhausted&) {
        // A command that asks for more than the script holds stops there; what it changed
        // until then still counts.
    }

    if (editor.core.level != *before) {
        ASSERT_FALSE(announced.empty())
            << CommandName(binding.Id)
            << " changed the level without going through editor.levelEdit";
        EXPECT_EQ(announced.front(), *before) << "announced only after the first change";
    }
}

INSTANTIATE_TEST_SUITE_P(KeyTable, CommandLevelChanges, ::testing::ValuesIn(KeyTable),
                         [](const auto& param_info) {
                             return std::string(CommandName(param_info.param.Id)) + "_" +
                                    std::to_string(param_info.index);
                         });

}  // namespace
}  // namespace tavrok::test
