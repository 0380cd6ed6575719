// The level against its file: the window title's name and mark, and the box that comes before
// ESC's, F1's and F3's own questions while there are unsaved changes.
#include "editor/UnsavedChanges.h"

#include <gtest/gtest.h>

#include "ChainTestSupport.h"
#include "EditorTestSession.h"
#include "core/LevelFile.h"
#include "editor/EditorMain.h"
#include "editor/MainLoop.h"
#include "editor/panels/Screen.h"
#include "editor/widgets/Widgets.h"

namespace tavrok::test {
namespace {

using keys::CharKey;

struct UnsavedSession : EditorSession {
    UnsavedSession() {
        editor.core.settings.LastFile = "castle.lev";
        editor.levelFile.Path = "castle.lev";
        WireEditor(editor);
        SetupScreen(editor, true);
        BuildRoom(editor.core.level);
        MarkLevelSaved(editor);
        UpdateWindowTitle(editor);
    }
    void Press(KeyCode key) { RunPass(editor, key); }
    void DropAt(int x, int y) {
        editor.map.CursorColumn = x;
        editor.map.CursorRow = y;
        Press(keys::None);
        Press(keys::Space);
    }
    bool SawUnsavedBox() const {
        return ScreenRecorder::SawBoxLike(screens.dialogs, DialogArea, [](Widgets& widgets) {
            widgets.DialogBox("Save", "Don't Save", "Cancel", "", UnsavedChangesTitle,
                              EnterPicksFirst, 1);
        });
    }
    ScreenRecorder screens{*this};
};

TEST(UnsavedChanges, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    UnsavedSession session;
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev");
    session.DropAt(30, 30);
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev *");
    session.Press(keys::CtrlZ);  // back to the level as saved
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev");
    session.Press(keys::CtrlY);
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev *");
    session.Press(keys::CtrlF2);
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev");
    EXPECT_EQ(session.dir.Read("castle.lev"),
              LevelToBytes(session.editor.core.level, session.editor.core.plugins));
    session.Press(keys::CtrlZ);  // undone past the save: unsaved again
    EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev *");
}

TEST(UnsavedChanges, SlotsPastTheMessageCountAreNotPartOfTheLevel) {
    Level a(EditorMessageSlots);
    Level b(EditorMessageSlots);
    AddMessage(b, 4, 4, 1, "gone");
    DeleteMessage(b, 4, 4);
    EXPECT_TRUE(SameLevelFile(a, b));
    AddMessage(b, 4, 4, 1, "here");
    EXPECT_FALSE(SameLevelFile(a, b));
}

struct AskCase {
    const char* Name;
    KeyCode Key;
    std::string_view Question;  // the command's own question that follows the box
};
std::ostream& operator<<(std::ostream& os, const AskCase& c) { return os << c.Name; }

class AskFirst : public ::testing::TestWithParam<AskCase> {};

// Cancel ends the command there; "Don't Save" goes on to the command's own question; "Save"
// saves to the current file first (CTRL-F2's save), then asks the question.
TEST_P(AskFirst, OffersToSaveBeforeTheQuestion) {
    const AskCase& c = GetParam();
    for (const char answer : {'C', 'D', 'S'}) {
        SCOPED_TRACE(answer);
        UnsavedSession session;
        session.DropAt(30, 30);
        const Level edited = session.editor.core.level;
        session.platform.QueueKey(CharKey(answer));
        // The question answered "No". F3's naming step is its own question: ESC keeps the
        // name (the text entry then takes one more key), and a file that is not there ends
        // in a box that takes a key.
        if (c.Key == keys::F3 && answer != 'C') {
            session.platform.QueueKeys({keys::Esc, CharKey('x')});
            if (answer == 'D') session.platform.QueueKey(CharKey('x'));
        } else if (answer != 'C') {
            session.platform.QueueKey(CharKey('N'));
        }
        session.Press(c.Key);
        EXPECT_TRUE(session.SawUnsavedBox());
        EXPECT_EQ(session.platform.PendingKeys(), 0u);
        EXPECT_FALSE(session.editor.QuitConfirmed);
        if (!c.Question.empty()) {
            EXPECT_EQ(session.screens.SawQuestion(c.Question, EnterPicksFirst), answer != 'C');
        }
        EXPECT_EQ(std::filesystem::exists(session.dir.Path("castle.lev")), answer == 'S');
        if (answer == 'S') {
            EXPECT_FALSE(HasUnsavedChanges(session.editor));
            Level saved(EditorMessageSlots);
            ASSERT_EQ(LoadLevel(saved, session.editor.core.plugins, "castle.lev"),
                      LoadResultLoaded);
            EXPECT_TRUE(SameLevelFile(saved, edited));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AskFirst,
                         ::testing::Values(AskCase{"Quit", keys::Esc, "Quit Now ?"},
                                           AskCase{"ClearMap", keys::F1, "Clear Map ?"},
                                           AskCase{"Open", keys::F3, ""}),
                         [](const auto& param_info) { return std::string(param_info.param.Name); });

TEST(UnsavedChanges, NoBoxWithoutUnsavedChangesNorForCtrlF1) {
    UnsavedSession session;
    session.platform.QueueKey(CharKey('N'));
    session.Press(keys::Esc);
    EXPECT_TRUE(session.screens.SawQuestion("Quit Now ?", EnterPicksFirst));
    session.DropAt(30, 30);
    session.Press(keys::CtrlF1);  // clears at once, as it always did; undo brings it back
    EXPECT_FALSE(session.SawUnsavedBox());
    EXPECT_EQ(session.editor.core.level.LevelName, "NoName !");
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

// A level of no file (a start without a level, or after CTRL-F1) with LastFile naming a file of
// an earlier day: what habits press saves nothing unasked. The box's Save and CTRL-F2 ask for
// the name first, and the file that LastFile names is replaced only after "Yes".
struct HabitCase {
    const char* Name;
    std::vector<KeyCode> Keys;  // pressed on the main loop, then each answered in turn
    std::vector<KeyCode> Answers;
};
std::ostream& operator<<(std::ostream& os, const HabitCase& c) { return os << c.Name; }

class NoFileHabit : public ::testing::TestWithParam<HabitCase> {};

TEST_P(NoFileHabit, ReplacesTheLastFileOnlyAfterAYes) {
    const HabitCase& c = GetParam();
    for (const bool fromOpenedLevel : {false, true}) {
        SCOPED_TRACE(fromOpenedLevel ? "after CTRL-F1 of an opened level" : "started without one");
        UnsavedSession session;
        session.dir.Write("castle.lev", "a level of an earlier day");
        if (fromOpenedLevel) {
            session.Press(keys::CtrlF1);
        } else {
            session.editor.levelFile.Path.clear();
            UpdateWindowTitle(session.editor);
        }
        session.DropAt(30, 30);
        // Each answer after the text entry's extra-key poll; Enter leaves the question
        // "Overwrite ?" unanswered, N answers it.
        uint64_t due = session.platform.TicksMs();
        for (const KeyCode key : c.Answers) session.platform.QueueKey(key, due += 5000);
        session.platform.QueueKey(CharKey('n'), due += 5000);
        for (const KeyCode key : c.Keys) session.Press(key);
        EXPECT_EQ(session.platform.PendingKeys(), 0u);
        EXPECT_TRUE(session.screens.SawNotice("", "", "Enter File Name:"));
        EXPECT_TRUE(session.screens.SawQuestion("Overwrite castle.lev ?", NoDefaultKey));
        EXPECT_FALSE(session.editor.QuitConfirmed);
        EXPECT_EQ(session.dir.Read("castle.lev"), "a level of an earlier day");
        EXPECT_EQ(session.platform.Title(), "Tavrok *");

        // "Yes": saved, and the level is that file's from now on.
        due = session.platform.TicksMs();
        for (const KeyCode key : c.Answers) session.platform.QueueKey(key, due += 5000);
        session.platform.QueueKey(CharKey('y'), due += 5000);
        if (c.Keys.front() == keys::Esc) session.platform.QueueKey(CharKey('n'), due += 5000);
        for (const KeyCode key : c.Keys) session.Press(key);
        EXPECT_EQ(session.dir.Read("castle.lev"),
                  LevelToBytes(session.editor.core.level, session.editor.core.plugins));
        EXPECT_EQ(session.platform.Title(), "Tavrok - castle.lev");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NoFileHabit,
    ::testing::Values(HabitCase{"EscThenS", {keys::Esc}, {CharKey('s'), keys::Enter, keys::Enter}},
                      HabitCase{
                          "EscThenEnter", {keys::Esc}, {keys::Enter, keys::Enter, keys::Enter}},
                      HabitCase{"CtrlF2", {keys::CtrlF2}, {keys::Enter, keys::Enter}}),
    [](const auto& param_info) { return std::string(param_info.param.Name); });

}  // namespace
}  // namespace tavrok::test
