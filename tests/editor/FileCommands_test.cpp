#include "editor/commands/FileCommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "ChainTestSupport.h"
#include "core/LevelFile.h"
#include "editor/StartUp.h"
#include "editor/UnsavedChanges.h"
#include "editor/panels/Screen.h"

namespace tavrok::test {
namespace {

namespace fs = std::filesystem;

struct FileCommandsTest : ::testing::Test {
    void SetUp() override {
        SetupScreen(editor, true);
        BuildRoom(editor.core.level);
        editor.core.settings.LastFile = "mymap.lev";
        editor.levelFile.Path = "mymap.lev";
        // The room is the level as its file holds it: no unsaved changes to ask about.
        MarkLevelSaved(editor);
    }
    // The text entry starts from LastFile: clear it, type the name and Enter.
    void Name(std::string_view text) {
        for (std::size_t i = 0; i < editor.core.settings.LastFile.size(); ++i) {
            session.platform.QueueKey(keys::Backspace);
        }
        session.platform.QueueText(text);
        session.platform.QueueKey(keys::Enter);
    }
    // A key due after the text entry's own extra-key poll.
    void Answer(KeyCode key) { session.platform.QueueKey(key, session.platform.TicksMs() + 5000); }

    // Declared first because the two members below are bound to it during construction.
    EditorSession session;
    Editor& editor = session.editor;
    ScreenRecorder screens{session};
};

TEST_F(FileCommandsTest, SaveAsNamesTheFileAndQuickSaveWritesItAgainWithoutAQuestion) {
    Name("castle.map");
    SaveLevelAs(editor);
    // The typed extension .map is replaced by .lev.
    EXPECT_EQ(editor.core.settings.LastFile, "castle.lev");
    const std::string saved = session.dir.Read("castle.lev");
    EXPECT_EQ(saved, LevelToBytes(editor.core.level, editor.core.plugins));
    EXPECT_TRUE(screens.SawNotice("", "", "Enter File Name:"));

    // Changes the level between the saves, so that the bytes compared below have to come from the
    // second one.
    SetBlockField(editor.core.level, BlockField::Light, 3, 4, 4);
    QuickSave(editor);
    EXPECT_EQ(session.dir.Read("castle.lev"), LevelToBytes(editor.core.level, editor.core.plugins));
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

TEST_F(FileCommandsTest, OpenReportsMissingAndForeignFilesAndKeepsTheLevel) {
    const Level before = editor.core.level;
    Name("missing");
    Answer(keys::Enter);
    OpenLevel(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error opening Level", "missing.lev: No such file or directory",
                                   "Unknown IO Error", "", "Code #:", "2"));
    EXPECT_EQ(editor.core.level, before);
    EXPECT_EQ(editor.core.settings.LastFile, "missing.lev");

    session.dir.Write("old.lev", std::string(1, '\x09') + "rest");
    Name("old.lev");
    Answer(keys::Enter);
    OpenLevel(editor);
    EXPECT_TRUE(
        screens.SawInfoBox("Error opening Level", "old.lev", "", "Version Mismatch !", "", ""));
    EXPECT_EQ(editor.core.level, before);

    // ESC in the text entry opens LastFile again; a good file replaces the level.
    Level other(EditorMessageSlots);
    ClearGrid(other);
    other.LevelName = "Other";
    ASSERT_EQ(SaveLevel(other, editor.core.plugins, session.dir.File("old.lev")), 0);
    session.platform.QueueKey(keys::Esc);
    OpenLevel(editor);
    EXPECT_EQ(editor.core.level.LevelName, "Other");
}

TEST_F(FileCommandsTest, AFileThatFailedToOpenIsNotReplacedWithoutAYes) {
    const std::string damaged = std::string(1, '\x0A') + "Half a level";
    session.dir.Write("castle.lev", damaged);
    Name("castle");
    Answer(keys::Enter);
    OpenLevel(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error opening Level", "castle.lev", "", "Damaged Level File !",
                                   "Level left unchanged.", ""));

    Answer(keys::CharKey('n'));
    QuickSave(editor);
    EXPECT_TRUE(screens.SawQuestion("Overwrite castle.lev ?", NoDefaultKey));
    EXPECT_EQ(session.dir.Read("castle.lev"), damaged);

