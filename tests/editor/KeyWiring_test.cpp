// Every key of the editor's key map sent through the real wiring (WireEditor) on the headless
// platform: the test's own copy of the key map says which command each key must reach, and
// the command journal says which one did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "EditorTestSession.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/commands/KeyTable.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

// One press with the outcome it must have. The first test compares it with what a pass reports and
// the second with the binding in KeyTable.
struct KeyRow {
    KeyCode Key;
    Command Expected;
    // Tells apart the keys that share a command: '1', '2' and '3' reach SelectVariant with 1, 2
    // and 3, and F1 and CTRL-F1 reach NewMap with 1 and 0.
    int Argument;
    // Keys that answer the command's own prompts (boxes, text entry, waits).
    std::vector<KeyCode> Answers;
};

// The order of the rows matters, because the first test runs them all in one session. F3 opens the
// mymap.lev that the F2 row has written; placed ahead of F2 it would find no file, and the error
// box would want a key that its answers don't hold. Keep each key to one row, since the number of
// rows is compared with the size of KeyTable.
const std::vector<KeyRow>& KeyMap() {
    static const std::vector<KeyRow> rows{
        {keys::Right, Command::CursorRight, 0, {}},
        {keys::Left, Command::CursorLeft, 0, {}},
        {keys::Up, Command::CursorUp, 0, {}},
        {keys::Down, Command::CursorDown, 0, {}},
        {CharKey('z'), Command::NextZoom, 0, {}},
        {CharKey('Z'), Command::NextZoom, 0, {}},
        {keys::F9, Command::ToggleTipTimer, 0, {}},
        {keys::CtrlM, Command::SwitchMouseMode, 0, {}},
        {keys::Esc, Command::Quit, 0, {CharKey('N')}},
        {CharKey('1'), Command::SelectVariant, 1, {}},
        {CharKey('2'), Command::SelectVariant, 2, {}},
        {CharKey('3'), Command::SelectVariant, 3, {}},
        {CharKey('b'), Command::SelectCategory, 1, {}},
        {CharKey('B'), Command::SelectCategory, 1, {}},
        {CharKey('l'), Command::SelectCategory, 2, {}},
        {CharKey('L'), Command::SelectCategory, 2, {}},
        {CharKey('s'), Command::SelectCategory, 3, {}},
        {CharKey('S'), Command::SelectCategory, 3, {}},
        {CharKey('o'), Command::SelectCategory, 4, {}},
        {CharKey('O'), Command::SelectCategory, 4, {}},
        {CharKey('e'), Command::SelectCategory, 5, {}},
        {CharKey('E'), Command::SelectCategory, 5, {}},
        {CharKey('a'), Command::SelectCategory, 6, {}},
        {CharKey('A'), Command::SelectCategory, 6, {}},
        {CharKey('x'), Command::SelectCategory, 7, {}},
        {CharKey('X'), Command::SelectCategory, 7, {}},
        {keys::KeypadPlus, Command::SelectCategory, 8, {}},
        {keys::PageUp, Command::NextItem, 0, {}},
        {keys::PageDown, Command::PreviousItem, 0, {}},
        {CharKey('n'), Command::EditLevelName, 0, {keys::Esc}},
        {CharKey('N'), Command::EditLevelName, 0, {keys::Esc}},
        {CharKey('t'), Command::NextStyle, 0, {}},
        {CharKey('T'), Command::NextStyle, 0, {}},
        {CharKey('w'), Command::EditWadFile, 0, {keys::Esc}},
        {CharKey('W'), Command::EditWadFile, 0, {keys::Esc}},
        {keys::F10, Command::EditNextMap, 0, {keys::Esc}},
        {keys::Space, Command::DropItem, 0, {}},
        {keys::Backspace, Command::DeleteLayer, 0, {}},
        {keys::Delete, Command::ClearBlock, 0, {}},
        {keys::F1, Command::NewMap, 1, {CharKey('N')}},
        {keys::CtrlF1, Command::NewMap, 0, {}},
        {CharKey('r'), Command::StartTargeting, 0, {CharKey('x')}},
        {CharKey('R'), Command::StartTargeting, 0, {CharKey('x')}},
        {keys::Enter, Command::SetTarget, 0, {}},
        {CharKey('m'), Command::EditMessage, 0, {keys::Esc}},
        {CharKey('M'), Command::EditMessage, 0, {keys::Esc}},
        {CharKey('g'), Command::ChooseAngle, 0, {CharKey('1')}},
        {CharKey('G'), Command::ChooseAngle, 0, {CharKey('4')}},
        // ESC keeps the file name (the text entry then takes one more key, the 'x').
        {keys::F2, Command::SaveLevelAs, 0, {keys::Esc, CharKey('x')}},
        {keys::CtrlF2, Command::QuickSave, 0, {}},
        {keys::F3, Command::OpenLevel, 0, {keys::Esc, CharKey('x')}},
        // The session's WAD file is missing: 'N' declines the build.
        {keys::F4, Command::BuildMap, 0, {keys::Esc, CharKey('x'), CharKey('N')}},
        {keys::F5, Command::TestMap, 0, {CharKey('N')}},
        {keys::F8, Command::RunSetup, 0, {}},
        {keys::CtrlR, Command::ViewTargets, 0, {CharKey('x')}},
        {keys::BackQuote, Command::ViewStyleVariations, 0, {CharKey('x')}},
        {CharKey('v'), Command::WalkView, 0, {keys::Esc}},
        {CharKey('V'), Command::WalkView, 0, {CharKey('V')}},
        {CharKey('h'), Command::QuickHelp, 0, {keys::Esc, keys::Esc, keys::Esc, keys::Esc}},
        {CharKey('H'), Command::QuickHelp, 0, {keys::Esc, keys::Esc, keys::Esc, keys::Esc}},
        // ESC at the name prompt gives no name (the prompt then drops one key typed ahead),
        // and the box that says so takes a key.
        {keys::CtrlS, Command::ScreenShot, 0, {keys::Esc, keys::Esc, keys::Esc}},
    };
    return rows;
}