    Answer(keys::CharKey('y'));
    QuickSave(editor);
    EXPECT_EQ(session.dir.Read("castle.lev"), LevelToBytes(editor.core.level, editor.core.plugins));
    QuickSave(editor);  // saved once, it is the user's file again: no question
    EXPECT_EQ(session.platform.PendingKeys(), 0u);
}

TEST_F(FileCommandsTest, ASaveThatCannotWriteSaysWhyAndKeepsTheLevel) {
    const Level before = editor.core.level;
    Name("no such dir/castle");
    Answer(keys::Enter);
    SaveLevelAs(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error saving Level", "", "no such dir/castle.lev",
                                   "No such file or directory", "The level and the old file",
                                   "are left unchanged."));
    EXPECT_EQ(editor.core.level, before);
    // The save must not create the missing directory either.
    EXPECT_FALSE(fs::exists(session.Path("no such dir")));
}

// Only the level's own file is replaced unasked: F2 to another file that exists asks, and a
// read-only file is never replaced, not even the level's own.
TEST_F(FileCommandsTest, AnotherFileNeedsAYesAndAReadOnlyFileIsNotReplaced) {
    session.dir.Write("other.lev", "another level");
    Name("other");
    Answer(keys::Enter);  // ignored by the question
    Answer(keys::CharKey('n'));
    SaveLevelAs(editor);
    EXPECT_TRUE(screens.SawQuestion("Overwrite other.lev ?", NoDefaultKey));
    EXPECT_EQ(session.dir.Read("other.lev"), "another level");
    EXPECT_EQ(editor.levelFile.Path, "mymap.lev") << "not saved there: still the old file's";

    for (const char* name : {"other", "mymap"}) {
        SCOPED_TRACE(name);
        const std::string file = std::string(name) + ".lev";
        session.dir.Write(file, "kept");
        fs::permissions(session.Path(file), fs::perms::owner_read | fs::perms::group_read);
        Name(name);
        Answer(keys::Enter);
        SaveLevelAs(editor);
        EXPECT_TRUE(screens.SawInfoBox("Error saving Level", "", file, "The file is read-only.",
                                       "The level and the old file", "are left unchanged."));
        EXPECT_EQ(session.dir.Read(file), "kept");
    }
}

// A name that cannot be a level file whole is refused, never cut: LastFile and the disk stay
// as they were. The command line's name is judged the same way.
TEST_F(FileCommandsTest, ANameThatDoesNotFitIsRefusedNotCut) {
    const std::string typed(252, 'a');
    Name(typed);
    Answer(keys::Enter);
    SaveLevelAs(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error saving Level", "", typed,
                                   "File name refused:", "name too long", ""));
    EXPECT_EQ(editor.core.settings.LastFile, "mymap.lev");
    EXPECT_EQ(std::distance(fs::directory_iterator(session.dir.Path()), {}),
              std::distance(fs::directory_iterator(FixtureDir("session")), {}))
        << "no file was written";

    const Level before = editor.core.level;
    Answer(keys::Enter);
    EXPECT_FALSE(LoadCommandLineLevel(editor, "two\nlines.lev"));
    EXPECT_TRUE(screens.SawInfoBox("Error opening Level", "", "two\\x0alines.lev",
                                   "File name refused:", "a control character in the name", ""));
    EXPECT_EQ(editor.core.level, before);
    EXPECT_EQ(editor.core.settings.LastFile, "mymap.lev");
}

// A FIFO where a level belongs is named with the reason in words: at F3 in the first line of
// the error box, at F2 in the save's box; nothing waits on it.
TEST_F(FileCommandsTest, AFifoIsNamedWithItsReason) {
    ASSERT_EQ(mkfifo(session.Path("pipe.lev").c_str(), 0600), 0);
    const Level before = editor.core.level;
    Name("pipe");
    Answer(keys::Enter);
    OpenLevel(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error opening Level", "pipe.lev: not a regular file",
                                   "Unknown IO Error", "", "Code #:", "200"));
    EXPECT_EQ(editor.core.level, before);

    Name("pipe");
    Answer(keys::CharKey('y'));  // it failed to open: replacing it is asked about
    Answer(keys::Enter);
    SaveLevelAs(editor);
    EXPECT_TRUE(screens.SawInfoBox("Error saving Level", "", "pipe.lev", "not a regular file",
                                   "The level and the old file", "are left unchanged."));
    EXPECT_TRUE(fs::is_fifo(session.Path("pipe.lev")));
}

}  // namespace
}  // namespace tavrok::test