// A command as the OnCommand hook receives it, kept so that the checks can come after the pass.
struct Reached {
    Command Id;
    int Argument;
};

TEST(KeyWiring, EveryKeyOfTheKeyMapReachesItsCommand) {
    EditorSession session;
    Editor& editor = session.editor;
    editor.core.settings.LastFile = "mymap.lev";  // what F2, CTRL-F2 and F3 save and open
    // A save replaces the level's own file without an overwrite question, and the CTRL-F2 row
    // queues no answer for one.
    editor.levelFile.Path = "mymap.lev";
    WireEditor(editor);
    SetupScreen(editor, true);
    std::vector<Reached> journal;
    // The hook only notes the command. The command itself still runs, which is why the rows carry
    // answers for its prompts.
    editor.hooks.OnCommand = [&](Command command, int argument) {
        journal.push_back({command, argument});
    };
    for (const KeyRow& row : KeyMap()) {
        // An ASSERT below ends the walk at the failing row, while an EXPECT lets it go on, so each
        // failure needs the key and command named with it.
        SCOPED_TRACE(::testing::Message()
                     << "key 0x" << std::hex << row.Key << " " << CommandName(row.Expected));
        // Cleared ahead of both passes, so the single entry expected below also shows that the
        // pass without a key reached no command.
        journal.clear();
        editor.map.CursorColumn = editor.map.CursorRow = 20;  // room to move every way
        ASSERT_TRUE(RunPass(editor, keys::None));
        ASSERT_TRUE(editor.hooks.commands.Has(row.Expected)) << "every command is wired";
        // Queued before the pass, because the command reads its answers inside RunPass and nothing
        // can be typed until that returns.
        for (KeyCode answer : row.Answers) session.platform.QueueKey(answer);
        // True is expected for ESC too: its queued 'N' declines to quit.
        ASSERT_TRUE(RunPass(editor, row.Key));
        // Must stop the test on failure, since journal[0] doesn't exist when no command was
        // reached.
        ASSERT_EQ(journal.size(), 1u);
        EXPECT_EQ(journal[0].Id, row.Expected);
        EXPECT_EQ(journal[0].Argument, row.Argument);
        // A key left over would go on to answer a prompt of a later row.
        EXPECT_EQ(session.platform.PendingKeys(), 0u) << "the command's prompts took the answers";
    }
}

// Equal sizes and a match for each row together make the two maps the same: an extra binding
// changes the size, and a missing or altered one fails its lookup.
TEST(KeyWiring, TheKeyTableHoldsExactlyTheKeyMap) {
    EXPECT_EQ(KeyTable.size(), KeyMap().size());
    for (const KeyRow& row : KeyMap()) {
        const KeyBinding* binding = FindKeyBinding(row.Key);
        // A key without a binding gives null, so the test stops here before the pointer is used.
        ASSERT_NE(binding, nullptr) << CommandName(row.Expected);
        EXPECT_EQ(binding->Id, row.Expected);
        EXPECT_EQ(binding->Argument, row.Argument);
    }
}

TEST(KeyWiring, KeysOutsideTheMapReachNoCommand) {
    EditorSession session;
    Editor& editor = session.editor;
    WireEditor(editor);
    SetupScreen(editor, true);
    int reached = 0;
    editor.hooks.OnCommand = [&](Command, int) { ++reached; };
    // Some of these are close to bound keys: the plain '+' is not KeypadPlus, which selects
    // category 8, and CTRL-Enter is not Enter, which sets a target.
    for (KeyCode key : {keys::F6, keys::F7, keys::F11, CharKey('q'), CharKey('+'), keys::Home,
                        keys::Insert, keys::CtrlEnter, keys::Tab, keys::None}) {
        ASSERT_TRUE(RunPass(editor, key));
    }
    // One count covers the passes of all ten keys.
    EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace tavrok::test
